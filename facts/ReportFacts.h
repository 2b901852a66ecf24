#pragma once

#include "analysis/Plausibility.h"
#include "analysis/PostImpactCheck.h"
#include "analysis/range/SpeedRange.h"
#include "analysis/uncertainty/SpeedHistogram.h"
#include "analysis/uncertainty/SpeedUncertainty.h"
#include "calc/DecimalSeparator.h"
#include "calc/SpeedComputation.h"
#include "case/CaseFields.h"
#include "facts/ShellQuote.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::facts {

// With intervals: the lowest and highest speed, the inputs' bound texts at
// each of the two corners, and the common speed after the impact there.
struct RangeFacts {
    analysis::SpeedRange speeds;
    std::array<std::string, 4> lowestCorner;
    std::array<std::string, 4> highestCorner;
    analysis::CornerChecks checks;
};

// One input of --uncertainty: its distribution's kind, in Spanish words with
// its numbers, and the values it is checked by; for test skids, each skid.
struct UncertainInput {
    analysis::Distribution::Kind kind = analysis::Distribution::Kind::fixed;
    std::string words;
    analysis::CoveredValues covered;
    std::string skids; // empty unless the input is a list of test skids
    bool uncertain() const { return kind != analysis::Distribution::Kind::fixed; }
};

// The bins of the page's histogram: 48 in all.
inline constexpr std::size_t histogramBins = 48;

// What the page states of a Monte Carlo run: its findings, as quarnel-calc
// computed them, and the histogram of its trials (km/h) instead of every
// trial's speed.
struct UncertaintyFacts {
    std::array<UncertainInput, 4> inputs;
    std::string coverageText; // percent, as printed
    std::uint64_t seed = 0;
    SpeedResult estimate; // the exact computation at the inputs' means
    double mean = 0;      // m/s, as every speed below
    double stdev = 0;
    analysis::CoverageInterval symmetric;
    analysis::CoverageInterval shortest;
    analysis::OneSidedBounds oneSided;
    std::vector<analysis::InputShare> shares;
    std::optional<analysis::LimitCheck> limit;
    std::uint64_t trials = 0;
    std::uint64_t redraws = 0;
    analysis::Stopping stopping = analysis::Stopping::fixed;
    double tolerance = 0; // km/h
    double reached = 0;   // km/h
    std::vector<analysis::CutMass> cutMasses;
    std::vector<std::string_view> heavyTailed; // input names
    bool divisorReachesZero = false;
    analysis::GumBudget gum;
    analysis::GumValidation gumCheck;
    analysis::SpeedHistogram histogram; // km/h, histogramBins counts
};

// The case file a page was made from, with its SHA-256.
struct CaseFileFacts {
    std::string file;
    std::string sha256;
};

// What the page states: the inputs as typed and what the computation made of
// them, with exactly the texts quarnel-calc prints for the same inputs.
struct ReportFacts {
    std::array<std::string, 4> typed; // distance, friction, weight 1, weight 2
    // A single computation: its result and the four values it used, in the
    // number-to-text form (the formula with the numbers put in). With
    // intervals, the lowest speed; with --uncertainty, the estimate at the
    // means, and the values are the means.
    SpeedResult result;
    std::array<std::string, 4> values;
    // Inputs with a bound (for a distribution, a covered value) outside the
    // values met in practice.
    std::array<bool, 4> implausible{};
    // The common speed of both vehicles after the impact against the result
    // (with --uncertainty, at the means); with intervals, in range.checks.
    std::optional<analysis::PostImpactCheck> postImpact;
    std::optional<RangeFacts> range;
    std::optional<UncertaintyFacts> uncertainty;
    // The decimal mark of every number on the page: "," with --decimal-comma.
    DecimalSeparator separator;
    // The case texts as given (a field not given is empty).
    std::array<std::string, casefile::caseFieldOptions.size()> caseTexts;
    std::string commandLine;                 // the quarnel-calc command that makes this page again
    CommandShell commandShell = hostShell(); // the shell it is written for
    std::optional<CaseFileFacts> caseFile;
};

} // namespace quarnel::facts
