// Output that cannot be written, and inputs that are no rows, as a shell
// hands them to quarnel-calc: a full or closed standard output or error, a
// folder, a closed descriptor or /dev/zero as standard input (under a 2 GB
// address-space limit: a reader that grew without bound would fail there).
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32

namespace {

struct StreamCase {
    const char *name;
    const char *redirections; // applied by sh to quarnel-calc alone
    std::vector<std::string> args;
    int status;
    std::string out; // standard output, whole
    std::string err; // standard error, whole
};

void PrintTo(const StreamCase &row, std::ostream *out) {
    *out << row.name;
}

const std::string usageHint = "Try 'quarnel-calc --help' for more information.\n";
const std::string devZeroRefusal =
    "quarnel-calc: the rows of --batch hold a NUL byte (byte 0): they are no text, or UTF-16 "
    "without its byte-order mark. Save them as UTF-8 (in PowerShell: Out-File -Encoding utf8), "
    "or as UTF-16 with its byte-order mark.\n";

const StreamCase streamCases[] = {
    {"FullOutput",
     ">/dev/full",
     {"10", "0.7", "1000", "1500"},
     4,
     "",
     "quarnel-calc: cannot write to standard output: No space left on device\n"},
    {"ClosedOutput",
     ">&-",
     {"10", "0.7", "1000", "1500"},
     4,
     "",
     "quarnel-calc: cannot write to standard output: it is closed\n"},
    {"FullErrors",
     "2>/dev/full",
     {"abc", "0.7", "1000", "1500"},
     1,
     "quarnel-calc: cannot write to standard error: No space left on device\n",
     ""},
    {"ClosedErrors",
     "2>&-",
     {"abc", "0.7", "1000", "1500"},
     1,
     "quarnel-calc: cannot write to standard error: it is closed\n",
     ""},
    // Nothing lost, nothing said: a closed stream that was not needed.
    {"ClosedErrorsUnused", "2>&-", {"10", "0.7", "1000", "1500"}, 0, "14.35 m/s\t51.67 km/h\n", ""},
    {"ClosedInputUnused", "<&-", {"10", "0.7", "1000", "1500"}, 0, "14.35 m/s\t51.67 km/h\n", ""},
    // A usage error keeps its status when its message is lost.
    {"UsageErrorIntoFullErrors",
     "2>/dev/full",
     {"--nonsense"},
     2,
     "quarnel-calc: cannot write to standard error: No space left on device\n",
     ""},
    {"BatchFromAFolder",
     "</",
     {"--batch"},
     2,
     "",
     "quarnel-calc: --batch reads its rows from standard input, which is a folder\n" + usageHint},
    {"BatchFromClosedInput",
     "<&-",
     {"--batch"},
     2,
     "",
     "quarnel-calc: --batch reads its rows from standard input, which is closed\n" + usageHint},
    // No text from its first byte: refused, nothing written, and nothing more read.
    {"BatchFromDevZero", "</dev/zero", {"--batch"}, 2, "", devZeroRefusal},
    {"RangeBatchFromDevZero", "</dev/zero", {"--range", "--batch"}, 2, "", devZeroRefusal},
    {"ValidateIntoFullOutput",
     ">/dev/full",
     {"--validate"},
     4,
     "",
     "quarnel-calc: cannot write to standard output: No space left on device\n"},
};

class StandardStreamsTest : public testing::TestWithParam<StreamCase> {};

// The address-space limit, except in the sanitizers' build, whose shadow
// memory alone is a reservation of terabytes (the limit is tested in the
// ordinary build).
#ifdef __SANITIZE_ADDRESS__
constexpr const char *addressSpaceLimit = "";
#else
constexpr const char *addressSpaceLimit = "ulimit -v 2000000 && ";
#endif

TEST_P(StandardStreamsTest, SaysWhatWasLost) {
    const StreamCase &row = GetParam();
    const std::string script =
        std::string(addressSpaceLimit) + "exec \"$@\" " + std::string(row.redirections);
    const ToolRun run = runToolThrough({"sh", "-c", script, "sh"},
                                       {{"LC_ALL", "C"}, {"LANGUAGE", ""}}, row.args, "");
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Redirections, StandardStreamsTest, testing::ValuesIn(streamCases),
                         [](const auto &info) { return std::string(info.param.name); });

// In Spanish, through the catalogue.
TEST(StandardStreamsSpanishTest, ClosedOutputInSpanish) {
    const ToolRun run = runToolThrough(
        {"sh", "-c", "exec \"$@\" >&-", "sh"},
        {{"LOCPATH", QUARNEL_TEST_LOCALE_DIR}, {"LANG", "es_ES.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}},
        {"10", "0.7", "1000", "1500"}, "");
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, "quarnel-calc: no se puede escribir en la salida estándar: está cerrada\n");
}

} // namespace

#endif
