#pragma once

#include "calc/SpeedComputation.h"
#include "cli/OutputFormat.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace quarnel::cli {

// The number of a result text without its unit: "14.35" of "14.35 m/s".
std::string_view digitsOf(std::string_view textWithUnit);

// What the formats say of the four inputs: their texts as typed, under the
// names of --batch's columns.
using TypedInputs = std::array<std::string_view, 4>;

// Writes one computation's result:
//   text  <m/s text> m/s<TAB><km/h text> km/h
//   csv   distance,friction,weight1,weight2,ms,kmh and one row (the delimiter
//         and decimal mark of --decimal-comma with it)
//   json  {"distance", "friction", "weight1", "weight2" (texts as typed),
//          "ms", "kmh" (numbers)}
void writeSpeed(std::ostream &out, const TypedInputs &inputs, const SpeedResult &result,
                OutputFormat format, DecimalSeparator mark, char delimiter);

} // namespace quarnel::cli
