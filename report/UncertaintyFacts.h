#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"
#include "calc/DecimalSeparator.h"
#include "cli/CommandLine.h"

#include <string>

namespace quarnel::report {

// The options of --uncertainty as the reproducing command writes them: each
// given one, and always the seed that was used.
std::string uncertaintyOptionsText(const cli::CommandLine &command, std::uint64_t seed);

} // namespace quarnel::report
