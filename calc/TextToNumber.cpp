#include "calc/CalcErrors.h"
#include "calc/DecimalConversion.h"
#include "calc/ExtendedArithmetic.h"
#include "calc/NumberReading.h"
#include "calc/NumberSyntax.h"
#include "calc/NumberText.h"

#include <cmath>

namespace quarnel {

long double readNumber(std::string_view text, DecimalSeparator separator) {
    const auto parts = scanNumber(text, separator);
    if (!parts) {
        throw EConvertError(text);
    }
    const long double magnitude =
        decimalToExtended(parts->integerDigits, parts->fractionDigits, parts->exponent);
    if (std::isinf(magnitude)) {
        throw EConvertError(text);
    }
    // The sign comes last, so that "-0" gives negative zero.
    return parts->negative ? -magnitude : magnitude;
}

long double textToNumber(std::string_view text, DecimalSeparator separator) {
    const ExtendedEnvironment environment;
    return readNumber(text, separator);
}

} // namespace quarnel
