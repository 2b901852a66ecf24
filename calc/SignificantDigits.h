#pragma once

#include <string_view>

namespace quarnel {

// A positive finite number as 0.d1…dn × 10^exponent, with 1 to 15 digits and no
// trailing zero.
struct SignificantDigits {
    char digits[15] = {};
    int count = 0;
    int exponent = 0;

    std::string_view text() const { return {digits, static_cast<std::size_t>(count)}; }
};

// Rounds the magnitude of a non-zero finite double, widened to extended, first
// to 18 significant digits (half to even) and then to 15 (up when the 16th digit
// is 5 or more), and drops trailing zeros.
SignificantDigits significantDigits(double value);

} // namespace quarnel
