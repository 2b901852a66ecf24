#include "SpeedUncertainty.h"

#include "ErrorText.h"
#include "InputNames.h"
#include "LogVariance.h"
#include "WholePercents.h"

#include <algorithm>
#include <cmath>

namespace quarnel::cli {
namespace {

constexpr double kilometersPerHour = 3.6;

std::vector<InputShare> logVarianceShares(const UncertaintySetup &setup, const TrialRun &run) {
    std::vector<long double> variances;
    std::vector<InputShare> shares;
    for (std::size_t i = 0; i < setup.inputs.size(); ++i) {
        if (setup.inputs[i].uncertain()) {
            // The closed form where there is one, so that equal inputs get
            // equal shares; else the variance over the draws.
            variances.push_back(
                closedFormLogVariance(setup.inputs[i]).value_or(run.logVariances[i]));
            shares.push_back({inputNames[i], 0});
        }
    }
    const std::vector<int> percents = wholePercents(variances);
    for (std::size_t k = 0; k < shares.size(); ++k) {
        shares[k].percent = percents[k];
    }
    return shares;
}

LimitCheck checkLimit(const UncertaintySetup &setup, std::span<const double> sorted,
                      DecimalSeparator separator) {
    LimitCheck check;
    check.limit = *setup.limit;
    check.limitText = setup.limitText;
    const auto firstAbove = std::partition_point(sorted.begin(), sorted.end(), [&](double v) {
        return !(v * kilometersPerHour > check.limit);
    });
    check.above = std::uint64_t(sorted.end() - firstAbove);
    check.probability = double(check.above) / double(sorted.size());
    check.probabilityText = fourDecimals(check.above, sorted.size(), separator);
    check.verdict = limitVerdict(check.probability, setup.coverage);
    return check;
}

} // namespace

std::vector<CutMass> cutMasses(const UncertaintySetup &setup) {
    std::vector<CutMass> cut;
    for (std::size_t i = 0; i < setup.inputs.size(); ++i) {
        const double mass = probabilityAtOrBelowZero(setup.inputs[i]);
        if (setup.inputs[i].uncertain() && mass > 0) {
            cut.push_back({inputNames[i], mass});
        }
    }
    return cut;
}

LimitVerdict limitVerdict(double probabilityAbove, double coverage) {
    if (probabilityAbove >= coverage) {
        return LimitVerdict::exceeded;
    }
    if (probabilityAbove <= 1 - coverage) {
        return LimitVerdict::notExceeded;
    }
    return LimitVerdict::inconclusive;
}

std::string fourDecimals(std::uint64_t above, std::uint64_t trials, DecimalSeparator separator) {
    const std::uint64_t tenThousandths = (above * 20000 + trials) / (2 * trials);
    std::string digits = std::to_string(tenThousandths % 10000);
    digits.insert(0, 4 - digits.size(), '0');
    return std::to_string(tenThousandths / 10000).append(separator.utf8()).append(digits);
}

std::variant<SpeedUncertainty, UncertaintyFailure>
computeSpeedUncertainty(const UncertaintySetup &setup, Separators separators) {
    SpeedUncertainty result;
    result.setup = setup;
    const auto &in = setup.inputs;
    try {
        result.estimate = computeSpeed(
            {in[0].meanText, in[1].meanText, in[2].meanText, in[3].meanText}, separators);
    } catch (const CalcError &error) {
        return UncertaintyFailure{"estimate at the inputs' means: " + errorText(error)};
    }
    TrialRun run = runTrials(setup);
    if (run.overflowed) {
        return UncertaintyFailure{"a trial's speed lies beyond the range of a double "
                                  "(EOverflow: Floating point overflow)"};
    }
    const std::span<const double> sorted = run.speeds;
    double sum = 0;
    for (const double v : sorted) {
        sum += v;
    }
    result.mean = sum / double(sorted.size());
    double squares = 0;
    for (const double v : sorted) {
        squares += (v - result.mean) * (v - result.mean);
    }
    result.stdev = std::sqrt(squares / double(sorted.size() - 1));
    result.symmetric = symmetricInterval(sorted, setup.coverage);
    result.shortest = shortestInterval(sorted, setup.coverage);
    result.shares = logVarianceShares(setup, run);
    if (setup.limit) {
        result.limit = checkLimit(setup, sorted, separators.texts);
    }
    result.trials = sorted.size();
    result.redraws = run.redraws;
    result.stopping = run.stopping;
    result.sortedSpeeds = std::move(run.speeds);

    // The one-sided bounds, the cuts at zero and the GUM's budget.
    result.oneSided = oneSidedBounds(result.sortedSpeeds, setup.coverage);
    result.cutMasses = cutMasses(setup);
    result.divisorReachesZero = probabilityAtOrBelowZero(setup.inputs[2]) > largestDivisorCutMass;
    for (std::size_t i = 0; i < setup.inputs.size(); ++i) {
        if (heavyTailed(setup.inputs[i])) {
            result.heavyTailed.push_back(inputNames[i]);
        }
    }
    result.gum = gumBudget(setup);
    result.gumCheck = validateGum(result.gum, result.symmetric, result.stdev);
    return result;
}

std::variant<SpeedUncertainty, UsageError, UncertaintyFailure>
computeSpeedUncertainty(std::span<const std::string_view, 4> texts,
                        const UncertaintyOptionTexts &options, Separators separators) {
    auto setup = readUncertaintySetup(texts, options, separators.texts);
    if (auto *usage = std::get_if<UsageError>(&setup)) {
        return std::move(*usage);
    }
    auto result = computeSpeedUncertainty(std::get<UncertaintySetup>(setup), separators);
    if (auto *failure = std::get_if<UncertaintyFailure>(&result)) {
        return std::move(*failure);
    }
    return std::move(std::get<SpeedUncertainty>(result));
}

} // namespace quarnel::cli
