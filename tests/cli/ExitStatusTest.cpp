// Every way quarnel-calc ends, with the status a script reads from it:
// 0 done, 1 a computation or row error, 2 usage, 3 validation failed, 4 output
// not written. The statuses are those of the help and the manual page; each
// row runs the program and names the path it ends by.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of its own for a row's files; "@" in an argument stands for it.
class Scratch {
public:
    // The folder must exist before the streams open, because std::ofstream does not create missing
    // folders and reports a failed open only through its state. Each stream is a temporary, closed
    // at the end of its statement, so the files are complete before the program starts.
    Scratch()
        : folder_(uniqueScratchPath("quarnel-exit")) {
        fs::create_directories(folder_);
        // A table whose one case expects a wrong text: the validation fails.
        std::ofstream(folder_ / "wrong.tsv", std::ios::binary)
            << ".\t10\t0.7\t1000\t1500\t14.36 m/s 51.67 km/h\ta wrong expected text\n";
        std::ofstream(folder_ / "rows.csv", std::ios::binary) << "10,0.7,1000,1500\n";
        std::ofstream(folder_ / "bad-rows.csv", std::ios::binary) << "10,0.7,1000,abc\n";
        std::ofstream(folder_ / "right.tsv", std::ios::binary)
            << ".\t10\t0.7\t1000\t1500\t14.35 m/s 51.67 km/h\tthe worked example\n";
    }
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor; a leftover folder does not fail the test.
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Replaces the first "@" only, which is enough for the table, where no argument holds two. A
    // bare "@" becomes the folder itself, as BatchFromFolder needs, and an argument without one is
    // returned unchanged.
    std::string resolve(const std::string &arg) const {
        const auto at = arg.find('@');
        return at == std::string::npos ? arg
                                       : arg.substr(0, at) + folder_.string() + arg.substr(at + 1);
    }

private:
    fs::path folder_;
};

// The input is what the program gets on standard input; rows that read none leave it empty.
struct ExitCase {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    int status;
    const char *redirection = ""; // applied by sh (POSIX only)
};

void PrintTo(const ExitCase &row, std::ostream *out) {
    *out << row.name;
}

// Paths under "@/no/" fail to be written because that folder is never created. When two outcomes
// meet, lost standard output wins over a failed validation or a failed row:
// ValidationIntoFullOutput ends with 4, not 3, and BatchRowsIntoFullOutput with 4, not 1. Lost
// standard error gives 4 only when nothing else failed, as in WarningIntoFullErrors. One bad row
// is enough for status 1 even if the rows before it were computed.
const ExitCase exitCases[] = {
    // 0: done
    {"Computed", {"10", "0.7", "1000", "1500"}, "", 0},
    {"ComputedAsJson", {"--format", "json", "10", "0.7", "1000", "1500"}, "", 0},
    {"Range", {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"}, "", 0},
    {"UncertaintyFixedTrials",
     {"--uncertainty", "--trials", "2000", "10", "normal:0.7:0.03", "1000", "1500"},
     "",
     0},
    {"Batch", {"--batch"}, "10,0.7,1000,1500\n", 0},
    {"BatchFromFile", {"--batch", "@/rows.csv"}, "", 0},
    {"BatchFromDash", {"--batch", "-"}, "10,0.7,1000,1500\n", 0},
    {"Help", {"--help"}, "", 0},
    {"Version", {"--version"}, "", 0},
    {"ValidateCasesPass", {"--validate", "--cases", "@/right.tsv"}, "", 0},
    {"Report", {"--report", "@/informe.pdf", "10", "0.7", "1000", "1500"}, "", 0},
    {"SaveCase", {"--save", "@/caso.quarnel", "10", "0.7", "1000", "1500"}, "", 0},
    // 1: a computation or row error
    {"ConvertError", {"abc", "0.7", "1000", "1500"}, "", 1},
    {"InvalidOperation", {"0", "0", "0", "0"}, "", 1},
    {"RangeCornerError", {"--range", "1E40", "1", "19.62", "1..2"}, "", 1},
    {"BatchRowError", {"--batch"}, "10,0.7,1000,1500\n0,0,0,0\n", 1},
    {"BatchFileRowError", {"--batch", "@/bad-rows.csv"}, "", 1},
    {"SeparatorFailsOnConstant", {"--separator", ",", "10", "0,7", "1000", "1500"}, "", 1},
    {"ReportComputationError", {"--report", "@/informe.pdf", "1E40", "1", "19.62", "1..2"}, "", 1},
    // 2: usage
    {"NoInputs", {}, "", 2},
    {"UnknownOption", {"--verbose", "10", "0.7", "1000", "1500"}, "", 2},
    {"RepeatedOption", {"--range", "--range", "10", "0.7", "1000", "1500"}, "", 2},
    {"FormatUnknown", {"--format", "xml", "10", "0.7", "1000", "1500"}, "", 2},
    {"RangeBoundNotPositive", {"--range", "--", "-10..10", "0.7", "1000", "1500"}, "", 2},
    {"UncertaintyBadForm", {"--uncertainty", "gauss:10:1", "0.7", "1000", "1500"}, "", 2},
    {"ReportBoundNotPositive", {"--report", "@/informe.pdf", "0", "0.7", "1000", "1500"}, "", 2},
    {"ValidateCasesUnreadable", {"--validate", "--cases", "@/none.tsv"}, "", 2},
    {"OpenUnreadable", {"--open", "@/none.quarnel"}, "", 2},
    {"BatchFromMissingFile", {"--batch", "@/none.csv"}, "", 2},
    {"BatchFromFolder", {"--batch", "@"}, "", 2},
    {"SaveWithBatch", {"--save", "@/b.quarnel", "--batch"}, "10,0.7,1000,1500\n", 2},
    // 3: validation failed
    {"ValidateCaseFails", {"--validate", "--cases", "@/wrong.tsv"}, "", 3},
    {"ValidateCaseFailsAsJson",
     {"--validate", "--format", "json", "--cases", "@/wrong.tsv"},
     "",
     3},
    {"ValidatePageOfAFailedCase",
     {"--validate", "--cases", "@/wrong.tsv", "--report", "@/validacion.pdf"},
     "",
     3},
    // 4: output not written
    {"ReportNotWritten", {"--report", "@/no/informe.pdf", "10", "0.7", "1000", "1500"}, "", 4},
    {"ValidationPageNotWritten", {"--validate", "--report", "@/no/validacion.pdf"}, "", 4},
    {"CaseFileNotWritten", {"--save", "@/no/caso.quarnel", "10", "0.7", "1000", "1500"}, "", 4},
#ifndef _WIN32
    {"StandardOutputFull", {"10", "0.7", "1000", "1500"}, "", 4, ">/dev/full"},
    {"StandardOutputClosed", {"--format", "csv", "10", "0.7", "1000", "1500"}, "", 4, ">&-"},
    {"ValidationIntoFullOutput", {"--validate", "--cases", "@/wrong.tsv"}, "", 4, ">/dev/full"},
    {"BatchRowsIntoFullOutput", {"--batch"}, "0,0,0,0\n", 4, ">/dev/full"},
    // A usage error keeps its status: nothing was computed.
    {"UsageErrorIntoFullErrors", {"--verbose"}, "", 2, "2>/dev/full"},
    // Only standard error lost: the failure's own status says more.
    {"ComputationErrorIntoFullErrors", {"abc", "0.7", "1000", "1500"}, "", 1, "2>/dev/full"},
    {"WarningIntoFullErrors", {"14.2", "0.62", "1320", "250"}, "", 4, "2>/dev/full"},
#endif
};

class ExitStatusTest : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitStatusTest, IsTheOneForItsOutcome) {
    const ExitCase &row = GetParam();
    // Each row gets a fresh folder, so a file written by one row cannot change the outcome of
    // another, and rows can run alone or in any order.
    const Scratch scratch;
    std::vector<std::string> args;
    for (const std::string &arg : row.args)
        args.push_back(scratch.resolve(arg));
    // LC_ALL overrides the other locale variables, so the locale of the machine running the tests
    // does not decide how the program reads numbers or words its messages.
    const EnvironmentChanges environment = {{"LC_ALL", "C"}, {"LANGUAGE", ""}};
#ifndef _WIN32
    // The shell runs, for example, exec "$@" >/dev/full. The last "sh" fills $0, so the words
    // after it start at $1 and "$@" passes each one on whole, even if it is empty or holds blanks.
    // With exec the program takes the shell's place, so the status is the program's own.
    const ToolRun run =
        runToolThrough({"sh", "-c", std::string("exec \"$@\" ") + row.redirection, "sh"},
                       environment, args, row.input);
#else
    // No shell is involved here, so a redirection would be ignored; the rows that set one are
    // compiled only for the other platforms.
    const ToolRun run = runTool(environment, args, row.input);
#endif
    EXPECT_EQ(run.status, row.status) << run.err;
}

// The row's name becomes part of the test's name, so it has to be unique in the table and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Outcomes, ExitStatusTest, testing::ValuesIn(exitCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
