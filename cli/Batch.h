#pragma once

#include "cli/BatchRows.h"

#include <istream>
#include <ostream>

namespace quarnel::cli {

// Computes every CSV row of the four inputs (runBatchRows) and writes it with
// its two speeds and its error: ms, kmh, error in text output ("14.35 m/s",
// "51.67 km/h"), speed_ms, speed_kmh, error in CSV output (14.35, 51.67), the
// keys ms, kmh and error in JSON. A row that fails gets its error in the error
// column and no speeds.
BatchOutcome runBatch(std::istream &in, std::ostream &out, std::ostream &errors,
                      const BatchSettings &settings);

} // namespace quarnel::cli
