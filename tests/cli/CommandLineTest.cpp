#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quarnel;
using namespace quarnel::cli;

namespace {

using Args = std::vector<std::string_view>;
using Inputs = std::array<std::string_view, 4>;

struct ParseCase {
    const char *name;
    Args args;
    Mode mode;
    Inputs inputs;
    std::optional<DecimalSeparator> separator;
};

void PrintTo(const ParseCase &row, std::ostream *out) {
    *out << row.name;
}

const DecimalSeparator comma(U',');

const ParseCase parseCases[] = {
    {"FourInputs", {"10", "0.7", "1000", "1500"}, Mode::single, {"10", "0.7", "1000", "1500"}, {}},
    {"SeparatorOption",
     {"--separator", ",", "1", "2", "3", "4"},
     Mode::single,
     {"1", "2", "3", "4"},
     comma},
    {"SeparatorWithEquals",
     {"--separator=,", "1", "2", "3", "4"},
     Mode::single,
     {"1", "2", "3", "4"},
     comma},
    {"TwoByteSeparator",
     {"--separator", "\u066B", "1", "2", "3", "4"},
     Mode::single,
     {"1", "2", "3", "4"},
     DecimalSeparator(U'\u066B')},
    {"OptionAfterInputs",
     {"1", "2", "3", "4", "--separator", ","},
     Mode::single,
     {"1", "2", "3", "4"},
     comma},
    {"DoubleDashThenNegative",
     {"--", "-5", "--help", "3", "4"},
     Mode::single,
     {"-5", "--help", "3", "4"},
     {}},
    {"LoneDashIsInput", {"-", "2", "3", "4"}, Mode::single, {"-", "2", "3", "4"}, {}},
    {"Batch", {"--batch"}, Mode::batch, {}, {}},
    {"BatchWithSeparator", {"--batch", "--separator", ","}, Mode::batch, {}, comma},
    {"Help", {"--help"}, Mode::help, {}, {}},
    {"Version", {"--version"}, Mode::version, {}, {}},
    {"VersionWinsOverInputCount", {"1", "--version"}, Mode::version, {}, {}},
    {"HelpWinsOverVersion", {"--version", "-h"}, Mode::help, {}, {}},
    // A value is the next argument whatever it looks like, as before.
    {"OptionLikeValue",
     {"--report", "--case", "1", "2", "3", "4"},
     Mode::report,
     {"1", "2", "3", "4"},
     {}},
    {"DoubleDashTwice", {"--", "--", "2", "3", "4"}, Mode::single, {"--", "2", "3", "4"}, {}},
    {"HelpWinsOverInputCount", {"1", "-h"}, Mode::help, {}, {}},
    {"Report",
     {"--report", "a.pdf", "--", "-1", "2", "3", "4"},
     Mode::report,
     {"-1", "2", "3", "4"},
     {}},
    {"ReportWithEqualsAfterInputs",
     {"1", "2", "3", "4", "--report=a.pdf", "--separator", ","},
     Mode::report,
     {"1", "2", "3", "4"},
     comma},
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsModeInputsAndSeparator) {
    const ParseCase &row = GetParam();
    const auto parsed = parseCommandLine(row.args);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed))
        << std::get<UsageError>(parsed).message;
    const auto &command = std::get<CommandLine>(parsed);
    EXPECT_EQ(command.mode, row.mode);
    if (row.mode == Mode::single || row.mode == Mode::report) {
        EXPECT_EQ(command.inputs, row.inputs);
    }
    if (std::string_view(row.name) == "OptionLikeValue")
        EXPECT_EQ(command.reportPath, "--case");
    else
        EXPECT_EQ(command.reportPath, row.mode == Mode::report ? "a.pdf" : "");
    EXPECT_EQ(command.separator, row.separator);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ParseTest, testing::ValuesIn(parseCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ParseRangeTest, RangeKeepsModeAndInputs) {
    const Args rangeArgs = {"--range", "--", "9.5..10.5", "-1..2", "1000", "1500"};
    const auto range = parseCommandLine(rangeArgs);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(range));
    EXPECT_TRUE(std::get<CommandLine>(range).range);
    EXPECT_EQ(std::get<CommandLine>(range).mode, Mode::single);
    EXPECT_EQ(std::get<CommandLine>(range).inputs, (Inputs{"9.5..10.5", "-1..2", "1000", "1500"}));

    const Args batchArgs = {"--batch", "--range"};
    const auto batch = parseCommandLine(batchArgs);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(batch));
    EXPECT_TRUE(std::get<CommandLine>(batch).range);
    EXPECT_EQ(std::get<CommandLine>(batch).mode, Mode::batch);

    const Args plainArgs = {"1", "2", "3", "4"};
    EXPECT_FALSE(std::get<CommandLine>(parseCommandLine(plainArgs)).range);
}

struct UsageCase {
    const char *name;
    Args args;
    std::string message;
};

void PrintTo(const UsageCase &row, std::ostream *out) {
    *out << row.name;
}

const UsageCase usageCases[] = {
    {"NoArguments", {}, "expected 4 inputs, got 0"},
    {"ThreeInputs", {"1", "2", "3"}, "expected 4 inputs, got 3"},
    {"FiveInputs", {"1", "2", "3", "4", "5"}, "expected 4 inputs, got 5"},
    {"NegativeWithoutDoubleDash",
     {"-5", "2", "3", "4"},
     "unknown option '-5' (write -- before inputs that begin with -)"},
    {"UnknownLongOption",
     {"--verbose"},
     "unknown option '--verbose' (write -- before inputs that "
     "begin with -)"},
    {"SeparatorWithoutValue", {"1", "2", "3", "4", "--separator"}, "--separator needs a character"},
    {"SeparatorTwoCharacters", {"--separator", ",,"}, "--separator takes one character, not ',,'"},
    {"SeparatorEmpty", {"--separator="}, "--separator takes one character, not ''"},
    {"SeparatorInvalidUtf8",
     {"--separator", "\xC3"},
     "--separator takes one character, not '\xC3'"},
    {"RangeThreeInputs", {"--range", "1..2", "3", "4"}, "expected 4 inputs, got 3"},
    {"BatchWithInputs",
     {"--batch", "rows.csv", "1"},
     "--batch reads its rows from FILE or standard input, not from arguments"},
    {"InputThenBatch",
     {"1", "--batch"},
     "--batch reads its rows from FILE or standard input, not from arguments"},
    {"ReportWithoutFile", {"1", "2", "3", "4", "--report"}, "--report needs a file name"},
    {"ReportEmptyFile", {"--report=", "1", "2", "3", "4"}, "--report needs a file name"},
    {"ReportWithBatch",
     {"--batch", "--report", "a.pdf"},
     "--report writes one page for the inputs given as arguments, not with --batch"},
    {"ReportThreeInputs", {"--report", "a.pdf", "1", "2", "3"}, "expected 4 inputs, got 3"},
    {"CaseTextWithoutReport",
     {"--case", "AT-1", "1", "2", "3", "4"},
     "--case is a text of the report page: it needs --report FILE"},
    {"CaseTextEmpty",
     {"--report", "a.pdf", "--author=", "1", "2", "3", "4"},
     "--author needs a text"},
    {"CaseTextWithoutValue",
     {"--report", "a.pdf", "1", "2", "3", "4", "--notes"},
     "--notes needs a text"},
    {"DecimalCommaAndSeparator",
     {"--decimal-comma", "--separator=.", "1", "2", "3", "4"},
     "--decimal-comma and --separator exclude each other"},
    {"FlagWithValue",
     {"--range=yes"},
     "unknown option '--range=yes' (write -- before inputs that begin with -)"},
    {"FlagWithEmptyValue",
     {"--decimal-comma=", "1", "2", "3", "4"},
     "unknown option '--decimal-comma=' (write -- before inputs that begin with -)"},
    {"ShortOptionsTogether",
     {"-hx"},
     "unknown option '-hx' (write -- before inputs that begin with -)"},
    {"PrefixOfAnOption",
     {"--rang", "1", "2", "3", "4"},
     "unknown option '--rang' (write -- before inputs that begin with -)"},
    {"FormatUnknown",
     {"--format", "xml", "1", "2", "3", "4"},
     "--format takes text, csv or json, not 'xml'"},
    {"FormatEmpty", {"--format=", "1", "2", "3", "4"}, "--format takes text, csv or json, not ''"},
    {"FormatWithoutValue", {"1", "2", "3", "4", "--format"}, "--format needs a value"},
    {"FormatWithReport",
     {"--report", "a.pdf", "--format", "json", "1", "2", "3", "4"},
     "--format is for what is printed on standard output: --report writes a PDF"},
    {"FormatTwice",
     {"--format=csv", "--format", "json", "1", "2", "3", "4"},
     "--format is given more than once"},
    {"ValueTakenAsOptionValueThenMissing",
     {"--report", "a.pdf", "1", "2", "3", "4", "--report"},
     "--report is given more than once"},
    {"UnknownBeforeMissingValue",
     {"--verbose", "--separator"},
     "unknown option '--verbose' (write -- before inputs that begin with -)"},
    // An unset variable in a script (--batch "$ROWS") would read the terminal.
    {"BatchEmptyFile", {"--batch", ""}, "--batch needs a file name, or - for standard input"},
    {"BatchEmptyAfterEquals", {"--batch="}, "--batch needs a file name, or - for standard input"},
    {"VersionTwice", {"--version", "--version"}, "--version is given more than once"},
    {"HelpTwiceAsShortAndLong", {"-h", "--help"}, "--help is given more than once"},
};

// Every option given twice is refused, whichever way each is written: the
// second would silently win (a report written to the second file only).
struct RepeatedCase {
    const char *name;
    Args first;
    Args second;
};

void PrintTo(const RepeatedCase &row, std::ostream *out) {
    *out << row.name;
}

const RepeatedCase repeatedCases[] = {
    {"Report", {"--report", "a.pdf"}, {"--report=b.pdf"}},
    {"Separator", {"--separator=."}, {"--separator", ","}},
    {"DecimalComma", {"--decimal-comma"}, {"--decimal-comma"}},
    {"Range", {"--range"}, {"--range"}},
    {"Batch", {"--batch"}, {"--batch"}},
    {"Help", {"--help"}, {"--help"}},
    {"Format", {"--format", "csv"}, {"--format=csv"}},
    {"Trials", {"--trials", "1000"}, {"--trials=1000"}},
    {"Cases", {"--cases", "a.tsv"}, {"--cases", "b.tsv"}},
    {"Case", {"--case", "A"}, {"--case", "A"}},
    {"Author", {"--author", "A"}, {"--author=B"}},
    {"Vehicles", {"--vehicles", "A"}, {"--vehicles", "B"}},
    {"Place", {"--place", "A"}, {"--place", "B"}},
    {"Date", {"--date", "A"}, {"--date", "B"}},
    {"FrictionSource", {"--friction-source", "A"}, {"--friction-source", "B"}},
    {"Notes", {"--notes", "A"}, {"--notes", "B"}},
};

class RepeatedOptionTest : public testing::TestWithParam<RepeatedCase> {};

TEST_P(RepeatedOptionTest, IsAUsageErrorNamingTheOption) {
    const RepeatedCase &row = GetParam();
    Args args = {"--report", "x.pdf"};
    if (std::string_view(row.name) == "Report")
        args.clear();
    args.insert(args.end(), row.first.begin(), row.first.end());
    args.insert(args.end(), {"1", "2", "3", "4"});
    args.insert(args.end(), row.second.begin(), row.second.end());
    const auto parsed = parseCommandLine(args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    const std::string name(row.first[0].substr(0, row.first[0].find('=')));
    EXPECT_EQ(std::get<UsageError>(parsed).message, name + " is given more than once");
}

INSTANTIATE_TEST_SUITE_P(Options, RepeatedOptionTest, testing::ValuesIn(repeatedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ParseCaseFieldsTest, EachTextReachesItsFieldWhole) {
    const std::string longText(5000, 'z');
    const Args args = {"--report",   "a.pdf",  "--case", "AT-1", "--notes=Sin nada",
                       "--vehicles", longText, "--",     "1",    "2",
                       "3",          "4"};
    const auto parsed = parseCommandLine(args);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    const CommandLine &command = std::get<CommandLine>(parsed);
    EXPECT_EQ(casefile::caseField(command.caseFields, casefile::CaseField::caseNumber), "AT-1");
    EXPECT_EQ(casefile::caseField(command.caseFields, casefile::CaseField::notes), "Sin nada");
    EXPECT_EQ(casefile::caseField(command.caseFields, casefile::CaseField::vehicles), longText);
    EXPECT_FALSE(casefile::caseField(command.caseFields, casefile::CaseField::author).has_value());
    EXPECT_EQ(command.mode, Mode::report);
}

class UsageErrorTest : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, SaysWhatIsWrong) {
    const UsageCase &row = GetParam();
    const auto parsed = parseCommandLine(row.args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    EXPECT_EQ(std::get<UsageError>(parsed).message, row.message);
}

INSTANTIATE_TEST_SUITE_P(Arguments, UsageErrorTest, testing::ValuesIn(usageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --format and --batch [FILE|-] reach the command as given; the output
// itself is written by the modes.
struct FormatCase {
    const char *name;
    Args args;
    Mode mode;
    OutputFormat format;
    std::optional<std::string> batchSource;
};

void PrintTo(const FormatCase &row, std::ostream *out) {
    *out << row.name;
}

const FormatCase formatCases[] = {
    {"DefaultIsText", {"1", "2", "3", "4"}, Mode::single, OutputFormat::text, {}},
    {"Text", {"--format", "text", "1", "2", "3", "4"}, Mode::single, OutputFormat::text, {}},
    {"Csv", {"--format=csv", "1", "2", "3", "4"}, Mode::single, OutputFormat::csv, {}},
    {"Json", {"1", "2", "3", "4", "--format", "json"}, Mode::single, OutputFormat::json, {}},
    {"RangeJson",
     {"--range", "--format", "json", "1..2", "2", "3", "4"},
     Mode::single,
     OutputFormat::json,
     {}},
    {"ValidateCsv", {"--validate", "--format", "csv"}, Mode::validate, OutputFormat::csv, {}},
    {"BatchFromStandardInput", {"--batch"}, Mode::batch, OutputFormat::text, {}},
    {"BatchFromDash", {"--batch", "-"}, Mode::batch, OutputFormat::text, "-"},
    {"BatchFromFile", {"--batch", "rows.csv"}, Mode::batch, OutputFormat::text, "rows.csv"},
    {"BatchFromFileWithEquals", {"--batch=rows.csv"}, Mode::batch, OutputFormat::text, "rows.csv"},
    {"BatchThenOption", {"--batch", "--format", "json"}, Mode::batch, OutputFormat::json, {}},
    {"BatchFileThenRange",
     {"--batch", "a b.csv", "--range", "--format=csv"},
     Mode::batch,
     OutputFormat::csv,
     "a b.csv"},
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, ReachesTheCommand) {
    const FormatCase &row = GetParam();
    const auto parsed = parseCommandLine(row.args);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed))
        << std::get<UsageError>(parsed).message;
    const auto &command = std::get<CommandLine>(parsed);
    EXPECT_EQ(command.mode, row.mode);
    EXPECT_EQ(command.format, row.format);
    EXPECT_EQ(command.batchSource, row.batchSource);
}

INSTANTIATE_TEST_SUITE_P(Options, FormatTest, testing::ValuesIn(formatCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The views of the command stay whole after the arguments are gone: a case
// file's arguments are made, parsed and dropped.
TEST(ParseLifetimeTest, TheCommandOutlivesItsArguments) {
    std::optional<CommandLine> kept;
    {
        std::vector<std::string> owned = {"--report", "informe.pdf", "--case", "AT-7", "--",
                                          "-1",       "2",           "3",      "4"};
        const std::vector<std::string_view> args(owned.begin(), owned.end());
        kept = std::get<CommandLine>(parseCommandLine(args));
        for (std::string &text : owned)
            text.assign(text.size(), '#');
    }
    const CommandLine copy = *kept;
    kept.reset();
    EXPECT_EQ(copy.reportPath, "informe.pdf");
    EXPECT_EQ(casefile::caseField(copy.caseFields, casefile::CaseField::caseNumber), "AT-7");
    EXPECT_EQ(copy.inputs, (Inputs{"-1", "2", "3", "4"}));
}

} // namespace
