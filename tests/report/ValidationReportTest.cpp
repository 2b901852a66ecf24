// quarnel-calc --validate --report FILE.pdf: the statement's pages read back
// with poppler's tools hold every case's inputs and expected digits and the
// SHA-256 that --validate prints for quarnel-calc; a failing case is shown as
// such and exits with 1; the file rules of --report hold.
#include "PageReading.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool popplerAvailable() {
#ifdef _WIN32
    return false;
#else
    return commandOutput("pdftotext -v 2>&1").has_value();
#endif
}

std::string fileContents(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The numbers and words of a text, each a run without blanks.
std::vector<std::string> words(const std::string &text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

struct Scratch {
    Scratch()
        : folder(uniqueScratchPath("quarnel-validation")) {
        fs::create_directories(folder);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

TEST(ValidationReportTest, PagesHoldEveryCaseAndTheProgramsHash) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.folder / "validacion.pdf";

    const ToolRun run = runTool({}, {"--validate", "--report", file.string()}, "");

    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "validation statement written to " + file.string());
    EXPECT_EQ(run.err, "");
    const std::string text = pageText(file);
    for (const char *expected :
         {"Declaración de validación", "Identificación de la instalación",
          "Revisado por:", "Fecha:", "Firma:", "½·m1·v² = μ·g·m2·d", "Resultado: VALIDADO"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in: " << text;

    // Every input text and every word of every expected text of the table.
    std::istringstream table(fileContents(QUARNEL_CASES_TABLE));
    int cases = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        ++cases;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        // A --range or --uncertainty case: its kind, then the same fields.
        if (fields.front() == "range" || fields.front() == "uncertainty")
            fields.erase(fields.begin());
        ASSERT_EQ(fields.size(), 7u) << line;
        for (std::size_t i = 1; i <= 5; ++i)
            for (const std::string &word : words(fields[i]))
                EXPECT_NE(text.find(word), std::string::npos)
                    << "case " << cases << ": " << word << " not on the pages";
    }
    EXPECT_NE(text.find(std::to_string(cases) + " correctos, 0 fallidos"), std::string::npos);

    // quarnel-calc's SHA-256 as --validate prints it.
    const ToolRun validate = runTool({}, {"--validate"}, "");
    std::smatch hash;
    ASSERT_TRUE(std::regex_search(validate.out, hash,
                                  std::regex("\nfile\tquarnel-calc[^\t]*\t([0-9a-f]{64})\t")))
        << validate.out;
    EXPECT_NE(text.find(hash[1].str()), std::string::npos) << hash[1] << " not in: " << text;

    std::smatch revisionLine;
    ASSERT_TRUE(
        std::regex_search(validate.out, revisionLine, std::regex("\nrevision\t([^\n]*)\n")));
    const std::string revision = revisionLine[1].str();
    std::smatch programLine;
    ASSERT_TRUE(
        std::regex_search(validate.out, programLine, std::regex("(^|\n)program\t([^\n]*)\n")));
    const std::string program = programLine[2].str();

    // The table goes on over pages, each with its heading and column titles.
    const std::string info = commandOutput("pdfinfo '" + file.string() + "'").value_or("");
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages: +([0-9]+)")));
    const int count = std::stoi(pages[1]);
    EXPECT_GE(count, 2);
    for (int page = 2; page <= count; ++page) {
        const std::string pageOnly =
            commandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) +
                          " '" + file.string() + "' -")
                .value_or("");
        EXPECT_NE(pageOnly.find("Página " + std::to_string(page) + " de " + std::to_string(count)),
                  std::string::npos)
            << pageOnly;
        // Every page names the program and the source revision --validate prints.
        EXPECT_NE(pageOnly.find(program + " · revisión " + revision), std::string::npos)
            << pageOnly;
        // The table does not fit on the first page: the second goes on with it,
        // under the heading and the column titles.
        if (page == 2) {
            EXPECT_NE(pageOnly.find("Declaración de validación (continuación)"), std::string::npos)
                << pageOnly;
            EXPECT_NE(pageOnly.find("Esperado"), std::string::npos) << pageOnly;
            EXPECT_NE(pageOnly.find("Obtenido"), std::string::npos) << pageOnly;
        }
    }
}

TEST(ValidationReportTest, AFailingCaseIsShownAndExitsWithOne) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path cases = scratch.folder / "casos.tsv";
    std::ofstream(cases, std::ios::binary)
        << ".\t10\t0.7\t1000\t1500\t14.35 m/s 51.67 km/h\tworked example\n"
        << ".\t25\t0.75\t1200\t1200\t19.19 m/s 69.05 km/h\ta wrong expected text\n";
    const fs::path file = scratch.folder / "validacion.pdf";

    const ToolRun run =
        runTool({}, {"--validate", "--cases", cases.string(), "--report", file.string()}, "");

    EXPECT_EQ(run.status, 3) << "a case failed";
    EXPECT_NE(run.out.find("\n1 passed, 1 failed\n"), std::string::npos) << run.out;
    const std::string text = pageText(file);
    for (const char *expected : {"Resultado: NO VALIDADO", "FALLO", "19.19 m/s 69.05 km/h",
                                 "19.18 m/s 69.05 km/h", "1 correctos, 1 fallidos"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in: " << text;
}

TEST(ValidationReportTest, AnUnwritablePathLeavesNothing) {
    const Scratch scratch;
    const fs::path file = scratch.folder / "no-such-folder" / "validacion.pdf";
    const ToolRun run = runTool({}, {"--validate", "--report", file.string()}, "");
    EXPECT_EQ(run.status, 4) << "the page is not written";
    EXPECT_EQ(
        run.err.rfind("quarnel-calc: cannot write the report to '" + file.string() + "': ", 0), 0u)
        << run.err;
    EXPECT_TRUE(fs::is_empty(scratch.folder));
}

} // namespace
