#pragma once

#include "CaseFields.h"
#include "CaseOpening.h"
#include "CommandLine.h"
#include "DecimalSeparator.h"
#include "Plausibility.h"
#include "PostImpactCheck.h"
#include "RangeInputs.h"
#include "ShellQuote.h"
#include "SpeedComputation.h"
#include "SpeedRange.h"
#include "SpeedUncertainty.h"
#include "UsageError.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace quarnel::report {

// What the page states: the inputs as typed and what the computation made of
// them, with exactly the texts quarnel-calc prints for the same inputs.
struct ReportFacts {
    std::array<std::string, 4> typed; // distance, friction, weight 1, weight 2
    // A single computation: its result and the four values it used, in the
    // number-to-text form (the formula with the numbers put in).
    SpeedResult result;
    std::array<std::string, 4> values;
    // With intervals: the inputs' bounds and the lowest and highest speed.
    std::optional<cli::RangeInputs> bounds;
    std::optional<cli::SpeedRange> range;
    // Inputs with a bound (for a distribution, a covered value) outside the
    // values met in practice.
    std::array<bool, 4> implausible{};
    // With --uncertainty: each input in Spanish words with its numbers, and
    // the values each is checked by.
    std::array<std::string, 4> inputWords;
    std::array<CoveredValues, 4> covered{};
    // The common speed of both vehicles after the impact, against the result:
    // of the one computation (with --uncertainty, at the means), or of each
    // corner with intervals.
    std::optional<cli::PostImpactCheck> postImpact;
    cli::CornerChecks cornerChecks;
    // The decimal mark of every number on the page: "," with --decimal-comma.
    DecimalSeparator separator;
    // The case texts as given (a field not given is empty).
    std::array<std::string, cli::caseFieldOptions.size()> caseTexts;
    // With --uncertainty: the Monte Carlo's findings (result holds the
    // estimate, values the inputs' means).
    std::optional<cli::SpeedUncertainty> uncertainty;
    std::string commandLine; // the quarnel-calc command that makes this page again
    // The case file the page was made from, with its SHA-256.
    std::optional<cli::OpenedCase> caseFile;
    CommandShell commandShell = hostShell(); // the shell it is written for
};

// A computation error, as quarnel-calc prints it (exit status 1).
struct ComputationFailure {
    std::string text;
};

// Checks and computes the inputs of a report command. Every input must be a
// positive number or an interval of them, as with --range, else the usage
// error of --range. An input holding ".." (or the option --range) makes the
// page one of intervals; else it shows one computation as without options.
// With --uncertainty the inputs and options follow its rules instead.
// Failures carry the messages quarnel-calc gives for the same inputs. A page
// of a case file is made again by opening that file.
std::variant<ReportFacts, cli::UsageError, ComputationFailure>
gatherReportFacts(const cli::CommandLine &command,
                  const std::optional<cli::OpenedCase> &caseFile = std::nullopt);

} // namespace quarnel::report
