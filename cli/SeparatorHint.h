#pragma once

#include "cli/CommandLine.h"

#include <optional>
#include <string>

namespace quarnel::cli {

// The second line after a computation error where --separator named a symbol
// other than ".": with it every computation fails on the program's own
// constant '9.81', a number the user never typed, so the line says why and
// what to do instead. Nothing for other command lines.
std::optional<std::string> separatorHint(const CommandLine &command);

} // namespace quarnel::cli
