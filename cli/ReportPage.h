#pragma once

#include "case/OpenedCase.h"
#include "cli/CommandLine.h"
#include "facts/CaseSettings.h"
#include "validation/Validation.h"

#include <optional>

namespace quarnel::cli {

// The command line's inputs and options as the page's computations read them.
facts::CaseSettings caseSettingsOf(const CommandLine &command);

// quarnel-calc --report FILE.pdf: computes everything the page states (with
// the case file it was opened from, if any), gives the warnings on standard
// error and hands the facts to the report program, which draws them. Gives
// the exit status: a usage error's, 1 for a computation error, else the
// report program's.
int writeReportPage(const CommandLine &command, const std::optional<casefile::OpenedCase> &opened);

// quarnel-calc --validate --report FILE.pdf: the statement this program made,
// drawn by the report program; its exit status.
int writeValidationPage(const CommandLine &command,
                        const validation::ValidationStatement &statement);

} // namespace quarnel::cli
