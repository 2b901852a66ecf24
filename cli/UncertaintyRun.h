#pragma once

#include "calc/SpeedComputation.h"
#include "cli/CommandLine.h"

namespace quarnel::cli {

// quarnel-calc --uncertainty: computes and prints the lines of
// writeSpeedUncertainty. Gives the exit status: 0 computed; 1 a computation
// error, or the adaptive procedure stopped at its cap (its lines are printed,
// with a note on standard error); 2 a usage error (nothing on standard output).
int runUncertainty(const CommandLine &command, Separators separators);

} // namespace quarnel::cli
