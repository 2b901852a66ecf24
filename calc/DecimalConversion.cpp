#include "calc/DecimalConversion.h"

#include "calc/FloatUnit.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace quarnel {
namespace {

// The powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr int exactPowerLimit = 27;
constexpr std::array<long double, exactPowerLimit + 1> exactPowersOfTen = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// Up to 19 digits always fit an unsigned 64-bit integer, and so the extended
// mantissa, exactly.
constexpr long long fastDigitLimit = 19;

// More significant digits than any halfway point between two extended values
// has (about 11,500): cutting beyond them and marking the cut with a trailing
// non-zero digit leaves the correctly rounded value unchanged.
constexpr long long keptDigitLimit = 12000;

// The digits of the integer and the fraction part read as one run.
class DigitRun {
public:
    DigitRun(std::string_view head, std::string_view tail)
        : head_(head)
        , tail_(tail) {}

    long long size() const { return static_cast<long long>(head_.size() + tail_.size()); }

    char operator[](long long index) const {
        const auto i = static_cast<std::size_t>(index);
        return i < head_.size() ? head_[i] : tail_[i - head_.size()];
    }

    long long firstNonZero() const {
        const auto inHead = head_.find_first_not_of('0');
        if (inHead != std::string_view::npos) {
            return static_cast<long long>(inHead);
        }
        const auto inTail = tail_.find_first_not_of('0');
        return inTail == std::string_view::npos ? -1
                                                : static_cast<long long>(head_.size() + inTail);
    }

    long long lastNonZero() const {
        const auto inTail = tail_.find_last_not_of('0');
        if (inTail != std::string_view::npos) {
            return static_cast<long long>(head_.size() + inTail);
        }
        const auto inHead = head_.find_last_not_of('0');
        return inHead == std::string_view::npos ? -1 : static_cast<long long>(inHead);
    }

    void appendTo(std::string &out, long long first, long long last) const {
        for (long long i = first; i <= last; ++i) {
            out.push_back((*this)[i]);
        }
    }

private:
    std::string_view head_;
    std::string_view tail_;
};

// digits × 10^scale with at most 19 digits and |scale| <= 27: one correctly
// rounded multiplication or division of exact operands.
long double exactOperandsValue(const DigitRun &digits, long long first, long long last,
                               long long scale) {
    std::uint64_t integer = 0;
    for (long long i = first; i <= last; ++i) {
        integer = integer * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    }
    const auto mantissa = static_cast<long double>(integer);
    return scale >= 0 ? mantissa * exactPowersOfTen[static_cast<std::size_t>(scale)]
                      : mantissa / exactPowersOfTen[static_cast<std::size_t>(-scale)];
}

// The C library's correctly rounded conversion, fed an integer mantissa and an
// exponent only: without a decimal point the text means the same in every locale.
long double libraryValue(const DigitRun &digits, long long first, long long last, long long scale) {
    std::string canonical;
    const long long count = last - first + 1;
    if (count > keptDigitLimit) {
        canonical.reserve(keptDigitLimit + 24);
        digits.appendTo(canonical, first, first + keptDigitLimit - 1);
        canonical.push_back('1');
        scale += count - keptDigitLimit - 1;
    } else {
        canonical.reserve(static_cast<std::size_t>(count) + 24);
        digits.appendTo(canonical, first, last);
    }
    canonical.push_back('e');
    canonical.append(std::to_string(scale));
    const long double value = std::strtold(canonical.c_str(), nullptr);
    // An overflow shows in the value; the flag would be blamed on the next step.
    clearFloatFlags();
    return value;
}

} // namespace

long double decimalToExtended(std::string_view integerDigits, std::string_view fractionDigits,
                              int exponent) {
    const DigitRun digits(integerDigits, fractionDigits);
    const long long first = digits.firstNonZero();
    if (first < 0) {
        return 0.0L;
    }
    const long long last = digits.lastNonZero();
    // The value is digits[first..last] × 10^scale.
    const long long scale =
        exponent - static_cast<long long>(fractionDigits.size()) + (digits.size() - 1 - last);
    const long long count = last - first + 1;
    if (count <= fastDigitLimit && scale >= -exactPowerLimit && scale <= exactPowerLimit) {
        return exactOperandsValue(digits, first, last, scale);
    }
    return libraryValue(digits, first, last, scale);
}

} // namespace quarnel
