#pragma once

#include <string_view>

namespace quarnel {

// The value of the decimal number <integerDigits>.<fractionDigits> × 10^exponent
// (digit runs only, either may be empty), correctly rounded to extended
// precision in the current rounding mode; infinity beyond the extended range,
// zero or a subnormal value below it.
long double decimalToExtended(std::string_view integerDigits, std::string_view fractionDigits,
                              int exponent);

} // namespace quarnel
