#pragma once

#include "analysis/uncertainty/UncertaintyOptions.h"
#include "calc/DecimalSeparator.h"
#include "calc/SpeedComputation.h"
#include "case/CaseFields.h"
#include "cli/OutputFormat.h"
#include "cli/UsageError.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quarnel::cli {

enum class Mode { help, version, single, batch, report, validate };

struct RawOptions;

// What the arguments of quarnel-calc ask for.
struct CommandLine {
    Mode mode = Mode::single;
    bool range = false; // inputs may be intervals LOW..HIGH; lowest and highest speed
    OutputFormat format = OutputFormat::text; // --format text|csv|json
    // --batch FILE: the file of rows; nothing or "-": standard input.
    std::optional<std::string> batchSource;
    // As the window computes with that regional symbol; none: ".", whatever
    // the machine's settings, so that a command computes the same everywhere.
    std::optional<DecimalSeparator> separator;
    bool decimalComma = false; // numbers in and out with ","; CSV fields separated by ";"
    std::array<std::string_view, 4> inputs; // distance, friction, weight 1, weight 2
    std::string_view reportPath; // the PDF file of Mode::report, and of Mode::validate if any
    std::optional<std::string_view> casesPath;    // --validate --cases FILE: a table of one's own
    casefile::CaseFields caseFields;              // texts of the report page
    analysis::UncertaintyOptionTexts uncertainty; // --uncertainty and its options
    // The texts as the option library read them, which the views above may
    // point into; shared, so that a copy of the command stays whole.
    std::shared_ptr<const RawOptions> read;
};

// The separators the command's computations use: "." for the texts and the
// constant by default; the given one for both with --separator (as the window
// with that regional symbol); "," for the texts and "." for the program's own
// constant with --decimal-comma.
Separators separatorsOf(const CommandLine &command);

// The field separator of --batch: ";" with --decimal-comma, as spreadsheets
// write CSV where the decimal mark is ",".
char csvDelimiterOf(const CommandLine &command);

// Reads the arguments (without the program name) in two stages: the option
// library (CLI11) reads what each option was given (readRawOptions), then
// this checks it and makes the command. "--" ends the options; before it,
// every argument that starts with "-" and is longer than that is an option.
// An option given twice is a usage error. Where the arguments hold more than
// one fault, the one named is the first of: an unknown option, a repeated
// one, one lacking its value, a value an option cannot have, then options
// that do not go together or the wrong number of inputs.
// Case texts (--case, --notes …) belong to a page, except where the command
// keeps or reopens a case file, which holds them whether or not a page is written.
enum class CaseTexts { onlyForAPage, keptInACaseFile };
std::variant<CommandLine, UsageError>
parseCommandLine(std::span<const std::string_view> args,
                 CaseTexts caseTexts = CaseTexts::onlyForAPage);

// The help text in the user's language, ending in a newline.
std::string usageText();

// What --version prints: the program and version on the first line, then
// the source revision and the compiler it was built from and with.
std::string versionText();

// Writes the error and a pointer to --help to standard error, in the user's
// language; gives host::exitUsage.
int reportUsageError(const UsageError &usage);
inline int reportUsageError(const Refusal &refused) {
    return reportUsageError(usageError(refused));
}

} // namespace quarnel::cli
