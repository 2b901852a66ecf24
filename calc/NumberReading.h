#pragma once

#include "calc/DecimalSeparator.h"

#include <string_view>

namespace quarnel {

// textToNumber without its own arithmetic environment: for callers that hold an
// ExtendedEnvironment already.
long double readNumber(std::string_view text, DecimalSeparator separator);

} // namespace quarnel
