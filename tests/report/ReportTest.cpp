#include "PageReading.h"
#include "ShellWord.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <queue>
#include <set>
#include <sstream>

#ifndef _WIN32
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h> // geteuid
#endif

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(uniqueScratchPath("quarnel-report")) {
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

std::string contents(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names and contents of every file in the folder.
std::vector<std::pair<std::string, std::string>> folderContents(const fs::path &folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto &entry : fs::directory_iterator(folder))
        files.emplace_back(entry.path().filename().string(),
                           entry.is_regular_file() ? contents(entry.path()) : "(folder)");
    std::sort(files.begin(), files.end());
    return files;
}

bool popplerAvailable() {
#ifdef _WIN32
    return false; // the Windows build's pages are read on the host (tests/windows)
#else
    return commandOutput("pdftotext -v 2>&1").has_value();
#endif
}

ToolRun report(const fs::path &file, std::vector<std::string> inputs,
               std::vector<std::string> options = {}, const EnvironmentChanges &environment = {}) {
    std::vector<std::string> args = {"--report", file.string()};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("--");
    args.insert(args.end(), inputs.begin(), inputs.end());
    return runTool(environment, args, "");
}

// The page's text with no white space at all: a text wrapped over lines
// reads back whole.
std::string withoutBlanks(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

// quarnel-calc's warning for an impact speed below the common speed w after
// the impact, both in km/h as printed.
std::string postImpactWarning(const std::string &speed, const std::string &slide) {
    return "quarnel-calc: warning: the impact speed " + speed + " km/h lies below " + slide +
           " km/h, the speed sqrt(2 mu g d) at which both vehicles slid off together after the "
           "impact; the impact speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + m2) "
           "w), so the model does not fit these inputs (weight 2 below weight 1)\n";
}

constexpr const char *postImpactNotice =
    "▲ Aviso: La velocidad del vehículo 1 en el impacto queda por debajo de w, y no puede ser "
    "menor";

constexpr const char *weight2Warning =
    "quarnel-calc: warning: the weight of vehicle 2, 1 kg, lies outside 50 to 60,000 kg, the "
    "range met in practice; the page marks it\n";

// ---- the page's text: the known results of the worked examples and of the
// --range example of docs/command-line.md.

struct PageCase {
    const char *name;
    std::vector<std::string> inputs;
    std::vector<std::string> expected; // each somewhere in the page's text
    std::string err = "";              // the warnings on standard error
    std::vector<std::string> options = {};
    std::vector<std::string> absent = {}; // nowhere in the page's text
};

void PrintTo(const PageCase &row, std::ostream *out) {
    *out << row.name;
}

const PageCase pageCases[] = {
    {"WorkedExample",
     {"10", "0.7", "1000", "1500"},
     {"14.35 m/s 51.67 km/h", "v = √(1500 · 0.7 · 10 · 19.62 ⁄ 1000)", "quarnel-calc --report",
      "-- 10 0.7 1000 1500", "½·m1·v² = μ·g·m2·d", "g = 9.81 m/s²",
      "velocidad del vehículo 1 en el impacto", "v1 = (m1 + m2) ⁄ m1 · √(2·μ·g·d)",
      "es ese valor binario", "12.335 puede mostrarse 12.33", "Página 1 de 1", "Firma"},
     "",
     {},
     {"Intervalos:", "Aviso", "Conclusiones", "Identificación del caso"}},
    // Equal weights: the speed is the common speed after the impact, w, and
    // not below it.
    {"EqualWeights",
     {"25", "0.75", "1200", "1200"},
     {"19.18 m/s 69.05 km/h", "w = √(2·μ·g·d): 19.18 m/s 69.05 km/h"},
     "",
     {},
     {"Aviso"}},
    // w = √(19.62 × 0.8 × 12.5) = 14.0071 m/s, 50.4256 km/h.
    {"LighterSecondVehicle",
     {"12.5", "0.8", "1500", "900"},
     {"10.85 m/s 39.06 km/h", "w = √(2·μ·g·d): 14.01 m/s 50.43 km/h", postImpactNotice,
      "(m1 + m2)·w"},
     postImpactWarning("39.06", "50.43")},
    // w = √19.62 = 4.4294 m/s, 15.9459 km/h.
    {"TieRoundsToEven",
     {"1", "1", "1255.68", "1"},
     {"0.12 m/s 0.45 km/h", "▲ Aviso: fuera de lo habitual (de 50 a 60 000 kg)",
      "4.43 m/s 15.95 km/h", postImpactNotice},
     weight2Warning + postImpactWarning("0.45", "15.95")},
    // The example of a lighter second vehicle: 20.59 km/h below 47.31 km/h.
    {"PostImpactSpeedAbove",
     {"14.2", "0.62", "1320", "250"},
     {"5.72 m/s 20.59 km/h", "w = √(2·μ·g·d): 13.14 m/s 47.31 km/h", postImpactNotice},
     postImpactWarning("20.59", "47.31")},
    {"ReadmeRange",
     {"9.5..10.5", "0.65..0.8", "1000", "1500"},
     {"13.48 m/s 48.53 km/h", "15.72 m/s 56.6 km/h", "33%", "67%", "9.5..10.5", "0.65..0.8",
      "es una cota del peor caso", "no un intervalo de confianza",
      "en esa esquina: d = 9.5 m; μ = 0.65; m1 = 1000 kg; m2 = 1500 kg",
      "en esa esquina: d = 10.5 m; μ = 0.8; m1 = 1000 kg; m2 = 1500 kg"},
     "",
     {},
     {"Aviso", "en la esquina d"}},
    // m2 < m1 at the lowest corner only: part of the intervals lies below w.
    {"RangePartlyBelowTheCommonSpeed",
     {"10", "0.7", "1000..1200", "1100"},
     {"en esa esquina: d = 10 m; μ = 0.7; m1 = 1200 kg; m2 = 1100 kg",
      "w = √(2·μ·g·d): 11.72 m/s 42.19 km/h", "▲ Aviso: En parte de los intervalos"},
     "quarnel-calc: warning: at the lowest corner the impact speed 40.39 km/h lies below 42.19 "
     "km/h, the speed sqrt(2 mu g d) at which both vehicles slid off together at that corner; "
     "the impact speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + m2) w), so the model "
     "does not fit part of the intervals (weight 2 below weight 1)\n",
     {},
     {"En todo el intervalo"}},
    {"RangeWhollyBelowTheCommonSpeed",
     {"14,0..14,4", "0,58..0,62", "1320", "250..300"},
     {"en esa esquina: d = 14,0 m; μ = 0,58; m1 = 1320 kg; m2 = 250 kg",
      "▲ Aviso: En todo el intervalo"},
     "quarnel-calc: warning: at the highest corner the impact speed 22,71 km/h lies below 47,65 "
     "km/h, the speed sqrt(2 mu g d) at which both vehicles slid off together at that corner; "
     "the impact speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + m2) w), so the model "
     "fits no point of the intervals (weight 2 below weight 1 throughout)\n",
     {"--decimal-comma"},
     {"En parte de"}},
    // A Spanish thousands dot read as a decimal point: computed, and marked.
    // Off the dial's scale: the dial says so instead of showing 0.
    {"ThousandsDotInWeight",
     {"14.2", "0.62", "1.320", "1650"},
     {"1672.81 km/h", "▲ Aviso: fuera de lo habitual (de 50 a 60 000 kg)", "Fuera de la escala",
      "El indicador no puede mostrar 1672.81 km/h: queda fuera de su escala (0–250 km/h)."},
     "quarnel-calc: warning: the weight of vehicle 1, 1.320 kg, lies outside 50 to 60,000 kg, "
     "the range met in practice; the page marks it\n"},
    {"FrictionAndDistanceOutsidePractice",
     {"350", "1.5", "1000", "1500"},
     {"▲ Aviso: más de 300 m", "▲ Aviso: fuera de lo habitual (de 0.1 a 1.2)"},
     "quarnel-calc: warning: the distance 350 m is above 300 m, more than is met in practice; "
     "the page marks it\n"
     "quarnel-calc: warning: the friction coefficient 1.5 lies outside 0.1 to 1.2, the range "
     "met in practice; the page marks it\n"},
    {"EdgesOfPracticeAreNotMarked",
     {"300", "0.1..1.2", "50", "60000"},
     {"Velocidad máxima"},
     "",
     {},
     {"Aviso"}},
    // Every number with ",", the digits of the same numbers with ".".
    {"DecimalComma",
     {"12,5", "0,8", "1500", "900"},
     {"10,85 m/s 39,06 km/h", "v = √(900 · 0,8 · 12,5 · 19,62 ⁄ 1500)", "g = 9,81 m/s²",
      "km/h = m/s × 3,6", "--decimal-comma -- 12,5 0,8 1500 900", "12,335 puede mostrarse 12,33",
      "14,01 m/s 50,43 km/h"},
     postImpactWarning("39,06", "50,43"),
     {"--decimal-comma"},
     {"19.62", "9.81"}},
};

class ReportPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(ReportPageTest, TextHoldsTheKnownDigits) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const PageCase &row = GetParam();
    const ScratchFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    std::ofstream(file) << "an earlier page";

    const ToolRun run = report(file, row.inputs, row.options);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "report written to " + file.string() + "\n");
    EXPECT_EQ(run.err, row.err);
    const std::string text = pageText(file);
    EXPECT_NE(text.find("Informe de velocidad de impacto"), std::string::npos) << text;
    for (const std::string &expected : row.expected)
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in: " << text;
    for (const std::string &absent : row.absent)
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in: " << text;
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReportPageTest, testing::ValuesIn(pageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With --uncertainty the page states what quarnel-calc prints for the same
// command (run without --report), the verdict in Spanish and the method.
TEST(ReportUncertaintyTest, PageHoldsThePrintedFindingsAndTheVerdict) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const ScratchFolder folder;
    const fs::path file = folder.path() / "incertidumbre.pdf";
    const std::vector<std::string> command = {
        "--uncertainty", "--trials", "200000", "--limit", "50", "--", "12",
        "0.55..0.70",    "1200",     "1500"};
    const ToolRun printed = runTool({}, command, "");
    ASSERT_EQ(printed.status, 0) << printed.err;
    std::vector<std::string> args = {"--report", file.string()};
    args.insert(args.end(), command.begin(), command.end());
    const ToolRun run = runTool({}, args, "");
    ASSERT_EQ(run.status, 0) << run.err;

    // Every printed figure: "interval\t95%\t12.77 m/s\t..." gives 12.77 and so on.
    std::vector<std::string> figures;
    std::istringstream lines(printed.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string key;
        std::getline(fields, key, '\t');
        // The lines the page shows (at-least, at-most, budget and gum are
        // figures of standard output only).
        static const std::set<std::string> shown = {"estimate", "mean",     "stdev",
                                                    "interval", "shortest", "limit"};
        if (!shown.contains(key))
            continue;
        for (std::string field; std::getline(fields, field, '\t');) {
            if (field.ends_with(" m/s") || field.ends_with(" km/h"))
                figures.push_back(field.substr(0, field.find(' ')));
        }
        if (key == "limit") { // limit, L km/h, P(v > L), u(P), verdict
            std::istringstream limit(line);
            std::string field;
            for (int k = 0; k < 4 && std::getline(limit, field, '\t'); ++k) {
                if (k >= 2)
                    figures.push_back(field);
            }
        }
    }
    ASSERT_EQ(figures.size(), 17u); // 14 speeds, the limit, P(v > L), u(P)
    const std::string text = pageText(file);
    for (const std::string &figure : figures)
        EXPECT_NE(text.find(figure), std::string::npos) << figure << " not in: " << text;
    for (const char *expected :
         {"no concluyente", "JCGM 101", "xoshiro256**", "semilla 7", "200000 simulaciones"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in: " << text;
    // The command may wrap at any of its hyphens, which the text's reading then
    // takes for a word split: compared without hyphens and blanks.
    std::string bare = text;
    std::erase_if(bare, [](char c) { return c == '-' || c == ' ' || c == '\n'; });
    EXPECT_NE(bare.find("uncertaintytrials200000seed7limit50"), std::string::npos) << text;
}

TEST(ReportUncertaintyTest, BadDistributionWritesNothingAndExitsWithTwo) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    const ToolRun run = runTool(
        {}, {"--report", file.string(), "--uncertainty", "10", "normal:0.7:0", "1000", "1500"}, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "quarnel-calc: friction: SD '0' is not positive");
    EXPECT_FALSE(fs::exists(file));
}

TEST(ReportFileTest, OneA4PageWithEmbeddedFontsUnder200Kilobytes) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const ScratchFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    ASSERT_EQ(report(file, {"9.5..10.5", "0.65..0.8", "1000", "1500"}).status, 0);

    const std::string info = commandOutput("pdfinfo " + shellWord(file.string())).value_or("");
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_LT(fs::file_size(file), 200u * 1024u);

    // pdffonts: two heading lines, then one line a font whose "emb" column,
    // the third from the right, says yes.
    const std::string fonts = commandOutput("pdffonts " + shellWord(file.string())).value_or("");
    std::istringstream lines(fonts);
    std::string line;
    int count = 0;
    for (int i = 0; std::getline(lines, line); ++i) {
        if (i < 2)
            continue;
        std::istringstream words(line);
        std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
        ASSERT_GE(columns.size(), 5u) << line;
        EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << line;
        ++count;
    }
    EXPECT_GE(count, 1) << fonts;
}

#ifndef _WIN32

// ---- file names are bytes: the page goes to exactly the name given, and the
// command printed on the page, run by sh in the same folder, makes it again
// under that name. Names that are not UTF-8 (Latin-1 folders) included.

struct NameCase {
    const char *name;
    std::string file;
};

void PrintTo(const NameCase &row, std::ostream *out) {
    *out << row.name;
}

const NameCase nameCases[] = {
    {"Latin1Letter", "informe_\xF1.pdf"},
    {"Latin1Letters", "caso \xE9t\xE9 $HOME.pdf"},
    {"NotUtf8BeforeDigits", "\xFF\xFE"
                            "123.pdf"},
    {"Utf8Letter", "informe_\xC3\xB1.pdf"},
    {"Quotes", "caso 'b' \"c\".pdf"},
    {"ShellMarks", "a;b&c|d`e`(f)*?[g]\\h.pdf"},
};

std::vector<std::string> namesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &[name, content] : folderContents(folder))
        names.push_back(name);
    return names;
}

class ReportFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ReportFileNameTest, WrittenUnderTheBytesGivenAndMadeAgainByThePagesCommand) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const std::string &name = GetParam().file;
    const ScratchFolder folder;
    const std::vector<std::string> inFolder = {"sh", "-c", "cd \"$0\" && exec \"$@\"",
                                               folder.path().string()};

    const ToolRun run =
        runToolThrough(inFolder, {}, {"--report", name, "--", "10", "0.7", "1000", "1500"}, "");

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "report written to " + name + "\n");
    ASSERT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
    const std::string text = pageText(folder.path() / name);
    const std::string start = "quarnel-calc --report ";
    const std::string end = " -- 10 0.7 1000 1500";
    const auto from = text.find(start);
    const auto to = text.find(end, from);
    ASSERT_NE(to, std::string::npos) << text;
    const std::string command = text.substr(from, to + end.size() - from);

    fs::remove(folder.path() / name);
    const fs::path programs = fs::path(QUARNEL_CALC_PATH).parent_path();
    const auto rerun = commandOutput("cd " + shellWord(folder.path().string()) + " && PATH=" +
                                     shellWord(programs.string()) + ":\"$PATH\" " + command);
    ASSERT_TRUE(rerun.has_value()) << command;
    EXPECT_EQ(*rerun, "report written to " + name + "\n") << command;
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name}) << command;
}

INSTANTIATE_TEST_SUITE_P(Names, ReportFileNameTest, testing::ValuesIn(nameCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- invisible characters in a case text: the page's command shows each
// one as an escape, in the order it was typed (pdftotext reads the page in
// the order it is drawn), and run by sh it makes the same page again.

struct InvisibleCase {
    const char *name;
    std::string option;
    std::string value;
    std::string quoted; // as the page's command must show it
};

void PrintTo(const InvisibleCase &row, std::ostream *out) {
    *out << row.name;
}

const InvisibleCase invisibleCases[] = {
    {"RightToLeftOverrideInNotes", "--notes", "bc\u202Eab",
     "'bc'\"$(printf '\\342\\200\\256')\"'ab'"},
    {"NoBreakSpaceInCase", "--case", "Atestado\u00A02026/0457",
     "'Atestado'\"$(printf '\\302\\240')\"'2026/0457'"},
    {"ZeroWidthSpaceInAuthor", "--author", "Agente\u200B12345",
     "'Agente'\"$(printf '\\342\\200\\213')\"'12345'"},
    {"IsolateLeftOpenInPlace", "--place", "\u2067A-6", "\"$(printf '\\342\\201\\247')\"'A-6'"},
};

// The page's text without the time it was made.
std::string timelessText(const fs::path &page) {
    std::string text = pageText(page);
    const auto at = text.find("Generado el ");
    if (at != std::string::npos)
        text.erase(at, text.find(')', at) + 1 - at);
    return text;
}

class ReportInvisibleTest : public testing::TestWithParam<InvisibleCase> {};

TEST_P(ReportInvisibleTest, ThePagesCommandShowsItAndMakesThePageAgain) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const InvisibleCase &row = GetParam();
    const ScratchFolder folder;
    const std::vector<std::string> inFolder = {"sh", "-c", "cd \"$0\" && exec \"$@\"",
                                               folder.path().string()};
    const ToolRun run = runToolThrough(
        inFolder, {},
        {"--report", "informe.pdf", row.option, row.value, "--", "10", "0.7", "1000", "1500"}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path page = folder.path() / "informe.pdf";
    const std::string first = timelessText(page);
    const std::string command = "quarnel-calc --report informe.pdf " + row.option + " " +
                                row.quoted + " -- 10 0.7 1000 1500";
    ASSERT_NE(first.find(command), std::string::npos) << first;

    fs::remove(page);
    const fs::path programs = fs::path(QUARNEL_CALC_PATH).parent_path();
    const auto rerun = commandOutput("cd " + shellWord(folder.path().string()) + " && PATH=" +
                                     shellWord(programs.string()) + ":\"$PATH\" " + command);
    ASSERT_TRUE(rerun.has_value()) << command;
    EXPECT_EQ(*rerun, "report written to informe.pdf\n");
    EXPECT_EQ(timelessText(page), first);
}

INSTANTIATE_TEST_SUITE_P(CaseTexts, ReportInvisibleTest, testing::ValuesIn(invisibleCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With standard output closed, the page is still written, the line that
// names it is said to be lost (on standard error, status 4), and it lands in
// no file that the program or Qt opened in its place.
TEST(ReportFileTest, ClosedStandardOutputIsSaid) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const ScratchFolder folder;
    const fs::path page = folder.path() / "informe.pdf";
    const ToolRun run =
        runToolThrough({"sh", "-c", "exec \"$@\" >&-", "sh"}, {{"LC_ALL", "C"}},
                       {"--report", page.string(), "10", "0.7", "1000", "1500"}, "");
    EXPECT_EQ(run.status, 4) << "the line naming the page is lost";
    EXPECT_EQ(run.err, "quarnel-calc: cannot write to standard output: it is closed\n");
    EXPECT_EQ(contents(page).substr(0, 5), "%PDF-");
    EXPECT_EQ(contents(page).find("report written"), std::string::npos);
    EXPECT_NE(pageText(page).find("14.35 m/s"), std::string::npos);
}

// A link to an earlier page stays a link, and the file it leads to gets the
// new page.
TEST(ReportFileTest, ThroughASymbolicLink) {
    const ScratchFolder folder;
    const fs::path page = folder.path() / "caso.pdf";
    const fs::path link = folder.path() / "informe.pdf";
    std::ofstream(page) << "an earlier page";
    fs::create_symlink("caso.pdf", link);

    const ToolRun run = report(link, {"10", "0.7", "1000", "1500"});

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(page).substr(0, 5), "%PDF-");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"caso.pdf", "informe.pdf"}));
}

// The user's own link in a sticky folder that anyone may write (as /tmp) is
// followed: only another user's link there could have been planted.
TEST(ReportFileTest, ThroughTheUsersOwnLinkInAStickyFolder) {
    const ScratchFolder folder;
    const fs::path shared = folder.path() / "compartida";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path link = shared / "informe.pdf";
    fs::create_symlink("../caso.pdf", link);

    const ToolRun run = report(link, {"10", "0.7", "1000", "1500"});

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(folder.path() / "caso.pdf").substr(0, 5), "%PDF-");
}

// A replacement keeps the earlier file's permissions (not its owner, nor its
// other hard links, which keep the earlier content).
TEST(ReportFileTest, KeepsThePermissionsNotTheHardLinks) {
    const ScratchFolder folder;
    const fs::path page = folder.path() / "informe.pdf";
    std::ofstream(page) << "an earlier page";
    fs::permissions(page, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_hard_link(page, folder.path() / "copia.pdf");

    const ToolRun run = report(page, {"10", "0.7", "1000", "1500"});

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(fs::status(page).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(contents(page).substr(0, 5), "%PDF-");
    EXPECT_EQ(contents(folder.path() / "copia.pdf"), "an earlier page");
}

#endif

// A name as long as the folder takes (255 bytes on Linux's file systems, 255
// UTF-16 units on Windows): the temporary name beside it must fit too.
TEST(ReportFileTest, ANameOfTwoHundredFiftyBytes) {
    const ScratchFolder folder;
    const fs::path page = folder.path() / (std::string(246, 'a') + ".pdf");

    const ToolRun run = report(page, {"10", "0.7", "1000", "1500"});

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(contents(page).substr(0, 5), "%PDF-");
    const auto files = folderContents(folder.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].first, page.filename().string());
}

// ---- the needle, found in a rendering of the page. The dial's thin rim,
// RGB(112,128,144), is a whole circle around its centre; the needle's opaque
// body is RGB(175,210,255), and its tip is the point of it farthest from the
// centre (the hub's inner disc has that colour too, but lies at the centre).

// A patch of touching pixels of one colour.
struct Patch {
    std::vector<std::pair<int, int>> pixels;
};

std::vector<Patch> patchesOfColour(const PagePicture &page, int r, int g, int b, int tolerance) {
    const auto index = [&](int x, int y) { return std::size_t(y) * page.width + x; };
    const auto matches = [&](int x, int y) {
        const unsigned char *p = &page.rgb[index(x, y) * 3];
        return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
               std::abs(p[2] - b) <= tolerance;
    };
    std::vector<bool> seen(std::size_t(page.width) * page.height, false);
    std::vector<Patch> patches;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (seen[index(x, y)] || !matches(x, y))
                continue;
            Patch patch;
            std::queue<std::pair<int, int>> open;
            open.emplace(x, y);
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const auto [px, py] = open.front();
                open.pop();
                patch.pixels.emplace_back(px, py);
                for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = px + dx;
                    const int ny = py + dy;
                    if (nx >= 0 && ny >= 0 && nx < page.width && ny < page.height &&
                        !seen[index(nx, ny)] && matches(nx, ny)) {
                        seen[index(nx, ny)] = true;
                        open.emplace(nx, ny);
                    }
                }
            }
            patches.push_back(std::move(patch));
        }
    }
    std::sort(patches.begin(), patches.end(),
              [](const Patch &a, const Patch &b) { return a.pixels.size() > b.pixels.size(); });
    return patches;
}

TEST(ReportDialTest, NeedleStandsAtTheSpeedOnTheScale) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const ScratchFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    ASSERT_EQ(report(file, {"10", "0.7", "1000", "1500"}).status, 0);
    const PagePicture page = renderPage(file, 200);
    ASSERT_GT(page.width, 0);

    const std::vector<Patch> rims = patchesOfColour(page, 112, 128, 144, 16);
    ASSERT_GE(rims.size(), 1u);
    const auto [left, right] =
        std::minmax_element(rims[0].pixels.begin(), rims[0].pixels.end(),
                            [](const auto &a, const auto &b) { return a.first < b.first; });
    const auto [top, bottom] =
        std::minmax_element(rims[0].pixels.begin(), rims[0].pixels.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; });
    const double cx = (left->first + right->first) / 2.0;
    const double cy = (top->second + bottom->second) / 2.0;
    const double rimRadius = (right->first - left->first) / 2.0;
    ASSERT_NEAR(bottom->second - top->second, right->first - left->first, 2) << "not a circle";

    double tipDistance = 0;
    double angle = 0;
    for (const Patch &patch : patchesOfColour(page, 175, 210, 255, 8)) {
        // Only what runs out from the middle: the threshold band near the
        // scale has nearly the needle's colour.
        const auto nearest = std::min_element(patch.pixels.begin(), patch.pixels.end(),
                                              [&](const auto &a, const auto &b) {
                                                  return std::hypot(a.first - cx, a.second - cy) <
                                                         std::hypot(b.first - cx, b.second - cy);
                                              });
        if (std::hypot(nearest->first - cx, nearest->second - cy) > rimRadius / 3)
            continue;
        for (const auto &[x, y] : patch.pixels) {
            const double distance = std::hypot(x - cx, y - cy);
            if (distance > tipDistance) {
                tipDistance = distance;
                // Clockwise from 3 o'clock, as the picture's y runs downward.
                angle = std::atan2(y - cy, x - cx) * 180 / std::numbers::pi;
            }
        }
    }
    if (angle < 0)
        angle += 360;

    // The scale runs from 0 km/h at 125 degrees to 250 km/h at 415 degrees.
    const double expected = 125 + (415 - 125) * 51.67 / 250; // 184.94
    EXPECT_NEAR(angle, expected, 0.5);
    EXPECT_GT(tipDistance, rimRadius / 2); // the needle reaches toward the scale
}

// Above the scale the dial shows no needle at 0 (nor a readout): nothing of
// the needle's colour runs out from the middle, and the page says why.
TEST(ReportDialTest, AboveTheScaleNoNeedleAndTheReasonSaid) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const ScratchFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    ASSERT_EQ(report(file, {"14.2", "0.62", "1.320", "1650"}).status, 0);
    const PagePicture page = renderPage(file, 200);
    ASSERT_GT(page.width, 0);
    const std::vector<Patch> rims = patchesOfColour(page, 112, 128, 144, 16);
    ASSERT_GE(rims.size(), 1u);
    const auto [left, right] =
        std::minmax_element(rims[0].pixels.begin(), rims[0].pixels.end(),
                            [](const auto &a, const auto &b) { return a.first < b.first; });
    const auto [top, bottom] =
        std::minmax_element(rims[0].pixels.begin(), rims[0].pixels.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; });
    const double cx = (left->first + right->first) / 2.0;
    const double cy = (top->second + bottom->second) / 2.0;
    const double rimRadius = (right->first - left->first) / 2.0;
    for (const Patch &patch : patchesOfColour(page, 175, 210, 255, 8)) {
        for (const auto &[x, y] : patch.pixels)
            EXPECT_GT(std::hypot(x - cx, y - cy), rimRadius / 3) << "needle colour at the middle";
    }
    const std::string text = pageText(file);
    EXPECT_NE(text.find("El indicador no puede mostrar 1672.81 km/h: queda fuera de su escala "
                        "(0–250 km/h)."),
              std::string::npos)
        << text;
}

// ---- failures: the messages and exit statuses of the other modes, and the
// folder exactly as it was (no page, no temporary file; an earlier page kept).

enum class Target {
    newFile,
    earlierPage,
    missingFolder,
    theFolder,
    readOnlyFolder,
    readOnlyFile,
    pipe,          // a FIFO: a reader on the other end would get the page
    deviceNode,    // a character device (as /dev/null is)
    socketFile,    // a listening socket's name
    plantedLink,   // another user's link, in a sticky folder anyone may write, to a secret
    linkToAFolder, // the user's own link, leading to a folder
    windowsDevice, // a name Windows gives a device in every folder (NUL)
};

struct FailureCase {
    const char *name;
    std::vector<std::string> inputs;
    Target target;
    int status;
    std::string message; // the start of standard error; PATH stands for the target
    std::vector<std::string> options = {};
};

void PrintTo(const FailureCase &row, std::ostream *out) {
    *out << row.name;
}

const FailureCase failureCases[] = {
    {"LettersInWeight1",
     {"10", "0.7", "abc", "1500"},
     Target::newFile,
     2,
     "quarnel-calc: weight1: 'abc' is not a number\n"},
    {"StartValuesKeepEarlierPage",
     {"0.00", "0.00", "0.00", "0.00"},
     Target::earlierPage,
     2,
     "quarnel-calc: distance: '0.00' is not positive (with --range every bound must be)\n"},
    // A page states physical quantities: no signs that cancel, no zero.
    {"NegativeValues",
     {"-14.2", "0.62", "1320", "-1650"},
     Target::newFile,
     2,
     "quarnel-calc: distance: '-14.2' is not positive (with --range every bound must be)\n"},
    {"ZeroWeight",
     {"14.2", "0.62", "1320", "0"},
     Target::earlierPage,
     2,
     "quarnel-calc: weight2: '0' is not positive (with --range every bound must be)\n"},
    {"ZeroDistance",
     {"0", "0.5", "1000", "1000"},
     Target::newFile,
     2,
     "quarnel-calc: distance: '0' is not positive (with --range every bound must be)\n"},
    // A signed report made read-only is not replaced, whoever runs the program.
    {"ReadOnlyFile",
     {"10", "0.7", "1000", "1500"},
     Target::readOnlyFile,
     4,
     "quarnel-calc: cannot write the report to 'PATH': the file is read-only; it was left as it "
     "is\n"},
    {"SeparatorFailsOnConstant",
     {"10", "0,7", "1000", "1500"},
     Target::earlierPage,
     1,
     "EConvertError: '9.81' is not a valid floating point value\n"
     "quarnel-calc: with --separator ','",
     {"--separator", ","}},
    {"LowAboveHigh",
     {"10..9", "0.7", "1000", "1500"},
     Target::earlierPage,
     2,
     "quarnel-calc: distance: low bound '10' is above high bound '9'\n"},
    {"ThreeDotsFollowTheRangeRules",
     {"1...5", "0.7", "1000", "1500"},
     Target::earlierPage,
     2,
     "quarnel-calc: distance: '1...5' holds more than one '..' (an interval is LOW..HIGH)\n"},
    {"NegativeBoundOfInterval",
     {"-1..2", "0.7", "1000", "1500"},
     Target::newFile,
     2,
     "quarnel-calc: distance: low bound '-1' is not positive (with --range every bound must "
     "be)\n"},
    {"CornerBeyondInteger",
     {"1..2", "1E300", "1", "1"},
     Target::newFile,
     1,
     "lowest corner (distance 1; friction 1E300; weight1 1; weight2 1): EInvalidOp: Invalid "
     "floating point operation\n"},
    {"MissingFolder",
     {"10", "0.7", "1000", "1500"},
     Target::missingFolder,
     4,
     "quarnel-calc: cannot write the report to 'PATH': "},
    {"PathIsAFolder",
     {"10", "0.7", "1000", "1500"},
     Target::theFolder,
     4,
     "quarnel-calc: cannot write the report to 'PATH': "},
    {"NoPermission",
     {"10", "0.7", "1000", "1500"},
     Target::readOnlyFolder,
     4,
     "quarnel-calc: cannot write the report to 'PATH': "},
    {"Fifo",
     {"10", "0.7", "1000", "1500"},
     Target::pipe,
     4,
     "quarnel-calc: cannot write the report to 'PATH': it is not a regular file (a folder, a "
     "device, a pipe or a socket); it was left as it is\n"},
    {"DeviceNode",
     {"10", "0.7", "1000", "1500"},
     Target::deviceNode,
     4,
     "quarnel-calc: cannot write the report to 'PATH': it is not a regular file (a folder, a "
     "device, a pipe or a socket); it was left as it is\n"},
    {"Socket",
     {"10", "0.7", "1000", "1500"},
     Target::socketFile,
     4,
     "quarnel-calc: cannot write the report to 'PATH': it is not a regular file (a folder, a "
     "device, a pipe or a socket); it was left as it is\n"},
    {"LinkPlantedInAStickyFolder",
     {"10", "0.7", "1000", "1500"},
     Target::plantedLink,
     4,
     "quarnel-calc: cannot write the report to 'PATH': it is a link that another user may have "
     "placed in a shared folder; it was not followed\n"},
    {"LinkToAFolder",
     {"10", "0.7", "1000", "1500"},
     Target::linkToAFolder,
     4,
     "quarnel-calc: cannot write the report to 'PATH': it is not a regular file (a folder, a "
     "device, a pipe or a socket); it was left as it is\n"},
    {"WindowsDeviceName",
     {"10", "0.7", "1000", "1500"},
     Target::windowsDevice,
     4,
     "quarnel-calc: cannot write the report to 'PATH': it is not a regular file (a folder, a "
     "device, a pipe or a socket); it was left as it is\n"},
};

#ifndef _WIN32
// A user other than the one running the test, for the planted link.
std::optional<uid_t> otherUser() {
    if (geteuid() != 0)
        return std::nullopt; // only root gives a file to another user
    const passwd *nobody = getpwnam("nobody");
    return nobody ? std::optional<uid_t>(nobody->pw_uid) : std::nullopt;
}

// A socket bound to the name; the descriptor stays open for the test.
int boundSocket(const fs::path &name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = name.string();
    if (fd < 0 || text.size() >= sizeof address.sun_path)
        return -1;
    text.copy(address.sun_path, text.size());
    return bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? fd : -1;
}
#endif

class ReportFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ReportFailureTest, WritesNothing) {
    const FailureCase &row = GetParam();
    const ScratchFolder folder;
    fs::path target = folder.path() / "informe.pdf";
    [[maybe_unused]] int socketDescriptor = -1;
    switch (row.target) {
    case Target::newFile:
        break;
    case Target::earlierPage:
        std::ofstream(target) << "an earlier page";
        break;
    case Target::missingFolder:
        target = folder.path() / "no-such-folder" / "informe.pdf";
        break;
    case Target::theFolder:
        fs::create_directory(target);
        break;
    case Target::readOnlyFolder:
#ifndef _WIN32
        if (geteuid() == 0)
            GTEST_SKIP() << "root may write anywhere";
#else
        GTEST_SKIP() << "folder permissions are ACLs on Windows";
#endif
        std::ofstream(target) << "an earlier page";
        fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
        break;
    case Target::readOnlyFile:
        std::ofstream(target) << "a signed page";
        fs::permissions(target,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        break;
#ifdef _WIN32
    case Target::windowsDevice:
        target = folder.path() / "nul.pdf";
        break;
    default:
        GTEST_SKIP() << "POSIX file kinds";
#else
    case Target::pipe:
        ASSERT_EQ(mkfifo(target.c_str(), 0644), 0);
        break;
    case Target::deviceNode:
        if (geteuid() != 0)
            GTEST_SKIP() << "only root makes device nodes";
        ASSERT_EQ(mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); // as /dev/null
        break;
    case Target::socketFile:
        socketDescriptor = boundSocket(target);
        if (socketDescriptor < 0)
            GTEST_SKIP() << "the folder's name is too long for a socket's";
        break;
    case Target::plantedLink: {
        const auto planter = otherUser();
        if (!planter)
            GTEST_SKIP() << "needs root, to give the link to the user nobody";
        const fs::path shared = folder.path() / "compartida";
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
        std::ofstream(folder.path() / "victim.conf") << "secreto=1\n";
        fs::permissions(folder.path() / "victim.conf",
                        fs::perms::owner_read | fs::perms::owner_write);
        target = shared / "informe.pdf";
        fs::create_symlink("../victim.conf", target);
        ASSERT_EQ(lchown(target.c_str(), *planter, gid_t(-1)), 0);
        break;
    }
    case Target::linkToAFolder:
        fs::create_directory(folder.path() / "carpeta");
        fs::create_symlink("carpeta", target);
        break;
    case Target::windowsDevice:
        GTEST_SKIP() << "a name of Windows' devices";
#endif
    }
    const auto before = folderContents(folder.path());
    const bool besideExists = fs::is_directory(target.parent_path());
    const auto beforeBeside = besideExists ? folderContents(target.parent_path()) : before;

    const ToolRun run = report(target, row.inputs, row.options);

    EXPECT_EQ(run.status, row.status);
    std::string message = row.message;
    if (const auto at = message.find("PATH"); at != std::string::npos)
        message.replace(at, 4, target.string());
    EXPECT_EQ(run.err.substr(0, message.size()), message) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folderContents(folder.path()), before);
    if (besideExists) {
        EXPECT_EQ(folderContents(target.parent_path()), beforeBeside);
    }
#ifndef _WIN32
    struct stat entry {};
    if (row.target == Target::pipe || row.target == Target::deviceNode) {
        EXPECT_TRUE(lstat(target.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode));
    } // as it was
    if (socketDescriptor >= 0)
        close(socketDescriptor);
#endif
    if (row.target == Target::readOnlyFile) // so that the folder can be removed everywhere
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReportFailureTest, testing::ValuesIn(failureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the case's texts: each on the page under its label, and in the command
// that makes the page again.

struct CaseFieldCase {
    const char *option;
    const char *label;
    const char *text;
};

const CaseFieldCase caseFieldCases[] = {
    {"--case", "Caso / n.º de atestado", "Atestado 2026/0457 (Guardia Civil, Madrid)"},
    {"--author", "Autor", "Agente TIP 12345-B"},
    {"--vehicles", "Vehículos", "V1: Seat León 1234 ABC; V2: Renault Clio 5678 DEF"},
    {"--place", "Lugar del accidente", "A-6, p.k. 23,400, Las Rozas"},
    {"--date", "Fecha del accidente", "14/12/2026 18:40"},
    {"--friction-source", "Origen del coeficiente de fricción", "ensayo de frenada en el lugar"},
    {"--notes", "Conclusiones", "El vehículo 1 circulaba a unos 52 km/h al chocar."},
};

void PrintTo(const CaseFieldCase &row, std::ostream *out) {
    *out << row.option;
}

class CaseFieldTest : public testing::TestWithParam<CaseFieldCase> {};

TEST_P(CaseFieldTest, PageShowsTheTextUnderItsLabelAndRepeatsItInTheCommand) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const CaseFieldCase &row = GetParam();
    const ScratchFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    const ToolRun run = report(file, {"10", "0.7", "1000", "1500"}, {row.option, row.text});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = pageText(file);
    const std::string label = std::string(row.label);
    const auto labelAt = text.find(label);
    ASSERT_NE(labelAt, std::string::npos) << text;
    EXPECT_NE(text.find(row.text, labelAt), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(row.option) + " '" + row.text + "'"), std::string::npos)
        << text;
}

INSTANTIATE_TEST_SUITE_P(Fields, CaseFieldTest, testing::ValuesIn(caseFieldCases),
                         [](const auto &info) {
                             std::string name = info.param.option + 2;
                             std::erase(name, '-');
                             return name;
                         });

// ---- texts of any length stay inside the page: every word pdftotext finds
// lies within the page's box, on as many numbered pages as they need, and the
// command at the foot holds them whole.

struct WordBox {
    double xMin, yMin, xMax, yMax;
};

std::vector<WordBox> wordBoxes(const fs::path &pdf, double &pageWidth, double &pageHeight) {
    const std::string html = commandOutput("pdftotext -bbox '" + pdf.string() + "' -").value_or("");
    std::vector<WordBox> boxes;
    const auto number = [&](std::size_t from, const std::string &key) {
        const auto at = html.find(key + "=\"", from);
        return at == std::string::npos ? -1.0 : std::stod(html.substr(at + key.size() + 2));
    };
    const auto pageAt = html.find("<page ");
    pageWidth = number(pageAt, "width");
    pageHeight = number(pageAt, "height");
    for (auto at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1))
        boxes.push_back(
            {number(at, "xMin"), number(at, "yMin"), number(at, "xMax"), number(at, "yMax")});
    return boxes;
}

TEST(ReportLongTextTest, EveryTextStaysInsideThePages) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const ScratchFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    // A 2,000-character number (10 with 1,997 zeros after the point), a place
    // that is one word of 600 letters, and notes of 12,000 characters in
    // several scripts.
    const std::string distance = "10." + std::string(1997, '0');
    const std::string place(600, 'x');
    std::string notes;
    while (notes.size() < 12000)
        notes += "Conclusión provisional del perito; 结论 Ελληνικά خلاصة ";
    const ToolRun run =
        report(file, {distance, "0.7", "1000", "1500"}, {"--place", place, "--notes", notes});
    ASSERT_EQ(run.status, 0) << run.err;

    double width = 0;
    double height = 0;
    const std::vector<WordBox> boxes = wordBoxes(file, width, height);
    ASSERT_GT(boxes.size(), 100u);
    ASSERT_GT(width, 500);
    for (const WordBox &box : boxes) {
        EXPECT_GE(box.xMin, 0);
        EXPECT_LE(box.xMax, width);
        EXPECT_GE(box.yMin, 0);
        EXPECT_LE(box.yMax, height);
    }
    const std::string info = commandOutput("pdfinfo '" + file.string() + "'").value_or("");
    const auto pagesAt = info.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos);
    const int pages = std::stoi(info.substr(pagesAt + 6));
    EXPECT_GE(pages, 2);
    const std::string text = pageText(file);
    EXPECT_NE(text.find("Página 1 de " + std::to_string(pages)), std::string::npos);
    EXPECT_NE(text.find("Página " + std::to_string(pages) + " de " + std::to_string(pages)),
              std::string::npos);
    // The table shows the number shortened, the command whole.
    EXPECT_NE(text.find("Los datos acortados"), std::string::npos);
    const std::string compact = withoutBlanks(text);
    EXPECT_NE(compact.find("--place" + place + "--notes"), std::string::npos);
    // (pdftotext joins a line that ends in "-" to the next, so the "--" before
    // the inputs may read as one dash.)
    EXPECT_NE(compact.find(distance + "0.710001500"), std::string::npos);
    EXPECT_NE(text.find("14.35 m/s 51.67 km/h"), std::string::npos);
}

#ifndef _WIN32
// ---- in a Spanish locale the page is the same, and the command printed on
// it, run again there, makes the same page.

TEST(ReportSpanishLocaleTest, CommandOnThePageMakesItAgain) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const fs::path locales = QUARNEL_TEST_LOCALE_DIR;
    ASSERT_TRUE(fs::exists(locales / "es_ES.UTF-8" / "LC_NUMERIC"));
    const EnvironmentChanges spanish = {
        {"LOCPATH", locales.string()}, {"LANG", "es_ES.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}};
    const ScratchFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    const ToolRun run = report(file, {"9.5..10.5", "0.65..0.8", "1000", "1500"},
                               {"--case", "AT-1/2026", "--notes", "Sin observaciones."}, spanish);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "informe escrito en " + file.string() + "\n");
    const std::string text = pageText(file);
    EXPECT_NE(text.find("13.48 m/s 48.53 km/h"), std::string::npos) << text;

    const std::string start = "Para obtener de nuevo este informe: ";
    const auto from = text.find(start);
    const auto to = text.find(" Redondeo:");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos && to > from) << text;
    const std::string command = text.substr(from + start.size(), to - from - start.size());
    EXPECT_EQ(command, "quarnel-calc --report " + file.string() +
                           " --case AT-1/2026 --notes 'Sin observaciones.' -- 9.5..10.5 "
                           "0.65..0.8 1000 1500");

    const fs::path first = folder.path() / "primero.pdf";
    fs::rename(file, first);
    const fs::path script = folder.path() / "again.sh";
    std::ofstream(script) << command << "\n";
    const fs::path programFolder = fs::path(QUARNEL_CALC_PATH).parent_path();
    const auto again = commandOutput(
        "LOCPATH='" + locales.string() + "' LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 PATH='" +
        programFolder.string() + "':\"$PATH\" sh '" + script.string() + "'");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, "informe escrito en " + file.string() + "\n");
    // The same page but for the time of its making.
    const auto withoutTime = [](std::string page) {
        const auto at = page.find("Generado el ");
        return page.erase(at, page.find(')', at) - at);
    };
    EXPECT_EQ(withoutTime(pageText(file)), withoutTime(pageText(first)));
}
#endif

} // namespace
