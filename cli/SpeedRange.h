#pragma once

#include "DecimalSeparator.h"
#include "RangeInputs.h"
#include "SpeedComputation.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::cli {

// One interval input's share of the spread between the lowest and highest speed.
struct InputShare {
    std::string_view name; // "distance", "friction", "weight1" or "weight2"
    int percent = 0;
};

struct SpeedRange {
    SpeedResult lowest;
    SpeedResult highest;
    std::vector<InputShare> shares; // one per interval input, in input order
};

// A computation error at one corner: "lowest corner (distance 9.5; friction
// 0.65; weight1 1500; weight2 1000): EOverflow: Floating point overflow".
struct CornerError {
    std::string text;
};

// The speed grows with distance, friction and weight 2 and falls with weight 1,
// and every step of the computation keeps that order, so over positive bounds
// the lowest speed is the computation at (distance LOW, friction LOW, weight1
// HIGH, weight2 LOW) and the highest at the opposite corner. Each is computed
// from the bound texts as typed, so its texts are those the window shows for
// that corner. The lowest corner is computed first; its error decides.
std::variant<SpeedRange, CornerError> computeSpeedRange(const RangeInputs &inputs,
                                                        DecimalSeparator separator);

// readRangeInputs, then computeSpeedRange.
std::variant<SpeedRange, UsageError, CornerError>
computeSpeedRange(std::span<const std::string_view, 4> texts, DecimalSeparator separator);

} // namespace quarnel::cli
