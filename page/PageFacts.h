#pragma once

#include "analysis/Plausibility.h"
#include "analysis/PostImpactCheck.h"
#include "analysis/range/RangeInputs.h"
#include "analysis/range/SpeedRange.h"
#include "analysis/uncertainty/SpeedUncertainty.h"
#include "calc/DecimalSeparator.h"
#include "calc/SpeedComputation.h"
#include "case/CaseFields.h"
#include "case/OpenedCase.h"
#include "page/ShellQuote.h"

#include <array>
#include <optional>
#include <string>

namespace quarnel::page {

// What the page states: the inputs as typed and what the computation made of
// them, with exactly the texts quarnel-calc prints for the same inputs.
struct ReportFacts {
    std::array<std::string, 4> typed; // distance, friction, weight 1, weight 2
    // A single computation: its result and the four values it used, in the
    // number-to-text form (the formula with the numbers put in).
    SpeedResult result;
    std::array<std::string, 4> values;
    // With intervals: the inputs' bounds and the lowest and highest speed.
    std::optional<analysis::RangeInputs> bounds;
    std::optional<analysis::SpeedRange> range;
    // Inputs with a bound (for a distribution, a covered value) outside the
    // values met in practice.
    std::array<bool, 4> implausible{};
    // With --uncertainty: each input in Spanish words with its numbers, and
    // the values each is checked by.
    std::array<std::string, 4> inputWords;
    std::array<analysis::CoveredValues, 4> covered{};
    // The common speed of both vehicles after the impact, against the result:
    // of the one computation (with --uncertainty, at the means), or of each
    // corner with intervals.
    std::optional<analysis::PostImpactCheck> postImpact;
    analysis::CornerChecks cornerChecks;
    // The decimal mark of every number on the page: "," with --decimal-comma.
    DecimalSeparator separator;
    // The case texts as given (a field not given is empty).
    std::array<std::string, casefile::caseFieldOptions.size()> caseTexts;
    // With --uncertainty: the Monte Carlo's findings (result holds the
    // estimate, values the inputs' means).
    std::optional<analysis::SpeedUncertainty> uncertainty;
    std::string commandLine; // the quarnel-calc command that makes this page again
    // The case file the page was made from, with its SHA-256.
    std::optional<casefile::OpenedCase> caseFile;
    CommandShell commandShell = hostShell(); // the shell it is written for
};

} // namespace quarnel::page
