// quarnel-report draws only what quarnel-calc hands it: a document that is
// damaged, of another version or of the wrong shape is refused with a
// message and exit status 2, and nothing is written.
#include "ShellWord.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing output reads the same as an
// empty one.
std::string readAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the built quarnel-report with the text on its standard input.
ToolRun runReportProgram(const std::string &input, const std::string &arguments = "") {
    // The document goes through a file because std::system offers no way to write to the child's
    // standard input. The folder is its own, so these files never land in the folder a test
    // inspects for output.
    const fs::path folder = uniqueScratchPath("quarnel-report-input");
    fs::create_directories(folder);
    std::ofstream(folder / "in", std::ios::binary) << input;
    // Paths are quoted as shell words, but the arguments are pasted in as they come: they must
    // begin with a blank and be quoted already where the shell needs it.
    const std::string command = "env LC_ALL=C " + shellWord(QUARNEL_REPORT_PATH) + arguments +
                                " <" + shellWord((folder / "in").string()) + " >" +
                                shellWord((folder / "out").string()) + " 2>" +
                                shellWord((folder / "err").string());
    const int waited = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not the exit code. An abnormal end becomes -1, which no
    // expected status equals.
    run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    run.out = readAll(folder / "out");
    run.err = readAll(folder / "err");
    fs::remove_all(folder);
    return run;
}

struct DocumentCase {
    const char *name;
    const char *document; // %F: the page's path
    // Without the program's name in front and the line end, which the test adds; null where only
    // the beginning of the message is compared.
    const char *message;
};

void PrintTo(const DocumentCase &row, std::ostream *out) {
    *out << row.name;
}

// Bytes are counted from 1, and a text that ends too soon is damaged one past its end: CutShort
// has 58 bytes, so byte 59. NewerVersion also has an empty report, yet the version is what must be
// named, so it has to be checked before the facts.
const DocumentCase documentCases[] = {
    {"Nothing", "", "the page's facts handed over are damaged at byte 1"},
    {"NotJson", "quarnel-calc --report %F -- 10 0.7 1000 1500",
     "the page's facts handed over are damaged at byte 1"},
    {"CutShort", R"({"format":"quarnel-page","formatVersion":1,"page":"report")",
     "the page's facts handed over are damaged at byte 59"},
    {"ACaseFile", R"({"format":"quarnel-case","formatVersion":1})",
     "the page's facts handed over are not a Quarnel page document"},
    {"NewerVersion",
     R"({"format":"quarnel-page","formatVersion":2,"page":"report","file":"%F","report":{},"validation":null})",
     "the page's facts handed over are of version 2; this program reads version 1"},
    {"NoFacts",
     R"({"format":"quarnel-page","formatVersion":1,"page":"report","file":"%F","report":{},"validation":null})",
     "the page's facts handed over lack the key \"report.typed\""},
    {"NoStatement",
     R"({"format":"quarnel-page","formatVersion":1,"page":"validation","file":"%F","report":null,"validation":null})",
     "in the page's facts handed over the key \"validation\" holds a value of the wrong kind"},
    {"DamagedStatement",
     R"({"format":"quarnel-page","formatVersion":1,"page":"validation","file":"%F","report":null,"validation":"x"})",
     nullptr},
};

class HandoffTest : public testing::TestWithParam<DocumentCase> {};

TEST_P(HandoffTest, RefusedWithItsReasonAndNothingWritten) {
    const DocumentCase &row = GetParam();
    const fs::path folder = uniqueScratchPath("quarnel-report-refused");
    fs::create_directories(folder);
    const fs::path page = folder / "informe.pdf";
    std::string document = row.document;
    // Only the first %F is replaced, which is enough as no row has more than one.
    if (const auto at = document.find("%F"); at != std::string::npos)
        document.replace(at, 2, page.string());
    const ToolRun run = runReportProgram(document);
    // Must be read before the folder goes. The folder was made for the page alone, so anything in
    // it was written by the program.
    const bool empty = fs::is_empty(folder);
    fs::remove_all(folder);

    EXPECT_EQ(run.status, 2) << run.err;
    // The rfind at position 0 tests for a beginning, leaving the rest of that message free.
    if (row.message)
        EXPECT_EQ(run.err, std::string("quarnel-report: ") + row.message + "\n");
    else
        EXPECT_EQ(
            run.err.rfind("quarnel-report: the validation statement handed over is not one", 0), 0u)
            << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(empty) << "something was written";
}

INSTANTIATE_TEST_SUITE_P(Documents, HandoffTest, testing::ValuesIn(documentCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HandoffArgumentsTest, TheProgramTakesNoArguments) {
    // With an empty document the program would report damage at byte 1, so the message expected
    // here also shows that arguments are refused before the input is judged.
    const ToolRun run = runReportProgram("", " --report informe.pdf 10 0.7 1000 1500");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quarnel-report: quarnel-report takes no arguments: it draws the page "
                       "that quarnel-calc --report hands it on standard input\n");
}

} // namespace
#endif
