// --help answers alone: every option, every form of input and every exit
// status, in the user's language; --version names what a court expert must
// state of the program.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const EnvironmentChanges english = {{"LC_ALL", "C"}, {"LANGUAGE", ""}};

EnvironmentChanges spanish() {
    return {{"LOCPATH", QUARNEL_TEST_LOCALE_DIR},
            {"LANG", "es_ES.UTF-8"},
            {"LC_ALL", "es_ES.UTF-8"},
            {"LANGUAGE", ""}};
}

// The options of quarnel-calc, as its manual page lists them.
const char *const everyOption[] = {
    "--help",
    "--version",
    "--range",
    "--decimal-comma",
    "--separator",
    "--format",
    "--batch",
    "--uncertainty",
    "--trials",
    "--seed",
    "--coverage",
    "--limit",
    "--threads",
    "--common-weight-error",
    "--validate",
    "--cases",
    "--report",
    "--case",
    "--author",
    "--vehicles",
    "--place",
    "--date",
    "--friction-source",
    "--notes",
    "--open",
    "--save",
};

// The forms an input may take.
const char *const everyForm[] = {"..", "normal:", "triangular:", "student:", "skids:"};

std::size_t characters(const std::string &utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

void expectWhole(const std::string &help) {
    for (const char *option : everyOption)
        EXPECT_NE(help.find(std::string("  ") + option), std::string::npos) << option;
    for (const char *form : everyForm)
        EXPECT_NE(help.find(form), std::string::npos) << form;
    for (const char *status : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  "})
        EXPECT_NE(help.find(status), std::string::npos) << status;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(characters(line), 80u) << line;
}

TEST(HelpTest, NamesEveryOptionFormAndStatus) {
    const ToolRun run = runTool(english, {"--help"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    expectWhole(run.out);
    EXPECT_NE(run.out.find("--format F"), std::string::npos);
    EXPECT_NE(run.out.find("--batch [FILE|-]"), std::string::npos);
}

#ifndef _WIN32 // on Windows the catalogue follows the user's interface language, not LANG
TEST(HelpTest, IsSpanishInASpanishLocale) {
    const ToolRun run = runTool(spanish(), {"--help"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out.rfind("Uso: quarnel-calc [OPCIONES] [--] DISTANCIA FRICCIÓN PESO1 PESO2\n", 0), 0u)
        << run.out.substr(0, 200);
    expectWhole(run.out);
    for (const char *spanishText :
         {"\nDatos (con «.»", "\nOpciones:\n", "ensayos de frenada", "\nEstado de salida:\n",
          "salida no escrita", "--batch [ARCHIVO|-]"})
        EXPECT_NE(run.out.find(spanishText), std::string::npos) << spanishText;
    for (const char *englishText : {"Usage:", "Options:", "Exit status:", "Inputs ("})
        EXPECT_EQ(run.out.find(englishText), std::string::npos) << englishText;
}
#endif

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(VersionTest, NamesProgramRevisionAndCompiler) {
    const ToolRun run = runTool(english, {"--version"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> got = lines(run.out);
    ASSERT_GE(got.size(), 3u) << run.out;
    EXPECT_EQ(got[0], "quarnel-calc 2.0.0");
    EXPECT_EQ(got[1].rfind("source revision: ", 0), 0u) << got[1];
    EXPECT_GT(got[1].size(), std::string("source revision: ").size());
    EXPECT_EQ(got[2].rfind("compiler: ", 0), 0u) << got[2];
    // The same identity as the validation statement's.
    const ToolRun statement = runTool(english, {"--validate"}, "");
    EXPECT_NE(statement.out.find("revision\t" + got[1].substr(17) + "\n"), std::string::npos);
}

#ifndef _WIN32 // on Windows the catalogue follows the user's interface language, not LANG
TEST(VersionTest, SpanishLabels) {
    const ToolRun run = runTool(spanish(), {"--version"}, "");
    const std::vector<std::string> got = lines(run.out);
    ASSERT_GE(got.size(), 3u) << run.out;
    EXPECT_EQ(got[0], "quarnel-calc 2.0.0");
    EXPECT_EQ(got[1].rfind("revisión de las fuentes: ", 0), 0u) << got[1];
    EXPECT_EQ(got[2].rfind("compilador: ", 0), 0u) << got[2];
}
#endif

TEST(VersionTest, WinsOverInputsButNotOverAFault) {
    EXPECT_EQ(runTool(english, {"10", "--version"}, "").status, 0);
    EXPECT_EQ(runTool(english, {"--version", "--verbose"}, "").status, 2);
}

} // namespace

namespace {

// Whatever the command line, a refusal is one of the program's own messages
// in the user's language, never the option library's English.
TEST(UsageMessagesTest, OddCommandLinesGetOurWordsOnly) {
    const std::vector<std::vector<std::string>> oddLines = {
        {"--report"},
        {"--report="},
        {"--range=1"},
        {"-h=x"},
        {"-hv"},
        {"--help=no"},
        {"---range"},
        {"--=x"},
        {"-"},
        {"--batch", ""},
        {"--format"},
        {"--trials"},
        {"--case", "a", "--case", "b"},
        {"--uncertainty", "--trials", "x"},
        {"--version=2"},
        {"-5"},
        {"--format", "yaml", "1", "2", "3", "4"},
    };
    // The option library's own English words. On Windows the catalogue
    // follows the user's interface language, not LANG, so the program's own
    // English shows there ("expected 4 inputs"), and only the library's other
    // words can be told from it.
#ifdef _WIN32
    const char *const tryHelp = "\nTry 'quarnel-calc --help' for more information.\n";
    const std::vector<const char *> libraryWords = {"required", "Run with", "was given", "Extra"};
#else
    const char *const tryHelp = "\nEscriba «quarnel-calc --help» para más información.\n";
    const std::vector<const char *> libraryWords = {"required", "Run with", "was given", "Extra",
                                                    "expected"};
#endif
    for (const std::vector<std::string> &args : oddLines) {
        const ToolRun run = runTool(spanish(), args, "");
        std::string shown;
        for (const std::string &arg : args)
            shown += "[" + arg + "]";
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(run.err.rfind("quarnel-calc: ", 0), 0u) << shown << run.err;
        EXPECT_NE(run.err.find(tryHelp), std::string::npos) << shown << run.err;
        for (const char *english : libraryWords)
            EXPECT_EQ(run.err.find(english), std::string::npos) << shown << run.err;
    }
}

} // namespace
