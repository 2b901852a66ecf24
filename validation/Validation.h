#pragma once

#include "calc/Notice.h"
#include "validation/BuildIdentity.h"
#include "validation/InstallationCheck.h"
#include "validation/KnownAnswerTable.h"
#include "validation/UncertaintyKnownAnswers.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quarnel::validation {

// A known-answer case as this machine computes it.
// The tolerances of the --uncertainty cases against their closed forms:
// about five standard errors of the Monte Carlo at the cases' trials.
inline constexpr std::uint64_t uncertaintyCaseTrials = 200000;
inline constexpr double uncertaintyCaseSpeedTolerance = 0.05;        // km/h, each interval end
inline constexpr double uncertaintyCaseProbabilityTolerance = 0.005; // of P(v > L)

// Whether the obtained text is the expected one: character for character,
// or, for an --uncertainty case of a closed form, every figure within its
// tolerance.
bool caseAgrees(const KnownAnswerCase &knownAnswer, const std::string &obtained);

struct CaseOutcome {
    KnownAnswerCase knownAnswer;
    std::string obtained; // in the form of the expected text
    bool passed() const { return caseAgrees(knownAnswer, obtained); }
};

// Everything a validation statement says: which program, built from what and
// with what, on which machine, whether its files are the ones that were built,
// and the cases it computed here.
struct ValidationStatement {
    BuildIdentity build;
    std::string system;
    std::string processor;
    std::string casesSource; // "built-in", or the table file given with --cases
    std::string casesSha256; // of the table's bytes
    InstallationCheck installation;
    std::vector<CaseOutcome> outcomes;

    int passedCount() const;
    int failedCount() const;
    // Every case passed (and there was one) and the installation check passed.
    bool passed() const;
};

// The text the computation gives for a case's inputs and separator: the two
// display texts separated by a blank, or "EClass: message".
std::string obtainedText(const KnownAnswerCase &knownAnswer, const UncertaintyLines &linesOf);

// The largest table of cases taken from a file, in bytes: a table of
// thousands of cases, and no more than the program reads whole.
inline constexpr std::size_t maximumCasesFileBytes = 1 << 20;

// A table of known answers: its bytes and where they come from.
struct CasesTable {
    std::string source; // "built-in", or the table file given with --cases (UTF-8)
    std::string bytes;
};

// The table compiled into the program.
CasesTable builtInCasesTable();

// What a statement says of the machine it is made on, found there by the
// program (the validation itself reads nothing).
class ValidationHost : public InstallationFiles {
public:
    // "Linux 6.1.0-13-amd64 x86_64 (Debian GNU/Linux 12 (bookworm))"
    virtual std::string operatingSystemName() const = 0;
    virtual std::string processorName() const = 0;
    // The running program's full path; nothing when the system cannot tell.
    virtual std::optional<std::filesystem::path> ownProgramPath() const = 0;
};

// Runs the table's cases and checks the installation around the running
// program. A table that is not a table gives a usage error.
std::variant<ValidationStatement, Refusal> makeValidationStatement(const CasesTable &table,
                                                                   const ValidationHost &host,
                                                                   const UncertaintyLines &linesOf);

// The statement as quarnel-calc --validate prints it: identity lines and file
// lines ("key<TAB>value"), one line per case ("ok" or "FAIL", separator, four
// inputs, expected, obtained) and last "N passed, M failed".
std::string validationStatementText(const ValidationStatement &statement);

// Reads back the text writeValidationStatement wrote, so that a page can show
// the statement exactly as quarnel-calc made it without computing anything
// itself. Gives a message naming the first line that does not fit, and
// refuses a text whose marks or counts disagree with its cases.
std::variant<ValidationStatement, std::string> readValidationStatement(std::string_view text);

// The installation line's verdict and explanation, shared by the text and the page.
struct InstallationVerdict {
    std::string status; // "ok", "FAIL" or "not checked" (the build folder)
    std::string explanation;
};
InstallationVerdict installationVerdict(const InstallationCheck &check);

// "as listed", "differs", "missing", "not in the list", "no list"
std::string_view fileStateText(FileState state);

} // namespace quarnel::validation
