#pragma once

#include <string>

namespace quarnel {

// A positive finite number as 0.d1…dn × 10^exponent, with 1 to 15 digits and no
// trailing zero.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

// Rounds the magnitude of a non-zero finite double, widened to extended, first
// to 18 significant digits (half to even) and then to 15 (up when the 16th digit
// is 5 or more), and drops trailing zeros.
SignificantDigits significantDigits(double value);

} // namespace quarnel
