#pragma once

#include "calc/DecimalSeparator.h"

#include <string>

namespace quarnel::analysis {

// The value rounded to `digits` significant digits (1 to 9), written in fixed
// notation with the given separator and no trailing zeros after it ("0.2887",
// "-0.02583", "36.91", "1500"), or as "2.5e-15" / "1.2e+12" (C's "%g" shape)
// outside 1e-9 ... 1e12. Built from the decimal digits themselves, so no C
// library's rounding shows. Zero reads "0"; a value that is not finite "inf",
// "-inf" or "nan".
std::string significantText(double value, int digits, DecimalSeparator separator);

// A speed rounded to two decimals (halves to even) in the number-to-text form
// the window uses: "51.67", "56.6", "20".
std::string hundredthsText(double value, DecimalSeparator separator);

} // namespace quarnel::analysis
