// Runs the built quarnel-calc and checks what it writes and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string quoted(const std::string &arg) {
    std::string text = "'";
    for (const char c : arg) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

std::string readFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ToolRun runTool(const std::string &environment, const std::vector<std::string> &args,
                const std::string &input) {
    const auto folder = std::filesystem::path(testing::TempDir());
    const auto stem = std::string(testing::UnitTest::GetInstance()->current_test_info()->name());
    const auto inPath = folder / ("quarnel-calc-in-" + std::to_string(getpid()));
    const auto errPath = folder / ("quarnel-calc-err-" + std::to_string(getpid()));
    std::ofstream(inPath, std::ios::binary) << input;

    std::string command = environment + " " + quoted(QUARNEL_CALC_PATH);
    for (const auto &arg : args) {
        command += " " + quoted(arg);
    }
    command += " <" + quoted(inPath) + " 2>" + quoted(errPath);

    ToolRun run;
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command << " for " << stem;
        return run;
    }
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, count);
    }
    const int waited = pclose(pipe);
    run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    run.err = readFile(errPath);
    std::filesystem::remove(inPath);
    std::filesystem::remove(errPath);
    return run;
}

std::string firstLine(const std::string &text) {
    return text.substr(0, text.find('\n'));
}

struct ToolCase {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string outFirstLine;
    std::string errFirstLine;
};

void PrintTo(const ToolCase &row, std::ostream *out) {
    *out << row.name;
}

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
    {"WrongInputCount", {"10"}, "", 2, "", "quarnel-calc: expected 4 inputs, got 1"},
    {"Help",
     {"--help"},
     "",
     0,
     "Usage: quarnel-calc [--separator C] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2",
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
    const ToolRun run = runTool("LC_ALL=C", row.args, row.input);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(firstLine(run.out), row.outFirstLine);
    EXPECT_EQ(firstLine(run.err), row.errFirstLine);
}

INSTANTIATE_TEST_SUITE_P(Arguments, QuarnelCalcTest, testing::ValuesIn(toolCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(QuarnelCalcBatchTest, WritesAllRowsAndFailsWhenOneFails) {
    const ToolRun run = runTool("LC_ALL=C", {"--batch"}, "10,0.7,1000,1500\n0,0,0,0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "distance,friction,weight1,weight2,ms,kmh,error\n"
                       "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n"
                       "0,0,0,0,,,EInvalidOp: Invalid floating point operation\n");
    EXPECT_EQ(run.err, "");
}

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// The bounds are what the program prints for the two corner scenarios,
// character for character.
TEST(QuarnelCalcRangeTest, BoundsAreTheCornerScenariosOutput) {
    const ToolRun range =
        runTool("LC_ALL=C", {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"}, "");
    const ToolRun lowest = runTool("LC_ALL=C", {"9.5", "0.65", "1000", "1500"}, "");
    const ToolRun highest = runTool("LC_ALL=C", {"10.5", "0.8", "1000", "1500"}, "");
    EXPECT_EQ(range.status, 0);
    EXPECT_EQ(range.out, "lowest\t" + lowest.out + "highest\t" + highest.out +
                             "share\tdistance\t33%\nshare\tfriction\t67%\n");
}

// The help's example shows what the program prints for it.
TEST(QuarnelCalcRangeTest, HelpExampleIsTheRealOutput) {
    const ToolRun help = runTool("LC_ALL=C", {"--help"}, "");
    const std::vector<std::string> helpLines = lines(help.out);
    const std::string example = "  $ quarnel-calc --range 9.5..10.5 0.65..0.8 1000 1500";
    const auto at = std::find(helpLines.begin(), helpLines.end(), example);
    ASSERT_NE(at, helpLines.end());

    const ToolRun run =
        runTool("LC_ALL=C", {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"}, "");
    const std::vector<std::string> outLines = lines(run.out);
    ASSERT_LE(outLines.size(), static_cast<std::size_t>(helpLines.end() - at - 1));
    for (std::size_t i = 0; i < outLines.size(); ++i) {
        EXPECT_EQ(at[1 + static_cast<std::ptrdiff_t>(i)], "  " + outLines[i]);
    }
}

// The comma locale generated for the calc tests: the regional separator decides
// unless --separator overrides it.
TEST(QuarnelCalcRegionalTest, CommaLocaleFailsOnConstantUnlessOverridden) {
    const std::filesystem::path locales = QUARNEL_TEST_LOCALE_DIR;
    if (!std::filesystem::exists(locales / "comma" / "LC_NUMERIC")) {
        GTEST_SKIP() << "localedef could not generate the comma locale";
    }
    const std::string environment = "LOCPATH=" + quoted(locales.string()) + " LC_ALL=comma";
    const std::vector<std::string> inputs = {"10", "0.7", "1000", "1500"};

    const ToolRun regional = runTool(environment, inputs, "");
    EXPECT_EQ(regional.status, 1);
    EXPECT_EQ(regional.err, "EConvertError: '9.81' is not a valid floating point value\n");

    std::vector<std::string> overridden = {"--separator", "."};
    overridden.insert(overridden.end(), inputs.begin(), inputs.end());
    const ToolRun withPoint = runTool(environment, overridden, "");
    EXPECT_EQ(withPoint.status, 0);
    EXPECT_EQ(withPoint.out, "14.35 m/s\t51.67 km/h\n");
}

} // namespace
