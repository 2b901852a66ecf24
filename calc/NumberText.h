#pragma once

#include "calc/DecimalSeparator.h"

#include <string>
#include <string_view>

namespace quarnel {

// Reads a number text (UTF-8): blanks, sign, digits, separator, digits,
// exponent, blanks, in that order and nothing else. Gives the value correctly
// rounded to 80-bit extended precision. Throws EConvertError quoting the whole
// text when it is not a number or lies beyond the extended range.
long double textToNumber(std::string_view text, DecimalSeparator separator);

// The general format with 15 significant digits: "0", "12.35", "1E-5",
// "1.23456789012346E17", with the given separator and no thousands grouping.
// Values the computation never gives read "INF", "-INF" and "NAN".
std::string numberToText(double value, DecimalSeparator separator);

} // namespace quarnel
