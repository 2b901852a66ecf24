#pragma once

#include "calc/CalcErrors.h"

#include <string>

namespace quarnel {

// "EConvertError: 'abc' is not a valid floating point value"
inline std::string errorText(const CalcError &error) {
    std::string text(error.className());
    return text.append(": ").append(error.message());
}

} // namespace quarnel
