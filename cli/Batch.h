#pragma once

#include "calc/SpeedComputation.h"

#include <istream>
#include <ostream>

namespace quarnel::cli {

// Computes every CSV row distance,friction,weight1,weight2 of the input and
// writes the rows distance,friction,weight1,weight2,ms,kmh,error after a header
// row of those names, the fields separated by the delimiter. A row that fails, or is malformed,
// gets its error in the error column and empty speeds. Blank lines are skipped. True when every row
// was computed.
bool runBatch(std::istream &in, std::ostream &out, Separators separators, char delimiter = ',');

} // namespace quarnel::cli
