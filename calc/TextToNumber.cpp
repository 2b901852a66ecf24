#include "CalcErrors.h"
#include "DecimalConversion.h"
#include "ExtendedArithmetic.h"
#include "NumberReading.h"
#include "NumberSyntax.h"
#include "NumberText.h"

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
