/*
 * Takes a speed uncertainty from texts or a checked setup to one result. The exact estimate at the
 * inputs' means comes first, then the trials, then the figures drawn from them. A refused text
 * comes back as a Refusal; a failed estimate, an overflow, a lack of memory or a cancelled run
 * comes back as an UncertaintyFailure without figures. The GUM budget needs only the setup, but
 * its check needs the trials' interval and standard deviation.
 */
#include "analysis/uncertainty/SpeedUncertainty.h"

#include "analysis/range/InputNames.h"
#include "analysis/range/WholePercents.h"
#include "analysis/uncertainty/LogVariance.h"
#include "calc/ErrorText.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace quarnel::analysis {
namespace {

// Fixed inputs get no share. Variances and shares are appended together, so index k means the same
// input in both when the percents are filled in.
std::vector<InputShare> logVarianceShares(const UncertaintySetup &setup) {
    std::vector<long double> variances;
    std::vector<InputShare> shares;
    for (std::size_t i = 0; i < setup.inputs.size(); ++i) {
        if (setup.inputs[i].uncertain()) {
            // From the distribution, so that equal inputs get equal shares
            // (every form has its variance of ln x there).
            variances.push_back(logVarianceOf(setup.inputs[i]).value_or(0.0));
            shares.push_back({inputNames[i], 0});
        }
    }
    const std::vector<int> percents = wholePercents(variances);
    for (std::size_t k = 0; k < shares.size(); ++k) {
        shares[k].percent = percents[k];
    }
    return shares;
}

// The setup must hold a limit, as it is dereferenced here without a test. The number of speeds
// serves as the number of trials, so this must run before the speeds are moved out of the run.
LimitCheck checkLimit(const UncertaintySetup &setup, const TrialRun &run,
                      DecimalSeparator separator) {
    const LimitFigures figures =
        limitFigures(run.above, run.speeds.size(), setup.probability, separator);
    LimitCheck check;
    check.limit = *setup.limit;
    check.limitText = setup.limitText;
    check.above = run.above;
    check.probability = figures.probability;
    check.probabilityText = figures.probabilityText;
    check.uncertainty = figures.uncertainty;
    check.uncertaintyText = figures.uncertaintyText;
    check.verdict = figures.verdict;
    check.undecided = figures.undecided;
    check.trialsNeeded = figures.trialsNeeded;
    return check;
}

} // namespace

std::vector<CutMass> cutMasses(const UncertaintySetup &setup) {
    std::vector<CutMass> cut;
    for (std::size_t i = 0; i < setup.inputs.size(); ++i) {
        const double mass = probabilityAtOrBelowZero(setup.inputs[i]);
        // A fixed input is left out whatever its mass, and the strict comparison leaves out a
        // distribution with nothing at or below zero.
        if (setup.inputs[i].uncertain() && mass > 0) {
            cut.push_back({inputNames[i], mass});
        }
    }
    return cut;
}

std::variant<SpeedUncertainty, UncertaintyFailure>
computeSpeedUncertainty(const UncertaintySetup &setup, Separators separators,
                        const TrialProgress &progress) {
    SpeedUncertainty result;
    result.setup = setup;
    const auto &in = setup.inputs;
    try {
        // The means go in as texts, so they are not rounded to double before the exact
        // computation.
        result.estimate = computeSpeed(
            {in[0].meanText, in[1].meanText, in[2].meanText, in[3].meanText}, separators);
    } catch (const CalcError &error) {
        return UncertaintyFailure{"estimate at the inputs' means: " + errorText(error)};
    }
    TrialRun run;
    try {
        run = runTrials(setup, progress);
    } catch (const std::bad_alloc &) {
        // Without --trials the message names the adaptive procedure's cap, the most it would make.
        const std::uint64_t trials = setup.trials.value_or(adaptiveTrialCap);
        // The division cuts to whole megabytes and the 1 added keeps the figure from reading low
        // or zero: 8,500,000 bytes show as 9 MB.
        return UncertaintyFailure{
            notice("quarnel-calc: not enough memory for %1 trials (about %2 MB); fewer trials "
                   "(--trials M) need less",
                   {std::to_string(trials),
                    std::to_string(bytesForTrials(trials, setup.probability) / 1'000'000 + 1)})};
    }
    // Tested before any figure is read, since a stopped run has none. The flag lets a caller tell
    // a stop from an error.
    if (run.cancelled) {
        return UncertaintyFailure{"cancelled", true};
    }
    if (run.overflowed) {
        return UncertaintyFailure{"a trial's speed lies beyond the range of a double "
                                  "(EOverflow: Floating point overflow)"};
    }
    result.mean = run.mean;
    result.stdev = run.stdev;
    result.symmetric = run.symmetric;
    result.shortest = run.shortest;
    result.shares = logVarianceShares(setup);
    if (setup.limit) {
        result.limit = checkLimit(setup, run, separators.texts);
    }
    result.trials = run.speeds.size();
    result.redraws = run.redraws;
    result.stopping = run.stopping;
    result.tolerance = run.tolerance;
    result.reached = run.reached;
    // Moved only after the limit check and the trial count have used its size; nothing below may
    // read the run's speeds.
    result.speeds = std::move(run.speeds);

    // The one-sided bounds, the cuts at zero and the GUM's budget.
    result.oneSided = run.oneSided;
    result.cutMasses = cutMasses(setup);
    // Input 2 is weight 1, the divisor under the root. A cut of 3.2e-5 sets the flag, one of
    // 9.6e-7 does not.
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

std::variant<SpeedUncertainty, Refusal, UncertaintyFailure>
computeSpeedUncertainty(std::span<const std::string_view, 4> texts,
                        const UncertaintyOptionTexts &options, Separators separators,
                        const TrialProgress &progress) {
    auto setup = readUncertaintySetup(texts, options, separators.texts);
    if (auto *usage = std::get_if<Refusal>(&setup)) {
        return std::move(*usage);
    }
    // The two-way result does not convert to the three-way one by itself, so the alternative it
    // holds is moved out below.
    auto result = computeSpeedUncertainty(std::get<UncertaintySetup>(setup), separators, progress);
    if (auto *failure = std::get_if<UncertaintyFailure>(&result)) {
        return std::move(*failure);
    }
    return std::move(std::get<SpeedUncertainty>(result));
}

} // namespace quarnel::analysis
