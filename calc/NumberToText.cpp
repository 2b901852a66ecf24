#include "calc/NumberText.h"
#include "calc/SignificantDigits.h"

#include <cmath>
#include <cstdlib>

namespace quarnel {
namespace {

// The largest and smallest decimal exponents (value = 0.d1…dn × 10^X) shown
// without an exponent part.
constexpr int plainExponentMax = 15;
constexpr int plainExponentMin = -3;

std::string scientificLayout(const SignificantDigits &number, DecimalSeparator separator) {
    const std::string_view digits = number.text();
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text.append(separator.utf8()).append(digits.substr(1));
    }
    const int shownExponent = number.exponent - 1;
    text.push_back('E');
    if (shownExponent < 0) {
        text.push_back('-');
    }
    text.append(std::to_string(std::abs(shownExponent)));
    return text;
}

std::string plainLayout(const SignificantDigits &number, DecimalSeparator separator) {
    const std::string_view digits = number.text();
    if (number.exponent > 0) {
        const auto integerCount = static_cast<std::size_t>(number.exponent);
        std::string text(digits.substr(0, integerCount));
        if (digits.size() <= integerCount) {
            return text.append(integerCount - digits.size(), '0');
        }
        return text.append(separator.utf8()).append(digits.substr(integerCount));
    }
    std::string text = "0";
    text.append(separator.utf8());
    text.append(static_cast<std::size_t>(-number.exponent), '0');
    return text.append(digits);
}

} // namespace

std::string numberToText(double value, DecimalSeparator separator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    const SignificantDigits number = significantDigits(value);
    const bool scientific =
        number.exponent > plainExponentMax || number.exponent < plainExponentMin;
    const std::string magnitude =
        scientific ? scientificLayout(number, separator) : plainLayout(number, separator);
    return std::signbit(value) ? "-" + magnitude : magnitude;
}

} // namespace quarnel
