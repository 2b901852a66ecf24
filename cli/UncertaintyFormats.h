#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"
#include "cli/OutputFormat.h"
#include "cli/SpeedOutput.h"

#include <ostream>

namespace quarnel::cli {

// --uncertainty --format csv|json: the figures of every text line, with the
// same digits (the budget's rows, whose number varies, in JSON only). Keys and
// columns are listed in docs/command-line.md.
void writeSpeedUncertaintyCsv(std::ostream &out, const TypedInputs &inputs,
                              const analysis::SpeedUncertainty &result, DecimalSeparator mark,
                              char delimiter);
void writeSpeedUncertaintyJson(std::ostream &out, const TypedInputs &inputs,
                               const analysis::SpeedUncertainty &result);

} // namespace quarnel::cli
