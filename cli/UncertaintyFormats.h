#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"
#include "cli/OutputFormat.h"
#include "cli/SpeedOutput.h"

#include <ostream>

namespace quarnel::cli {

// --uncertainty --format csv|json: the figures of the text lines estimate,
// mean, stdev, interval, shortest, at-least, at-most, truncated, share,
// limit, undecided, trials and tolerance, with the same digits (the GUM's
// budget lines are the text form's alone). Keys and columns are listed in
// docs/command-line.md.
void writeSpeedUncertaintyCsv(std::ostream &out, const TypedInputs &inputs,
                              const analysis::SpeedUncertainty &result, DecimalSeparator mark,
                              char delimiter);
void writeSpeedUncertaintyJson(std::ostream &out, const TypedInputs &inputs,
                               const analysis::SpeedUncertainty &result);

} // namespace quarnel::cli
