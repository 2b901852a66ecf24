#pragma once

#include "analysis/range/InputNames.h"
#include "analysis/range/IntervalText.h"
#include "calc/DecimalSeparator.h"
#include "calc/Notice.h"

#include <array>
#include <span>
#include <string_view>
#include <variant>

namespace quarnel::analysis {

// One input of range mode with its bounds read by the number conversion.
struct BoundedInput {
    IntervalText text;
    long double low = 0;
    long double high = 0;
};

using RangeInputs = std::array<BoundedInput, 4>; // distance, friction, weight 1, weight 2

// Reads the four inputs of range mode, each a number text or an interval
// LOW..HIGH of two. Every bound must be a number, and positive, so that the
// speed's lowest and highest lie at the corners; LOW must not be above HIGH.
// The usage error names the first input that breaks a rule.
std::variant<RangeInputs, Refusal> readRangeInputs(std::span<const std::string_view, 4> texts,
                                                   DecimalSeparator separator);

} // namespace quarnel::analysis
