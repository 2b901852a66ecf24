// Runs the built quarnel-calc and checks what it writes and its exit status.
#include <gtest/gtest.h>

#include "ToolRun.h"

#ifdef _WIN32
#include "ScopedDecimalSymbol.h"
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Starts the built quarnel-calc as a process through runTool, with chosen arguments, environment
// and standard input, and compares its exit status and output with literal text. The rows of
// toolCases pass through one parameterized test that looks at first lines only; the separate tests
// after it compare further lines or the whole output of batch, range and help runs. Status 0
// stands for a result, 1 for a failed computation and 2 for refused arguments. The regional test
// runs under a decimal comma that RegionalComma sets up in one way on Windows and in another
// elsewhere.
std::string firstLine(const std::string &text) {
    // Text without a newline is returned whole, since find then gives npos; empty text gives an
    // empty line.
    return text.substr(0, text.find('\n'));
}

// A final newline adds no empty last line, so "a\nb\n" gives two entries, as does "a\nb". The
// tests count on this when they compare sizes.
std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// One run and what it must give. The name also becomes the last part of the test's name, so it
// must be unique and hold only letters, digits or underscores. An empty outFirstLine or
// errFirstLine is an expectation too: that stream must have no text on its first line.
struct ToolCase {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string outFirstLine;
    std::string errFirstLine;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToolCase. A failure then shows the row's name instead of the object's bytes.
void PrintTo(const ToolCase &row, std::ostream *out) {
    *out << row.name;
}

// "Computed" can be checked by hand: sqrt(2 * 9.81 * 0.7 * 10 * 1500 / 1000) = 14.35 m/s, times
// 3.6 = 51.67 km/h. In "Range" the lowest speed takes the low bounds: sqrt(2 * 9.81 * 0.65 * 9.5 *
// 1.5) = 13.48 m/s. The same -10 gives status 2 as an unknown option, but status 1 after "--",
// where it is an input and the root of a negative number fails.
const ToolCase toolCases[] = {
    {"Computed", {"10", "0.7", "1000", "1500"}, "", 0, "14.35 m/s\t51.67 km/h", ""},
    {"ConvertError",
     {"abc", "0.7", "1000", "1500"},
     "",
     1,
     "",
     "EConvertError: 'abc' is not a valid floating point value"},
    {"CommaSeparatorFailsOnConstant",
     {"--separator", ",", "12,5", "0,7", "1000", "1500"},
     "",
     1,
     "",
     "EConvertError: '9.81' is not a valid floating point value"},
    {"DecimalComma",
     {"--decimal-comma", "10", "0,7", "1000", "1500"},
     "",
     0,
     "14,35 m/s\t51,67 km/h",
     ""},
    // Under --decimal-comma a point is no decimal mark: a Spanish thousands
    // dot is refused, not read as 1.32.
    {"DecimalCommaRefusesPoint",
     {"--decimal-comma", "14.2", "0,62", "1.320", "1650"},
     "",
     1,
     "",
     "EConvertError: '14.2' is not a valid floating point value"},
    {"DecimalCommaRange",
     {"--decimal-comma", "--range", "9,5..10,5", "0,65..0,8", "1000", "1500"},
     "",
     0,
     "lowest\t13,48 m/s\t48,53 km/h",
     ""},
    {"DecimalCommaWithSeparator",
     {"--decimal-comma", "--separator", ",", "1", "2", "3", "4"},
     "",
     2,
     "",
     "quarnel-calc: --decimal-comma and --separator exclude each other"},
    {"RepeatedOption",
     {"--separator", ".", "--separator=.", "1", "2", "3", "4"},
     "",
     2,
     "",
     "quarnel-calc: --separator is given more than once"},
    {"NegativeAfterDoubleDash",
     {"--", "-10", "0.7", "1000", "1500"},
     "",
     1,
     "",
     "EInvalidOp: Invalid floating point operation"},
    {"NegativeWithoutDoubleDash",
     {"-10", "0.7", "1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: unknown option '-10' (write -- before inputs that begin with -)"},
    // Texts outside ASCII and any code page reach the program whole and are
    // quoted as typed.
    {"NonAsciiCurrencySign",
     {"1,5€", "0.7", "1000", "1500"},
     "",
     1,
     "",
     "EConvertError: '1,5€' is not a valid floating point value"},
    {"NonAsciiLetter",
     {"10", "ñ", "1000", "1500"},
     "",
     1,
     "",
     "EConvertError: 'ñ' is not a valid floating point value"},
    {"FullwidthDigits",
     {"１２", "0.7", "1000", "1500"},
     "",
     1,
     "",
     "EConvertError: '１２' is not a valid floating point value"},
    {"MinusSignNotHyphen",
     {"10", "0.7", "1000", "−1500"},
     "",
     1,
     "",
     "EConvertError: '−1500' is not a valid floating point value"},
    {"WrongInputCount", {"10"}, "", 2, "", "quarnel-calc: expected 4 inputs, got 1"},
    {"Help",
     {"--help"},
     "",
     0,
     "Usage: quarnel-calc [OPTIONS] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2",
     ""},
    // A spreadsheet's "CSV UTF-8" starts with a byte-order mark.
    {"BatchSkipsByteOrderMark",
     {"--batch"},
     "\xEF\xBB\xBF"
     "10,0.7,1000,1500\n",
     0,
     "distance,friction,weight1,weight2,ms,kmh,error",
     ""},
    {"Batch",
     {"--batch"},
     "10,0.7,1000,1500\n",
     0,
     "distance,friction,weight1,weight2,ms,kmh,error",
     ""},
    {"Range",
     {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"},
     "",
     0,
     "lowest\t13.48 m/s\t48.53 km/h",
     ""},
    {"RangeNegativeAfterDoubleDash",
     {"--range", "--", "-10..10", "0.7", "1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: distance: low bound '-10' is not positive (with --range every bound must be)"},
    {"RangeLowAboveHigh",
     {"--range", "10", "0.7", "1000", "2000..1500"},
     "",
     2,
     "",
     "quarnel-calc: weight2: low bound '2000' is above high bound '1500'"},
    {"RangeCornerError",
     {"--range", "1E40", "1", "19.62", "1..2"},
     "",
     1,
     "",
     "lowest corner (distance 1E40; friction 1; weight1 19.62; weight2 1): EInvalidOp: Invalid "
     "floating point operation"},
    {"RangeBatch",
     {"--batch", "--range"},
     "10..11,0.7,1000,1500\n",
     0,
     "distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,kmh_high,error",
     ""},
    {"RangeBatchWithRowError",
     {"--range", "--batch"},
     "10..11,0.7,1000,abc\n",
     1,
     "distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,kmh_high,error",
     ""},
};

class QuarnelCalcTest : public testing::TestWithParam<ToolCase> {};

TEST_P(QuarnelCalcTest, WritesResultOrErrorWithExitStatus) {
    const ToolCase &row = GetParam();
    // LC_ALL=C keeps the expected texts independent of the locale of the machine that runs the
    // tests.
    const ToolRun run = runTool({{"LC_ALL", "C"}}, row.args, row.input);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(firstLine(run.out), row.outFirstLine);
    EXPECT_EQ(firstLine(run.err), row.errFirstLine);
}

// The generator puts the row's name into the test's name, as in
// Arguments/QuarnelCalcTest.WritesResultOrErrorWithExitStatus/Batch, so one row can be picked with
// a filter.
INSTANTIATE_TEST_SUITE_P(Arguments, QuarnelCalcTest, testing::ValuesIn(toolCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A usage error is one line and a pointer to the help, not the help itself.
TEST(QuarnelCalcUsageTest, UsageErrorIsOneLineAndAPointerToHelp) {
    const ToolRun run = runTool({{"LC_ALL", "C"}}, {"10"}, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quarnel-calc: expected 4 inputs, got 1\n"
                       "Try 'quarnel-calc --help' for more information.\n");
    EXPECT_EQ(run.out, "");
}

// Where the separator alone made the computation fail, a second line says so.
TEST(QuarnelCalcUsageTest, SeparatorFailureGetsASecondLine) {
    const ToolRun run =
        runTool({{"LC_ALL", "C"}}, {"--separator", ",", "10", "0,7", "1000", "1500"}, "");
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> errLines = lines(run.err);
    // Must stop the test here on a wrong count, because errLines[0] and errLines[1] are read
    // below.
    ASSERT_EQ(errLines.size(), 2u) << run.err;
    EXPECT_EQ(errLines[0], "EConvertError: '9.81' is not a valid floating point value");
    EXPECT_NE(errLines[1].find("--decimal-comma"), std::string::npos) << errLines[1];
    EXPECT_NE(errLines[1].find("Leave out --separator"), std::string::npos) << errLines[1];
}

TEST(QuarnelCalcBatchTest, ByteOrderMarkIsNotPartOfTheFirstField) {
    // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // so "\xBF10" would be one escape. The second row has a distance of 0, which is a result of 0
    // m/s and not an error.
    const ToolRun run = runTool({{"LC_ALL", "C"}}, {"--batch"},
                                "\xEF\xBB\xBF"
                                "10,0.7,1000,1500\n0,0.5,1000,1000\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "distance,friction,weight1,weight2,ms,kmh,error\n"
                       "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n"
                       "0,0.5,1000,1000,0 m/s,0 km/h,\n");
}

// As a spreadsheet writes CSV where the decimal mark is ",".
TEST(QuarnelCalcBatchTest, DecimalCommaRowsAreSeparatedBySemicolons) {
    // The rows end in "\r\n", so the last weight would carry a "\r" if only "\n" were cut off.
    // Second row: sqrt(2 * 9.81 * 0.8 * 12.5 * 900 / 1500) = 10.85 m/s.
    const ToolRun run = runTool({{"LC_ALL", "C"}}, {"--batch", "--decimal-comma"},
                                "\xEF\xBB\xBF"
                                "10;0,7;1000;1500\r\n12,5;0,8;1500;900\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "distance;friction;weight1;weight2;ms;kmh;error\n"
                       "10;0,7;1000;1500;14,35 m/s;51,67 km/h;\n"
                       "12,5;0,8;1500;900;10,85 m/s;39,06 km/h;\n");
}

TEST(QuarnelCalcBatchTest, WritesAllRowsAndFailsWhenOneFails) {
    // The failing row stands last and leaves ms and kmh empty. Its error goes into the row's own
    // last field, which is why standard error must stay empty although the status is 1.
    const ToolRun run = runTool({{"LC_ALL", "C"}}, {"--batch"}, "10,0.7,1000,1500\n0,0,0,0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "distance,friction,weight1,weight2,ms,kmh,error\n"
                       "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n"
                       "0,0,0,0,,,EInvalidOp: Invalid floating point operation\n");
    EXPECT_EQ(run.err, "");
}

// The bounds are what the program prints for the two corner scenarios,
// character for character.
TEST(QuarnelCalcRangeTest, BoundsAreTheCornerScenariosOutput) {
    const ToolRun range =
        runTool({{"LC_ALL", "C"}}, {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"}, "");
    const ToolRun lowest = runTool({{"LC_ALL", "C"}}, {"9.5", "0.65", "1000", "1500"}, "");
    const ToolRun highest = runTool({{"LC_ALL", "C"}}, {"10.5", "0.8", "1000", "1500"}, "");
    EXPECT_EQ(range.status, 0);
    // Each single run's output already ends in a newline, so the pieces join into whole lines. The
    // shares agree with ln(10.5 / 9.5) = 0.100 and ln(0.8 / 0.65) = 0.208, which are 33% and 67%
    // of their sum.
    EXPECT_EQ(range.out, "lowest\t" + lowest.out + "highest\t" + highest.out +
                             "share\tdistance\t33%\nshare\tfriction\t67%\n");
}

// The help's example shows what the program prints for it.
TEST(QuarnelCalcRangeTest, HelpExampleIsTheRealOutput) {
    const ToolRun help = runTool({{"LC_ALL", "C"}}, {"--help"}, "");
    const std::vector<std::string> helpLines = lines(help.out);
    const std::string example = "  $ quarnel-calc --range 9.5..10.5 0.65..0.8 1000 1500";
    const auto at = std::find(helpLines.begin(), helpLines.end(), example);
    // Without this stop, at could be the end iterator, and the reads below would go past the
    // lines.
    ASSERT_NE(at, helpLines.end());

    // These arguments repeat the example line by hand; a change to one must be made in the other.
    const ToolRun run =
        runTool({{"LC_ALL", "C"}}, {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"}, "");
    const std::vector<std::string> outLines = lines(run.out);
    // Counts the help lines left after the example, so that at[1 + i] stays inside helpLines for
    // each line of output.
    ASSERT_LE(outLines.size(), static_cast<std::size_t>(helpLines.end() - at - 1));
    for (std::size_t i = 0; i < outLines.size(); ++i) {
        EXPECT_EQ(at[1 + static_cast<std::ptrdiff_t>(i)], "  " + outLines[i]);
    }
}

// The regional separator decides nothing on the command line: "." computes
// everywhere; --separator gives the window's rule for a symbol.
#ifdef _WIN32
// The user's decimal symbol as the regional settings keep it in the registry,
// put back as it was found.
class RegionalComma {
public:
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    RegionalComma() { EXPECT_TRUE(userSymbol_.set(L",")); }
    EnvironmentChanges environment() const { return {}; }

private:
    ScopedDecimalSymbol userSymbol_;
};
#else
// The comma locale generated for the calc tests.
class RegionalComma {
public:
    EnvironmentChanges environment() const {
        const std::filesystem::path locales = QUARNEL_TEST_LOCALE_DIR;
        // LOCPATH makes glibc look for locales in this directory, and LC_ALL takes precedence over
        // the other locale variables.
        return {{"LOCPATH", locales.string()}, {"LC_ALL", "comma"}};
    }
};
#endif

TEST(QuarnelCalcRegionalTest, CommaSymbolChangesNothingUnlessAsked) {
#ifndef _WIN32
    // Without the comma locale the program would read "." and the test would
    // check nothing.
    const std::filesystem::path generated =
        std::filesystem::path(QUARNEL_TEST_LOCALE_DIR) / "comma" / "LC_NUMERIC";
    ASSERT_TRUE(std::filesystem::exists(generated)) << "localedef did not make " << generated;
#endif
    // Must be made before the runs and live until the last one, since on Windows the symbol is
    // changed only while it exists.
    const RegionalComma comma;
    const std::vector<std::string> inputs = {"10", "0.7", "1000", "1500"};

    const ToolRun regional = runTool(comma.environment(), inputs, "");
    EXPECT_EQ(regional.status, 0);
    EXPECT_EQ(regional.out, "14.35 m/s\t51.67 km/h\n");

    std::vector<std::string> asWindow = {"--separator", ","};
    // The inputs keep their points, so "0.7" cannot be read with "," either. The error expected
    // below still names 9.81, which also fixes the conversion that fails first.
    asWindow.insert(asWindow.end(), inputs.begin(), inputs.end());
    const ToolRun withComma = runTool(comma.environment(), asWindow, "");
    EXPECT_EQ(withComma.status, 1);
    EXPECT_EQ(firstLine(withComma.err),
              "EConvertError: '9.81' is not a valid floating point value");
}

#ifdef _WIN32
// Started from a command prompt, a message outside the console's code page
// shows whole (the run-time would hand the console one byte at a time), and the
// console keeps the code page the user gave it.
TEST(QuarnelCalcConsoleTest, ShowsTheMessageWholeAndKeepsTheCodePage) {
    const ConsoleRun run = runToolInConsole({"10", "0.7", "1000", "1,5\u20AC"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.firstLine, L"EConvertError: '1,5\u20AC' is not a valid floating point value");
    EXPECT_EQ(run.codePageAfter, run.codePageBefore);
}
#endif

} // namespace

namespace {

// --batch FILE reads the file's rows, as standard input's would be read.
TEST(QuarnelCalcBatchTest, RowsFromAFileAreThoseOfStandardInput) {
    // += appends to the file name itself; /= would turn ".csv" into an entry below that path.
    const std::filesystem::path file = uniqueScratchPath("quarnel-rows") += ".csv";
    const std::string rows = "10,0.7,1000,1500\n0,0.5,1000,1000\n";
    // The temporary stream is closed at the end of this statement, so the rows are on disk before
    // the program starts. Binary mode keeps "\n" as it is on Windows, so both runs get the same
    // bytes.
    std::ofstream(file, std::ios::binary) << rows;
    const ToolRun fromFile = runTool({{"LC_ALL", "C"}}, {"--batch", file.string()}, "");
    const ToolRun fromInput = runTool({{"LC_ALL", "C"}}, {"--batch"}, rows);
    std::filesystem::remove(file);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromInput.out);
    // Equality of the two runs alone would also hold if both were wrong in the same way, so the
    // text is fixed too.
    EXPECT_EQ(fromFile.out, "distance,friction,weight1,weight2,ms,kmh,error\n"
                            "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n"
                            "0,0.5,1000,1000,0 m/s,0 km/h,\n");
}

} // namespace
