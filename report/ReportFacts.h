#pragma once

#include "analysis/Plausibility.h"
#include "analysis/PostImpactCheck.h"
#include "analysis/range/RangeInputs.h"
#include "analysis/range/SpeedRange.h"
#include "analysis/uncertainty/SpeedUncertainty.h"
#include "calc/DecimalSeparator.h"
#include "calc/SpeedComputation.h"
#include "case/CaseFields.h"
#include "cli/CaseOpening.h"
#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "page/PageFacts.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace quarnel::report {

using page::ReportFacts;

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
                  const std::optional<casefile::OpenedCase> &caseFile = std::nullopt);

} // namespace quarnel::report
