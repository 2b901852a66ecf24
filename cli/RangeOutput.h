#pragma once

#include "analysis/range/SpeedRange.h"

#include <ostream>

namespace quarnel::cli {

// Writes the tab-separated lines
//   lowest  <m/s text>  <km/h text>
//   highest <m/s text>  <km/h text>
//   share   <input name>  <whole percent>%     (one per interval input)
void writeSpeedRange(std::ostream &out, const analysis::SpeedRange &range);

} // namespace quarnel::cli
