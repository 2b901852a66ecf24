#pragma once

#include "DecimalSeparator.h"
#include "Distribution.h"
#include "UsageError.h"

#include <string_view>
#include <variant>

namespace quarnel::cli {

// The most probability an input's distribution may put at or below zero: a
// distance, a friction coefficient or a weight is positive.
inline constexpr double largestMassAtOrBelowZero = 1e-6;

// Reads the input `name` ("distance", …) of --uncertainty: a number, LOW..HIGH
// (rectangular, as in --range), normal:MEAN:SD, triangular:LOW:MODE:HIGH or
// student:MEAN:S:N. The numbers follow the number syntax with the given
// separator. Gives the distribution, or the usage error that names the input
// and says why it is refused: not a number, an unknown form, a wrong count of
// numbers, SD or S not positive, LOW above HIGH, MODE outside LOW..HIGH, N not
// a whole number of at least 2, more than largestMassAtOrBelowZero of the
// probability at or below zero.
std::variant<Distribution, UsageError>
readDistribution(std::string_view name, std::string_view text, DecimalSeparator separator);

} // namespace quarnel::cli
