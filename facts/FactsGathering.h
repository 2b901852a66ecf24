#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"
#include "calc/Notice.h"
#include "facts/CaseSettings.h"
#include "facts/ReportFacts.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quarnel::facts {

// Where the page goes and how its reproducing command names things: the
// program as the command's first word (host::commandProgram) and the page's
// file as the command names it (host::commandReportPath), and the case file
// the page is made from, if any.
struct PagePlace {
    std::string program = "quarnel-calc";
    std::string reportPath;
    std::optional<CaseFileFacts> caseFile;
};

// The facts with the warnings quarnel-calc gives on standard error for them
// (values outside those met in practice, a result below the common speed
// after the impact), as notices for the user's language.
struct GatheredFacts {
    ReportFacts facts;
    std::vector<Notice> warnings;
};

// A computation error, as quarnel-calc prints it (exit status 1), or a
// message for people (too little memory for the trials); shown with
// analysis::failureText.
struct ComputationFailure {
    std::variant<std::string, Notice> reason;
};

// Checks and computes the inputs of a page. Every input must be a positive
// number or an interval of them, as with --range, else the refusal of
// --range. An input holding ".." (or the option --range) makes the page one
// of intervals; else it shows one computation as without options. With
// --uncertainty the inputs and options follow its rules instead. Failures
// carry the messages quarnel-calc gives for the same inputs. With a case file
// the reproducing command opens that file again. `computed`, when given, is
// the Monte Carlo of these very settings, already run (the workbench runs it
// once, with its progress, for its results and its page alike); else it is
// run here.
std::variant<GatheredFacts, Refusal, ComputationFailure>
gatherReportFacts(const CaseSettings &settings, const PagePlace &place,
                  const analysis::SpeedUncertainty *computed = nullptr);

// The Monte Carlo's findings as the page states them.
// The inputs' words give a fixed input by its typed text.
UncertaintyFacts uncertaintyFacts(const analysis::SpeedUncertainty &uncertainty,
                                  const std::array<std::string, 4> &typed,
                                  DecimalSeparator separator);

// The histogram the page draws of the trials: histogramBins bins in km/h
// from 0.1 % to 99.9 % of the trials, widened to both intervals and to a
// limit that lies near, with a little room on both sides.
analysis::SpeedHistogram pageHistogram(const analysis::SpeedUncertainty &uncertainty);

} // namespace quarnel::facts
