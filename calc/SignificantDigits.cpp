#include "SignificantDigits.h"

#include "ExtendedArithmetic.h"

#include <cmath>
#include <cstdio>

namespace quarnel {
namespace {

constexpr std::size_t roundedDigits = 18;
constexpr std::size_t shownDigits = 15;

// The 18 digits and the exponent of the value in scientific form d.ddd…e±x,
// correctly rounded half to even by the C library. Only digits and the exponent
// are read, so the locale's decimal point does not matter.
SignificantDigits eighteenDigits(long double magnitude) {
    char text[64];
    const ExtendedEnvironment environment; // the library rounds in the current mode
    std::snprintf(text, sizeof text, "%.17Le", magnitude);

    SignificantDigits result;
    const char *c = text;
    for (; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            result.digits.push_back(*c);
        }
    }
    ++c;
    const bool negative = *c == '-';
    int exponent = 0;
    for (++c; *c != '\0'; ++c) {
        exponent = exponent * 10 + (*c - '0');
    }
    result.exponent = (negative ? -exponent : exponent) + 1;
    return result;
}

// Cuts to 15 digits, counting the 16th: 5 or more adds one to the last kept
// digit, carrying through nines.
void roundToShownDigits(SignificantDigits &number) {
    const bool roundUp = number.digits[shownDigits] >= '5';
    number.digits.resize(shownDigits);
    if (!roundUp) {
        return;
    }
    std::size_t i = shownDigits;
    while (i > 0 && number.digits[i - 1] == '9') {
        number.digits[--i] = '0';
    }
    if (i == 0) {
        number.digits.assign(1, '1');
        ++number.exponent;
    } else {
        ++number.digits[i - 1];
    }
}

} // namespace

SignificantDigits significantDigits(double value) {
    SignificantDigits number = eighteenDigits(std::fabs(static_cast<long double>(value)));
    if (number.digits.size() != roundedDigits) {
        number.digits.resize(roundedDigits, '0');
    }
    roundToShownDigits(number);
    const auto lastNonZero = number.digits.find_last_not_of('0');
    number.digits.resize(lastNonZero + 1);
    return number;
}

} // namespace quarnel
