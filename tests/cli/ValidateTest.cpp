// quarnel-calc --validate, run as a user runs it, against the committed table
// of known answers (cli/validation/cases.tsv, written by make_cases.py).
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

std::string fileContents(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The cases of a table: separator, four inputs, expected (the note left off).
std::vector<std::string> tableCases(const std::string &table) {
    std::vector<std::string> cases;
    for (const std::string &line : lines(table)) {
        if (line.empty() || line[0] == '#')
            continue;
        cases.push_back(line.substr(0, line.rfind('\t')));
    }
    return cases;
}

// The case lines of --validate's output, without their verdict and obtained text.
struct CaseLines {
    std::vector<std::string> verdicts;
    std::vector<std::string> cases;
    std::vector<std::string> obtained;
};

CaseLines caseLines(const std::string &out) {
    CaseLines result;
    for (const std::string &line : lines(out)) {
        const std::size_t verdictEnd = line.find('\t');
        const std::string verdict = line.substr(0, verdictEnd);
        if (verdict != "ok" && verdict != "FAIL")
            continue;
        const std::size_t obtainedStart = line.rfind('\t');
        result.verdicts.push_back(verdict);
        result.cases.push_back(line.substr(verdictEnd + 1, obtainedStart - verdictEnd - 1));
        result.obtained.push_back(line.substr(obtainedStart + 1));
    }
    return result;
}

std::string lastLine(const std::string &out) {
    const auto all = lines(out);
    return all.empty() ? "" : all.back();
}

TEST(ValidateTest, EveryCommittedCasePassesHere) {
    const std::string table = fileContents(QUARNEL_CASES_TABLE);
    const std::vector<std::string> expected = tableCases(table);
    ASSERT_GE(expected.size(), 40u);

    const ToolRun run = runTool({}, {"--validate"}, "");

    const CaseLines got = caseLines(run.out);
    EXPECT_EQ(got.cases, expected); // the table compiled in is the committed one
    for (std::size_t i = 0; i < got.cases.size(); ++i) {
        EXPECT_EQ(got.verdicts[i], "ok") << got.cases[i];
        // The obtained text is the expected one, the line's second-last field
        // (a Monte Carlo's figures within their tolerances: see below).
        if (got.cases[i].rfind("uncertainty\t", 0) != 0 || got.obtained[i].starts_with("sha256")) {
            EXPECT_EQ(got.obtained[i], got.cases[i].substr(got.cases[i].rfind('\t') + 1));
        }
    }
    EXPECT_EQ(lastLine(run.out), std::to_string(expected.size()) + " passed, 0 failed");
    // From the build folder there is no list of hashes: the cases alone decide.
    EXPECT_NE(run.out.find("\ninstallation\tnot checked\t"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
}

TEST(ValidateTest, IdentityLinesComeFirst) {
    const ToolRun run = runTool({}, {"--validate"}, "");
    const auto all = lines(run.out);
    ASSERT_GE(all.size(), 8u);
    const char *keys[] = {
        "program\tquarnel-calc ", "revision\t", "compiler\t", "qt\t", "system\t", "processor\t",
        "cases\tbuilt-in\t",      "hashes\t"};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(all[i].rfind(keys[i], 0), 0u) << all[i];
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_GT(all[i].size(), std::string(keys[i]).size()) << "empty: " << all[i];
}

TEST(ValidateTest, AWrongExpectedTextFailsOnItsLineOnly) {
    std::string table = fileContents(QUARNEL_CASES_TABLE);
    const std::string right = "\t14.35 m/s 51.67 km/h\tworked example\n";
    const std::size_t at = table.find(right);
    ASSERT_NE(at, std::string::npos);
    table.replace(at, right.size(), "\t14.36 m/s 51.67 km/h\tworked example\n");
    const auto fixture = uniqueScratchPath("quarnel-cases");
    std::ofstream(fixture, std::ios::binary) << table;

    const ToolRun run = runTool({}, {"--validate", "--cases", fixture.string()}, "");
    std::filesystem::remove(fixture);

    const CaseLines got = caseLines(run.out);
    ASSERT_FALSE(got.verdicts.empty()) << run.out << run.err;
    EXPECT_EQ(got.verdicts[0], "FAIL");
    EXPECT_EQ(got.cases[0], ".\t10\t0.7\t1000\t1500\t14.36 m/s 51.67 km/h");
    EXPECT_EQ(got.obtained[0], "14.35 m/s 51.67 km/h");
    for (std::size_t i = 1; i < got.verdicts.size(); ++i)
        EXPECT_EQ(got.verdicts[i], "ok") << got.cases[i];
    EXPECT_EQ(lastLine(run.out), std::to_string(got.verdicts.size() - 1) + " passed, 1 failed");
    EXPECT_NE(run.out.find("\ncases\t" + fixture.string() + "\t"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 3) << "a case failed: validation failed";
}

struct UsageCase {
    const char *name;
    std::vector<std::string> args;
    std::string message; // the first line of standard error
};

void PrintTo(const UsageCase &row, std::ostream *out) {
    *out << row.name;
}

const UsageCase usageCases[] = {
    {"WithInputs",
     {"--validate", "10", "0.7", "1000", "1500"},
     "quarnel-calc: --validate takes no inputs and no other option than --report, --cases and --format"},
    {"WithBatch",
     {"--validate", "--batch"},
     "quarnel-calc: --validate takes no inputs and no other option than --report, --cases and --format"},
    {"CasesWithoutValidate",
     {"--cases", "x.tsv", "10", "0.7", "1000", "1500"},
     "quarnel-calc: --cases goes with --validate"},
    {"CasesWithoutFile", {"--validate", "--cases"}, "quarnel-calc: --cases needs a file name"},
    {"MissingTable",
     {"--validate", "--cases", "no-such-table.tsv"},
     "quarnel-calc: cannot read the cases 'no-such-table.tsv'"},
    {"TableIsAFolder",
     {"--validate", "--cases", "."},
     "quarnel-calc: the cases '.' are not a regular file (a folder, a device or a pipe)"},
#ifndef _WIN32
    {"TableIsADevice",
     {"--validate", "--cases", "/dev/zero"},
     "quarnel-calc: the cases '/dev/zero' are not a regular file (a folder, a device or a pipe)"},
#endif
};

class ValidateUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(ValidateUsageTest, ExitsWithTwo) {
    const ToolRun run = runTool({}, GetParam().args, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().message);
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ValidateUsageTest, testing::ValuesIn(usageCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ValidateTest, ATableThatIsNoTableIsAUsageError) {
    const auto fixture = uniqueScratchPath("quarnel-cases");
    std::ofstream(fixture, std::ios::binary) << ".\t10\t0.7\t1000\n";
    const ToolRun run = runTool({}, {"--validate", "--cases", fixture.string()}, "");
    std::filesystem::remove(fixture);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "quarnel-calc: the cases '" + fixture.string() +
                  "': line 1: 7 tab-separated fields expected, found 4");
}

// A table of exactly the largest size taken runs; one byte more is refused
// before it is read.
TEST(ValidateTest, ATableOfAtMostOneMebibyte) {
    const std::string oneCase = ".\t10\t0.7\t1000\t1500\t14.35 m/s 51.67 km/h\tworked example\n";
    for (const std::size_t size : {std::size_t(1) << 20, (std::size_t(1) << 20) + 1}) {
        const auto fixture = uniqueScratchPath("quarnel-cases");
        // A comment line fills the table to its size.
        const std::string table =
            oneCase + "#" + std::string(size - oneCase.size() - 2, '-') + "\n";
        ASSERT_EQ(table.size(), size);
        std::ofstream(fixture, std::ios::binary) << table;
        const ToolRun run = runTool({}, {"--validate", "--cases", fixture.string()}, "");
        std::filesystem::remove(fixture);
        if (size == std::size_t(1) << 20) {
            EXPECT_NE(run.out.find("\n1 passed, 0 failed\n"), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "quarnel-calc: the cases '" +
                                                                 fixture.string() +
                                                                 "' are larger than 1048576 bytes");
            EXPECT_EQ(run.out, "");
        }
    }
}

} // namespace

namespace {

// The verdict of the one --uncertainty case of a table holding only it.
std::string uncertaintyVerdict(const std::string &inputs, const std::string &expected) {
    const auto fixture = uniqueScratchPath("quarnel-cases");
    std::ofstream(fixture, std::ios::binary)
        << "uncertainty\t.\t" << inputs << "\t" << expected << "\ta test\n";
    const ToolRun run = runTool({}, {"--validate", "--cases", fixture.string()}, "");
    std::filesystem::remove(fixture);
    const CaseLines got = caseLines(run.out);
    return got.verdicts.size() == 1 ? got.verdicts[0] : "no case line: " + run.out + run.err;
}

} // namespace

// A closed-form case passes within its tolerances (0.05 km/h an end, 0.005 of
// P) and fails beyond them; a digest only when it is the same. The figures
// are those of make_cases.py for a rectangular friction (45.96, 51.53 km/h and
// P = 0.2969, also worked out by hand: v = 3.6 sqrt(294.3 mu)).
TEST(ValidateTest, UncertaintyCasesPassWithinTheirTolerancesOnly) {
    const std::string inputs = "12\t0.55..0.70\t1200\t1500";
    const struct {
        const char *expected;
        const char *verdict;
    } cases[] = {
        {"interval 45.96 51.53 km/h; P(v > 50 km/h) 0.2969", "ok"},
        {"interval 46.00 51.53 km/h; P(v > 50 km/h) 0.2969", "ok"},   // 0.04 off
        {"interval 46.03 51.53 km/h; P(v > 50 km/h) 0.2969", "FAIL"}, // 0.07 off
        {"interval 45.96 51.45 km/h; P(v > 50 km/h) 0.2969", "FAIL"},
        {"interval 45.96 51.53 km/h; P(v > 50 km/h) 0.2939", "ok"},   // 0.003 off
        {"interval 45.96 51.53 km/h; P(v > 50 km/h) 0.3069", "FAIL"}, // 0.01 off
        {"interval 45.96 51.53 km/h; P(v > 51 km/h) 0.2969", "FAIL"}, // another limit
        {"sha256 0000000000000000000000000000000000000000000000000000000000000000", "FAIL"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(uncertaintyVerdict(inputs, c.expected), c.verdict) << c.expected;
}
