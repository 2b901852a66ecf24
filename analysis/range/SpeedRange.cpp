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
    const std::vector<int> percents = wholePercents(logarithms);
    for (std::size_t k = 0; k < shares.size(); ++k) {
        shares[k].percent = percents[k];
    }
    return shares;
}

} // namespace

BrakingTexts cornerTexts(const RangeInputs &in, Corner corner) {
    const bool low = corner == Corner::lowest;
    const auto pick = [](const BoundedInput &input, bool lowBound) {
        return lowBound ? input.text.low : input.text.high;
    };
    return {pick(in[0], low), pick(in[1], low), pick(in[2], !low), pick(in[3], low)};
}

std::variant<SpeedRange, CornerError> computeSpeedRange(const RangeInputs &inputs,
                                                        Separators separators) {
    SpeedRange range;
    for (const Corner corner : {Corner::lowest, Corner::highest}) {
        const BrakingTexts texts = cornerTexts(inputs, corner);
        try {
            (corner == Corner::lowest ? range.lowest : range.highest) =
                computeSpeed(texts, separators);
        } catch (const CalcError &error) {
            return CornerError{joinedText({cornerName(texts, corner), ": ", errorText(error)})};
        }
    }
    range.shares = spreadShares(inputs);
    return range;
}

std::variant<SpeedRange, Refusal, CornerError>
computeSpeedRange(std::span<const std::string_view, 4> texts, Separators separators) {
    auto inputs = readRangeInputs(texts, separators.texts);
    if (auto *usage = std::get_if<Refusal>(&inputs)) {
        return std::move(*usage);
    }
    auto range = computeSpeedRange(std::get<RangeInputs>(inputs), separators);
    if (auto *error = std::get_if<CornerError>(&range)) {
        return std::move(*error);
    }
    return std::move(std::get<SpeedRange>(range));
}

} // namespace quarnel::analysis
