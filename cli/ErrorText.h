#pragma once

#include "CalcErrors.h"

#include <string>

namespace quarnel::cli {

// "EConvertError: 'abc' is not a valid floating point value"
inline std::string errorText(const CalcError &error) {
    return std::string(error.className()) + ": " + error.what();
}

} // namespace quarnel::cli
