#pragma once

#include "calc/Notice.h"
#include "validation/Validation.h"

#include <filesystem>
#include <optional>
#include <variant>

namespace quarnel::cli {

// The validation statement of --validate: the built-in cases or those of the
// table file given with --cases, computed here, and the installation around
// this program checked on its file system. A table file that cannot be read,
// is not a regular file or is larger than validation::maximumCasesFileBytes,
// or is not a table, gives a usage error.
std::variant<validation::ValidationStatement, Refusal>
makeValidationStatement(const std::optional<std::filesystem::path> &casesFile);

} // namespace quarnel::cli
