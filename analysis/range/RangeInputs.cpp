/*
 * Turns the four typed inputs of range mode into bounds with values, or into the first reason to
 * refuse them. Each text is split at its "..", both bounds are read and tested, and then their
 * order is compared. Failures travel as a Refusal inside a variant, and the callers return it
 * unchanged, so inputs after the first bad one are not looked at. The results keep views of the
 * typed texts, whose characters must therefore outlive them.
 */
#include "analysis/range/RangeInputs.h"

#include "calc/CalcErrors.h"
#include "calc/ExtendedArithmetic.h"
#include "calc/NumberReading.h"
#include "calc/NumberText.h"

#include <optional>
#include <string>

namespace quarnel::analysis {
namespace {

// Selects the wording of a refusal; single stands for an input typed without "..", where naming a
// low or high bound would puzzle the user.
enum class Bound { single, low, high };

// The reasons a bound is refused, for a single number and for each bound of
// an interval; "%1" is the input's name, "%2" the bound as typed.
const char *notANumber(Bound bound) {
    switch (bound) {
    case Bound::low:
        return catalogued("%1: low bound '%2' is not a number");
    case Bound::high:
        return catalogued("%1: high bound '%2' is not a number");
    default:
        return catalogued("%1: '%2' is not a number");
    }
}

const char *notPositive(Bound bound) {
    switch (bound) {
    case Bound::low:
        return catalogued("%1: low bound '%2' is not positive (with --range every bound must be)");
    case Bound::high:
        return catalogued("%1: high bound '%2' is not positive (with --range every bound must be)");
    default:
        return catalogued("%1: '%2' is not positive (with --range every bound must be)");
    }
}

// The bound's value, or the reason it cannot be one.
std::variant<long double, Refusal> readBound(std::string_view name, const IntervalText &text,
                                             bool isLow, DecimalSeparator separator) {
    const std::string_view typed = isLow ? text.low : text.high;
    const Bound bound = !text.isInterval ? Bound::single : isLow ? Bound::low : Bound::high;
    long double value = 0;
    try {
        // Only a failed conversion becomes a refusal here; an exception of another type passes on
        // to the caller.
        value = readNumber(typed, separator);
    } catch (const EConvertError &) {
        return refusal(notANumber(bound), {name, typed});
    }
    // Also rejects "-0", which reads as negative zero.
    if (!(value > 0)) {
        return refusal(notPositive(bound), {name, typed});
    }
    return value;
}

std::variant<BoundedInput, Refusal> readInput(std::string_view name, std::string_view typed,
                                              DecimalSeparator separator) {
    const auto text = splitInterval(typed);
    if (!text) {
        return refusal("%1: '%2' holds more than one '..' (an interval is LOW..HIGH)",
                       {name, typed});
    }
    BoundedInput input{*text};
    // LOW is read first, so "x..y" is refused for its low bound. A single number goes through
    // twice with the same text, which fills both bounds with the same value.
    for (const bool isLow : {true, false}) {
        auto bound = readBound(name, *text, isLow, separator);
        if (auto *reason = std::get_if<Refusal>(&bound)) {
            return std::move(*reason);
        }
        (isLow ? input.low : input.high) = std::get<long double>(bound);
    }
    // Equal bounds pass: "5..5" remains an interval, of zero width, while "10..9" is refused.
    if (input.low > input.high) {
        return refusal("%1: low bound '%2' is above high bound '%3'",
                       {name, text->low, text->high});
    }
    return input;
}

} // namespace

std::variant<RangeInputs, Refusal> readRangeInputs(std::span<const std::string_view, 4> texts,
                                                   DecimalSeparator separator) {
    // One environment for every bound's reading (textToNumber would set one up for each).
    const ExtendedEnvironment environment;
    RangeInputs inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // inputNames and texts are matched by index, so the caller must pass the texts in the
        // order distance, friction, weight1, weight2.
        auto input = readInput(inputNames[i], texts[i], separator);
        if (auto *usage = std::get_if<Refusal>(&input)) {
            return std::move(*usage);
        }
        inputs[i] = std::get<BoundedInput>(input);
    }
    return inputs;
}

} // namespace quarnel::analysis
