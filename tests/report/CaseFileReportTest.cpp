// quarnel-calc --open CASE --report PAGE.pdf: the page of a case file is the
// page of the command line it stands for, and it names the file, its SHA-256
// and the command that opens it again.
#include "PageReading.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The page's text before the command that makes it again, which alone may
// differ (the date and time of writing cut out).
std::string findings(std::string text) {
    const std::size_t generated = text.find("Generado el ");
    if (generated != std::string::npos)
        text.erase(generated, text.find(')', generated) + 1 - generated);
    return text.substr(0, text.find("Para obtener de nuevo este informe"));
}

TEST(CaseFileReport, IsThePageOfTheCommandAndNamesTheFile) {
    if (!commandOutput("pdftotext -v 2>&1"))
        GTEST_SKIP() << "poppler-utils missing";
    const fs::path folder = uniqueScratchPath("quarnel-case-page");
    fs::create_directories(folder);
    const fs::path caseFile = folder / "AT-0042.quarnel";
    std::ofstream(caseFile, std::ios::binary)
        << R"({"format": "quarnel-case", "formatVersion": 1, "program": "a test",)"
           R"( "decimalMark": ",", "inputs": {"distance": "14,2", "friction": "0,55..0,70",)"
           R"( "weight1": "1320", "weight2": "1250"}, "range": true,)"
           R"( "case": {"caseNumber": "AT-2026/0042", "place": "N-340"}})";
    const ToolRun opened = runTool(
        {}, {"--open", caseFile.string(), "--report", (folder / "opened.pdf").string()}, "");
    const ToolRun direct = runTool(
        {},
        {"--decimal-comma", "--range", "--case", "AT-2026/0042", "--place", "N-340", "--report",
         (folder / "direct.pdf").string(), "--", "14,2", "0,55..0,70", "1320", "1250"},
        "");
    ASSERT_EQ(opened.status, 0) << opened.err;
    ASSERT_EQ(direct.status, 0) << direct.err;
    const std::string openedText = pageText(folder / "opened.pdf");
    EXPECT_EQ(findings(openedText), findings(pageText(folder / "direct.pdf")));
    const std::string sha = commandOutput("sha256sum '" + caseFile.string() + "'")->substr(0, 64);
    EXPECT_NE(openedText.find("Datos tomados del archivo de caso " + caseFile.string() +
                              " (SHA-256 " + sha + ")"),
              std::string::npos)
        << openedText;
    EXPECT_NE(openedText.find("--open " + caseFile.string() + " --report"), std::string::npos)
        << openedText;
    EXPECT_EQ(openedText.find("--decimal-comma"), std::string::npos) << openedText;

    // The page's command with --save keeps the case; opened, it gives the page again.
    const fs::path saved = folder / "saved.quarnel";
    const ToolRun saving =
        runTool({},
                {"--save", saved.string(), "--decimal-comma", "--range", "--case", "AT-2026/0042",
                 "--place", "N-340", "--report", (folder / "saving.pdf").string(), "--", "14,2",
                 "0,55..0,70", "1320", "1250"},
                "");
    ASSERT_EQ(saving.status, 0) << saving.err;
    const ToolRun reopened =
        runTool({}, {"--open", saved.string(), "--report", (folder / "reopened.pdf").string()}, "");
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_EQ(findings(pageText(folder / "reopened.pdf")), findings(openedText));
    fs::remove_all(folder);
}

} // namespace
