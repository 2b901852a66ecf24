#pragma once

#include "cli/BatchRows.h"

#include <istream>
#include <ostream>

namespace quarnel::cli {

// Range mode for CSV rows of the four inputs (runBatchRows), each field a
// number or an interval LOW..HIGH. Writes each row with the lowest and the
// highest speed and its error: ms_low, kmh_low, ms_high, kmh_high, error in
// text output, speed_ms_low, speed_kmh_low, speed_ms_high, speed_kmh_high,
// error in CSV output, the text names as keys in JSON. A row with an input
// error or a corner's computation error gets it in the error column and no
// speeds.
BatchOutcome runRangeBatch(std::istream &in, std::ostream &out, std::ostream &errors,
                           const BatchSettings &settings);

} // namespace quarnel::cli
