#include "calc/EighteenDigits.h"

#include "calc/ExtendedArithmetic.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quarnel {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr std::uint64_t lowest = 100'000'000'000'000'000;   // 10^17
constexpr std::uint64_t beyond = 1'000'000'000'000'000'000; // 10^18

constexpr Uint128 largest = ~Uint128{0};
constexpr Uint128 halfRange = Uint128{1} << 127; // keeps twice a remainder in range

constexpr int powerCount = 39; // 10^38 is the largest power of ten below 2^128
constexpr std::array<Uint128, powerCount> powersOfTen = [] {
    std::array<Uint128, powerCount> powers{};
    Uint128 power = 1;
    for (Uint128 &p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// value × 10^(17 - exponent) as numerator / denominator, exactly; false when
// either would not fit.
bool scaledFraction(std::uint64_t mantissa, int binaryExponent, int exponent, Uint128 &numerator,
                    Uint128 &denominator) {
    numerator = mantissa;
    denominator = 1;
    if (binaryExponent >= 0) {
        if (binaryExponent > 127 - 53) {
            return false;
        }
        numerator <<= binaryExponent;
    } else {
        if (-binaryExponent > 127) {
            return false;
        }
        denominator <<= -binaryExponent;
    }
    const int scale = 17 - exponent;
    if (std::abs(scale) >= powerCount) {
        return false;
    }
    const Uint128 power = powersOfTen[static_cast<std::size_t>(std::abs(scale))];
    if (scale >= 0) {
        if (numerator > largest / power) {
            return false;
        }
        numerator *= power;
    } else {
        if (denominator > halfRange / power) {
            return false;
        }
        denominator *= power;
    }
    return true;
}

} // namespace

std::optional<EighteenDigits> eighteenDigitsExact(double value) {
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    // value = mantissa × 2^binaryExponent, exactly.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    binaryExponent -= 53;
    // log10 can be one off near powers of ten; the quotient's size tells.
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    for (int attempt = 0; attempt < 3; ++attempt) {
        Uint128 numerator = 0;
        Uint128 denominator = 0;
        if (!scaledFraction(mantissa, binaryExponent, exponent, numerator, denominator)) {
            return std::nullopt;
        }
        const Uint128 quotient = numerator / denominator;
        if (quotient < lowest) {
            --exponent;
            continue;
        }
        if (quotient >= beyond) {
            ++exponent;
            continue;
        }
        const Uint128 twiceRemainder = 2 * (numerator % denominator);
        auto digits = static_cast<std::uint64_t>(quotient);
        if (twiceRemainder > denominator || (twiceRemainder == denominator && digits % 2 == 1)) {
            ++digits;
        }
        if (digits == beyond) {
            return EighteenDigits{lowest, exponent + 1};
        }
        return EighteenDigits{digits, exponent};
    }
    return std::nullopt;
}

EighteenDigits eighteenDigitsPrinted(double value) {
    // d.ddddddddddddddddde±x; only digits and the exponent are read, so the
    // locale's decimal point does not matter.
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", static_cast<long double>(value));
    EighteenDigits result;
    const char *c = text;
    for (; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            result.digits = result.digits * 10 + static_cast<std::uint64_t>(*c - '0');
        }
    }
    const bool negative = *++c == '-';
    int exponent = 0;
    for (++c; *c != '\0'; ++c) {
        exponent = exponent * 10 + (*c - '0');
    }
    result.exponent = negative ? -exponent : exponent;
    return result;
}

EighteenDigits eighteenDigits(double value) {
    if (const auto exact = eighteenDigitsExact(value)) {
        return *exact;
    }
    const ExtendedEnvironment environment; // the library rounds in the current mode
    return eighteenDigitsPrinted(value);
}

} // namespace quarnel
