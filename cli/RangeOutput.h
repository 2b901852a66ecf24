#pragma once

#include "analysis/range/SpeedRange.h"
#include "cli/OutputFormat.h"
#include "cli/SpeedOutput.h"

#include <ostream>

namespace quarnel::cli {

// Writes the tab-separated lines
//   lowest  <m/s text>  <km/h text>
//   highest <m/s text>  <km/h text>
//   share   <input name>  <whole percent>%     (one per interval input)
void writeSpeedRange(std::ostream &out, const analysis::SpeedRange &range);

// The same in the form asked:
//   csv   distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,kmh_high (as
//         --range --batch), then share_distance_percent … share_weight2_percent
//         (empty for an input that is no interval), and one row
//   json  {"distance" … "weight2" (texts as typed), "lowest": {"ms", "kmh"},
//          "highest": {"ms", "kmh"}, "shares_percent": {<interval input>: N}}
void writeSpeedRange(std::ostream &out, const TypedInputs &inputs,
                     const analysis::SpeedRange &range, OutputFormat format, DecimalSeparator mark,
                     char delimiter);

} // namespace quarnel::cli
