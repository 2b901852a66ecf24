#pragma once

#include "cli/UsageError.h"

#include <optional>
#include <string>

namespace quarnel::cli {

// Why --batch cannot read its rows from standard input: it was closed, or it
// is a folder (whose reading fails at once, and would pass for no rows).
std::optional<UsageError> batchInputProblem(bool inputClosed);

// The message, when standard input could not be read to its end (a read
// error is no end of the rows).
std::optional<std::string> inputReadFailure();

} // namespace quarnel::cli
