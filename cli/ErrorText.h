#pragma once

#include "CalcErrors.h"

#include <string>

namespace quarnel::cli {

// "EConvertError: 'abc' is not a valid floating point value"
inline std::string errorText(const CalcError &error) {
    std::string text(error.className());
    return text.append(": ").append(error.message());
}

} // namespace quarnel::cli
