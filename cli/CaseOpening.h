#pragma once

#include "case/Case.h"
#include "case/OpenedCase.h"
#include "cli/CommandLine.h"
#include "cli/UsageError.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quarnel::cli {

// The arguments with --open FILE replaced by what the case file holds, as
// the options and inputs of an ordinary command line, so that the case is
// checked and computed exactly as that command line would be; and --save
// FILE taken out, to be acted on after the work.
struct CaseArguments {
    std::vector<std::string> arguments;
    std::optional<casefile::OpenedCase> opened;
    std::optional<std::string> savePath;
};

// With --open, only options that do not change the case may be given beside
// it (--report PAGE.pdf, --save FILE, --format F); a case file that cannot be read or is
// no case file is a usage error naming the file (and where it is damaged).
std::variant<CaseArguments, UsageError> expandCaseArguments(std::span<const std::string> args);

// The command-line arguments that give the case: its options, "--" and its
// four inputs.
std::vector<std::string> argumentsOfCase(const casefile::Case &theCase);

// The case a command line computes: its inputs as typed, its options and case
// texts; a Monte Carlo without --seed keeps the seed it ran with, so that the
// file gives the same draws whatever a later version's default.
casefile::Case caseOfCommand(const CommandLine &command);

// --save FILE: the command's case written to the file (atomically, by the
// rules of replaceFile). A command without a case (--batch, --validate, --help,
// --version) is a usage error; one that cannot be written gives a message and
// exitNotWritten (4).
// Gives the exit status to return, nothing when the case was saved.
std::optional<int> saveCase(const std::string &path, const CommandLine &command);

} // namespace quarnel::cli
