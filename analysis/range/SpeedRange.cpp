/*
 * Computes the lowest and highest speed over the inputs' intervals and how much each interval adds
 * to the spread between them. The texts are read into bounds, cornerSpeeds runs the speed
 * computation once for each corner, and spreadShares then works from the same bounds. A refusal of
 * the inputs or an error at a corner ends the work and is returned in place of the range. The
 * entry points differ in whether they start from texts or bounds, and in whether they fill in the
 * shares.
 */
#include "analysis/range/SpeedRange.h"

#include "analysis/range/WholePercents.h"
#include "calc/ErrorText.h"
#include "calc/JoinedText.h"

#include <cmath>

namespace quarnel::analysis {
namespace {

std::string cornerName(const BrakingTexts &texts, Corner corner) {
    return joinedText({corner == Corner::lowest ? "lowest" : "highest", " corner (distance ",
                       texts.distance, "; friction ", texts.friction, "; weight1 ", texts.weight1,
                       "; weight2 ", texts.weight2, ")"});
}

// ln(v_high / v_low) is half the sum of ln(HIGH / LOW) over the inputs, so each
// interval's share of the spread is its own logarithm's share of that sum.
std::vector<InputShare> spreadShares(const RangeInputs &inputs) {
    // Both vectors grow together, so index k means the same input in each; inputs that are single
    // numbers appear in neither.
    std::vector<long double> logarithms;
    std::vector<InputShare> shares;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].text.isInterval) {
            // A difference of logarithms: the quotient of two extreme bounds
            // could overflow.
            logarithms.push_back(std::log(inputs[i].high) - std::log(inputs[i].low));
            shares.push_back({inputNames[i], 0});
        }
    }
    // For distance 9..11 and friction 0.6..0.7 the logarithms are 0.2007 and 0.1542, or 56.56 and
    // 43.44 percent. Cut to 56 and 43 they leave one percent over, which goes to the distance: 57
    // and 43.
    const std::vector<int> percents = wholePercents(logarithms);
    for (std::size_t k = 0; k < shares.size(); ++k) {
        shares[k].percent = percents[k];
    }
    return shares;
}

// The bounds' values at a corner, read once by readRangeInputs.
ReadInputs cornerValues(const RangeInputs &in, Corner corner) {
    const bool low = corner == Corner::lowest;
    const auto pick = [](const BoundedInput &input, bool lowBound) {
        return lowBound ? input.low : input.high;
    };
    // Weight 1 alone takes the opposite bound, so 1400..1500 gives 1500 at the lowest corner. This
    // choice must stay the same as in cornerTexts, or an error text would name other values than
    // those computed with.
    return {pick(in[0], low), pick(in[1], low), pick(in[2], !low), pick(in[3], low)};
}

} // namespace

BrakingTexts cornerTexts(const RangeInputs &in, Corner corner) {
    const bool low = corner == Corner::lowest;
    const auto pick = [](const BoundedInput &input, bool lowBound) {
        return lowBound ? input.text.low : input.text.high;
    };
    return {pick(in[0], low), pick(in[1], low), pick(in[2], !low), pick(in[3], low)};
}

namespace {

// The two corners' speeds; the shares are left to the caller.
std::variant<SpeedRange, CornerError> cornerSpeeds(const RangeInputs &inputs,
                                                   Separators separators) {
    SpeedRange range;
    for (const Corner corner : {Corner::lowest, Corner::highest}) {
        try {
            (corner == Corner::lowest ? range.lowest : range.highest) =
                computeSpeed(cornerValues(inputs, corner), separators);
        } catch (const CalcError &error) {
            // Returns at once, so a failure at the lowest corner leaves the highest uncomputed.
            // The message shows the bounds as typed, not the values read from them.
            return CornerError{joinedText(
                {cornerName(cornerTexts(inputs, corner), corner), ": ", errorText(error)})};
        }
    }
    return range;
}

enum class Shares { computed, leftOut };

std::variant<SpeedRange, Refusal, CornerError>
rangeOfTexts(std::span<const std::string_view, 4> texts, Separators separators, Shares shares) {
    auto inputs = readRangeInputs(texts, separators.texts);
    if (auto *usage = std::get_if<Refusal>(&inputs)) {
        return std::move(*usage);
    }
    // A reference into the variant, so inputs must stay alive and unchanged until the shares are
    // done.
    const RangeInputs &bounds = std::get<RangeInputs>(inputs);
    auto range = cornerSpeeds(bounds, separators);
    if (auto *error = std::get_if<CornerError>(&range)) {
        return std::move(*error);
    }
    auto &speeds = std::get<SpeedRange>(range);
    if (shares == Shares::computed) {
        speeds.shares = spreadShares(bounds);
    }
    // speeds refers into the local variant; without the move its texts and shares would be copied
    // into the result.
    return std::move(speeds);
}

} // namespace

std::variant<SpeedRange, CornerError> computeSpeedRange(const RangeInputs &inputs,
                                                        Separators separators) {
    auto range = cornerSpeeds(inputs, separators);
    // An error at a corner skips this step and is returned as it is.
    if (auto *speeds = std::get_if<SpeedRange>(&range)) {
        speeds->shares = spreadShares(inputs);
    }
    return range;
}

std::variant<SpeedRange, Refusal, CornerError>
computeSpeedRange(std::span<const std::string_view, 4> texts, Separators separators) {
    return rangeOfTexts(texts, separators, Shares::computed);
}

std::variant<SpeedRange, Refusal, CornerError>
computeSpeedBounds(std::span<const std::string_view, 4> texts, Separators separators) {
    return rangeOfTexts(texts, separators, Shares::leftOut);
}

} // namespace quarnel::analysis
