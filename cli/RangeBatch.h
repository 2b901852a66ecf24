#pragma once

#include "calc/SpeedComputation.h"

#include <istream>
#include <ostream>

namespace quarnel::cli {

// Range mode for CSV rows distance,friction,weight1,weight2, each field a
// number or an interval LOW..HIGH. Writes the rows
// distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,kmh_high,error
// after a header row of those names. A row with an input error or a corner's
// computation error gets it in the error column and empty speeds; blank lines
// are skipped. True when every row was computed.
bool runRangeBatch(std::istream &in, std::ostream &out, Separators separators,
                   char delimiter = ',');

} // namespace quarnel::cli
