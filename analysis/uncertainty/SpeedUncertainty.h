#pragma once

#include "analysis/range/SpeedRange.h"
#include "analysis/uncertainty/CoverageInterval.h"
#include "analysis/uncertainty/LimitDecision.h"
#include "analysis/uncertainty/MonteCarlo.h"
#include "analysis/uncertainty/OneSidedBounds.h"
#include "analysis/uncertainty/UncertaintyBudget.h"
#include "analysis/uncertainty/UncertaintyOptions.h"
#include "analysis/uncertainty/UncertaintySetup.h"
#include "calc/DecimalSeparator.h"
#include "calc/Notice.h"
#include "calc/SpeedComputation.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::analysis {

// P(v > L) with its standard uncertainty u(P) against the coverage probability
// p, by the rule of limitFigures: exceeded when P - 2 u(P) >= p, not exceeded
// when P + 2 u(P) <= 1 - p, else inconclusive, on the figures as printed.
struct LimitCheck {
    double limit = 0;            // km/h
    std::string limitText;       // "50"
    std::uint64_t above = 0;     // trials with v > L
    double probability = 0;      // P(v > L) = above / trials
    std::string probabilityText; // at least four decimals: "0.2969"
    double uncertainty = 0;      // u(P)
    std::string uncertaintyText; // two significant digits: "0.00046"
    LimitVerdict verdict = LimitVerdict::inconclusive;
    bool undecided = false;   // inconclusive only for want of trials
    std::string trialsNeeded; // with undecided: the trials that would decide
};

// An input whose distribution puts some probability at or below zero: the
// trials draw from it conditioned on positive values.
struct CutMass {
    std::string_view name; // "distance", …
    double mass = 0;       // the probability cut off, at most largestCutMass
};

// What --uncertainty finds; speeds in m/s (km/h = 3.6 x m/s).
struct SpeedUncertainty {
    UncertaintySetup setup;
    SpeedResult estimate; // the exact computation at the inputs' means
    double mean = 0;
    double stdev = 0;
    CoverageInterval symmetric;
    CoverageInterval shortest;
    std::vector<InputShare> shares; // one per uncertain input, in input order
    std::optional<LimitCheck> limit;
    std::uint64_t trials = 0;
    std::uint64_t redraws = 0;
    Stopping stopping = Stopping::fixed;
    double tolerance = 0; // the adaptive procedure's, km/h (0 for --trials)
    double reached = 0;   // what it reached: twice the largest standard deviation of a figure
    SpeedValues speeds;   // every trial's speed, m/s, in the order of the trials

    // Beside the trials' own figures: the one-sided bounds for the coverage
    // probability, the inputs cut at zero, the Student inputs with heavy
    // tails (N = 3), and the GUM's budget with its check against the trials.
    OneSidedBounds oneSided;
    std::vector<CutMass> cutMasses;            // in input order
    std::vector<std::string_view> heavyTailed; // input names, in input order
    // Weight 1 cut at zero by more than largestDivisorCutMass: the speed,
    // which grows as 1 / sqrt(m1), is unbounded near zero and has no finite
    // variance; the trials' stdev depends on the few drawn there.
    bool divisorReachesZero = false;
    GumBudget gum;
    GumValidation gumCheck;
};

// The most weight 1 may put at or below zero before the trials near zero,
// where the speed has no bound, make its standard deviation change with the
// seed (measured: a cut of 9.6e-7 leaves it to the hundredth, 3.2e-5 moves
// it by 0.5 km/h).
inline constexpr double largestDivisorCutMass = 1e-6;

// The inputs whose distribution puts a positive probability at or below zero.
std::vector<CutMass> cutMasses(const UncertaintySetup &setup);

// A computation error of --uncertainty (exit status 1): the estimate's, a
// trial's speed beyond the double range, or too little memory for the trials;
// or the run was stopped through its progress (cancelled, no figures).
// A computation error stays English, as every computation error does ("a
// trial's speed lies beyond the range of a double (EOverflow: ...)"); too
// little memory is a message for people, put in their language by the program.
struct UncertaintyFailure {
    std::variant<std::string, Notice> reason;
    bool cancelled = false; // stopped through its progress: no figures
};

// A failure (any with a `reason`) as a text: a computation error as it is, a notice by `shown`
// (messages::message for people, englishText for machine-readable output).
template<typename Failure, typename Shown>
std::string failureText(const Failure &failure, Shown shown) {
    if (const auto *notice = std::get_if<Notice>(&failure.reason)) {
        return shown(*notice);
    }
    return std::get<std::string>(failure.reason);
}

// Reads and checks the inputs and options, computes the estimate, runs the
// trials (telling the progress, which may stop them) and summarizes them.
std::variant<SpeedUncertainty, Refusal, UncertaintyFailure>
computeSpeedUncertainty(std::span<const std::string_view, 4> texts,
                        const UncertaintyOptionTexts &options, Separators separators,
                        const TrialProgress &progress = {});

// The same from a checked setup.
std::variant<SpeedUncertainty, UncertaintyFailure>
computeSpeedUncertainty(const UncertaintySetup &setup, Separators separators,
                        const TrialProgress &progress = {});

} // namespace quarnel::analysis
