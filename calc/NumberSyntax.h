#pragma once

#include "calc/DecimalSeparator.h"

#include <optional>
#include <string_view>

namespace quarnel {

// The parts of a valid number text, as views into that text.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;  // possibly empty
    std::string_view fractionDigits; // possibly empty
    int exponent = 0;                // below 5000 in magnitude
};

// Checks the syntax of a number text in one pass: blanks (code 32), an optional
// sign, digits, optionally the separator and digits, optionally an exponent
// ("E" or "e", optional sign, digits), blanks, and nothing else. At least one
// digit or the separator stands before the exponent. Exponent digits are read
// while the exponent so far is below 500; a further digit after that makes the
// text invalid. Gives nothing for an invalid text.
std::optional<NumberParts> scanNumber(std::string_view text, DecimalSeparator separator);

} // namespace quarnel
