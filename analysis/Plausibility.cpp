/*
 * Marks which of the four inputs reach outside practicalRanges and words the warning for one. The
 * array index names the input throughout: 0 is the distance, 1 the friction, 2 and 3 the weights,
 * and plausibilityWarning takes that same index. Bounds of an interval computation are compared as
 * read, while a distribution is first reduced to two ends by coveredValues. Nothing is refused
 * here; the flags and notices go back to the caller.
 */
#include "analysis/Plausibility.h"

#include "calc/NumberText.h"

#include <cmath>

namespace quarnel::analysis {

std::array<bool, 4> outsidePracticalRanges(const RangeInputs &inputs) {
    std::array<bool, 4> outside{};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const PracticalRange range = practicalRanges[i];
        // One bound outside is enough: a distance of 250..400 is marked because 400 > 300. The
        // limits themselves count as inside.
        for (const long double bound : {inputs[i].low, inputs[i].high})
            outside[i] = outside[i] || bound < range.low || bound > range.high;
    }
    return outside;
}

CoveredValues coveredValues(const Distribution &distribution) {
    // The binding has to name every member of Distribution in its declared order, so a member
    // added there needs a name here.
    const auto &[kind, a, b, c, meanText] = distribution;
    switch (kind) {
    case Distribution::Kind::fixed:
        return {a, a};
    case Distribution::Kind::normal:
        return {a - 3 * b, a + 3 * b};
    case Distribution::Kind::student:
        // With a = 0.7, b = 0.03 and c = 9 the half-width is 3 · 0.03 ⁄ 3 = 0.03, giving 0.67 to
        // 0.73.
        return {a - 3 * b / std::sqrt(c), a + 3 * b / std::sqrt(c)};
    default: // rectangular and triangular: LOW and HIGH
        return {a, b};
    }
}

std::array<bool, 4> outsidePracticalRanges(const std::array<Distribution, 4> &inputs) {
    std::array<bool, 4> outside{};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const PracticalRange range = practicalRanges[i];
        const CoveredValues covered = coveredValues(inputs[i]);
        // A normal distance of mean 20 and standard deviation 10 covers −10 to 50 and stays
        // unmarked: range.low is 0, so only the upper end is tested.
        outside[i] = (range.low > 0 && covered.low < range.low) || covered.high > range.high;
    }
    return outside;
}

Notice plausibilityWarning(std::size_t input, std::string_view typed, CoveredValues covered,
                           DecimalSeparator separator) {
    const std::string low = numberToText(covered.low, separator);
    const std::string high = numberToText(covered.high, separator);
    // The limits are written out in these texts and in those of the other overload, so a change to
    // practicalRanges has to be made there too.
    switch (input) {
    case 0:
        return notice("quarnel-calc: warning: the distance %1 reaches from %2 to %3 m, "
                      "above 300 m, more than is met in practice; the page marks it",
                      {typed, low, high});
    case 1:
        return notice("quarnel-calc: warning: the friction coefficient %1 reaches from %2 "
                      "to %3, outside 0.1 to 1.2, the range met in practice; the page marks "
                      "it",
                      {typed, low, high});
    default:
        return notice("quarnel-calc: warning: the weight of vehicle %1, %2, reaches from "
                      "%3 to %4 kg, outside 50 to 60,000 kg, the range met in practice; the "
                      "page marks it",
                      {input == 2 ? "1" : "2", typed, low, high});
    }
}

Notice plausibilityWarning(std::size_t input, std::string_view typed) {
    switch (input) {
    case 0:
        return notice("quarnel-calc: warning: the distance %1 m is above 300 m, more than "
                      "is met in practice; the page marks it",
                      {typed});
    case 1:
        return notice("quarnel-calc: warning: the friction coefficient %1 lies outside 0.1 "
                      "to 1.2, the range met in practice; the page marks it",
                      {typed});
    default:
        return notice("quarnel-calc: warning: the weight of vehicle %1, %2 kg, lies outside "
                      "50 to 60,000 kg, the range met in practice; the page marks it",
                      {input == 2 ? "1" : "2", typed});
    }
}

} // namespace quarnel::analysis
