#pragma once

#include "analysis/uncertainty/Distribution.h"
#include "calc/DecimalSeparator.h"
#include "calc/Notice.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quarnel::analysis {

// The most probability an input's distribution may put at or below zero: a
// distance, a friction coefficient or a weight is positive, so the trials draw
// from the distribution conditioned on positive values (they draw again any
// value at or below zero), and a cut of more than this changes the stated
// distribution too much to stand for it.
inline constexpr double largestCutMass = 0.01;

// Reads the input `name` ("distance", …) of --uncertainty: a number, LOW..HIGH
// (rectangular, as in --range), normal:MEAN:SD, triangular:LOW:MODE:HIGH or
// student:MEAN:S:N. The numbers follow the number syntax with the given
// separator. Gives the distribution, or the usage error that names the input
// and says why it is refused: not a number, an unknown form, a wrong count of
// numbers, SD or S not positive, LOW above HIGH, MODE outside LOW..HIGH, N not
// a whole number of at least 3 (N = 2 with its own reason: the speed would
// have no standard deviation), more than largestCutMass of the probability at
// or below zero.
std::variant<Distribution, Refusal> readDistribution(std::string_view name, std::string_view text,
                                                     DecimalSeparator separator);

// A probability with two significant digits as C's "%.2g" writes it ("0.16",
// "0.5", "0.0083", "2.1e-06"), with the given decimal separator, formed here
// so that no C library's rounding or exponent width shows; nothing for a value
// outside (0, 1] (a refusal says "an incalculable part" there).
std::optional<std::string> twoDigitProbabilityText(double probability, DecimalSeparator separator);

} // namespace quarnel::analysis
