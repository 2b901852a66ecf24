#pragma once

#include "analysis/range/RangeInputs.h"
#include "calc/DecimalSeparator.h"
#include "calc/SpeedComputation.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::analysis {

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

enum class Corner { lowest, highest };

// The bound texts of a corner of the inputs. The speed grows with distance,
// friction and weight 2 and falls with weight 1, so the lowest corner is
// (distance LOW, friction LOW, weight1 HIGH, weight2 LOW) and the highest the
// opposite one. The texts are views into the inputs' texts.
BrakingTexts cornerTexts(const RangeInputs &inputs, Corner corner);

// A computation error at one corner: "lowest corner (distance 9.5; friction
// 0.65; weight1 1500; weight2 1000): EOverflow: Floating point overflow".
struct CornerError {
    std::string text;
};

// Every step of the computation keeps the order of cornerTexts, so over
// positive bounds the lowest speed is the computation at the lowest corner and
// the highest at the highest. Each is computed
// from the bounds' values that readRangeInputs read from the texts as typed
// (each text read once), so its texts are those the window shows for that
// corner. The lowest corner is computed first; its error decides.
std::variant<SpeedRange, CornerError> computeSpeedRange(const RangeInputs &inputs,
                                                        Separators separators);

// readRangeInputs, then computeSpeedRange.
std::variant<SpeedRange, Refusal, CornerError>
computeSpeedRange(std::span<const std::string_view, 4> texts, Separators separators);

// The same without the shares (left empty), for rows that show the two
// speeds alone: their logarithms are most of a row's work beside the corners.
std::variant<SpeedRange, Refusal, CornerError>
computeSpeedBounds(std::span<const std::string_view, 4> texts, Separators separators);

} // namespace quarnel::analysis
