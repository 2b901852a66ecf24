// Text to number on any bytes: a finite value or EConvertError quoting the whole
// text, and blanks around a text change neither.
#include "FuzzSeparator.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

using namespace quarnel;

namespace {

std::optional<long double> valueOf(const std::string &text, DecimalSeparator separator) {
    try {
        const long double value = textToNumber(text, separator);
        if (!std::isfinite(value)) {
            std::abort();
        }
        return value;
    } catch (const EConvertError &error) {
        if (error.message() != "'" + text + "' is not a valid floating point value") {
            std::abort();
        }
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const DecimalSeparator separator = fuzz::separatorFromByte(data[0]);
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);

    const auto value = valueOf(text, separator);
    if (separator.codePoint() == U' ') {
        return 0; // blanks around would be read as the separator
    }
    const auto padded = valueOf("  " + text + " ", separator);
    if (value.has_value() != padded.has_value()) {
        std::abort();
    }
    if (value && (*value != *padded || std::signbit(*value) != std::signbit(*padded))) {
        std::abort();
    }
    return 0;
}
