// What every page of a report carries (the case, the program and its
// revision, its number), the PDF's properties, the colour of text continued
// on a following page, the uncertainty page's words and decimal mark, and
// pages that must finish whatever the speeds.
#include "PageReading.h"
#include "ShellWord.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace fs = std::filesystem;

namespace {

class Scratch {
public:
    Scratch()
        : path_(uniqueScratchPath("quarnel-pages")) {
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path file(const std::string &name) const { return path_ / name; }

private:
    fs::path path_;
};

bool popplerAvailable() {
#ifdef _WIN32
    return false; // the Windows build's pages are read on the host
#else
    return commandOutput("pdftotext -v 2>&1").has_value();
#endif
}

ToolRun report(const fs::path &file, const std::vector<std::string> &options,
               const std::vector<std::string> &inputs) {
    std::vector<std::string> args = {"--report", file.string()};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("--");
    args.insert(args.end(), inputs.begin(), inputs.end());
    return runTool({}, args, "");
}

int pageCount(const fs::path &pdf) {
    const std::string info = commandOutput("pdfinfo " + shellWord(pdf.string())).value_or("");
    std::smatch pages;
    if (!std::regex_search(info, pages, std::regex("Pages: +([0-9]+)")))
        return 0;
    return std::stoi(pages[1]);
}

// "quarnel-calc 2.0.0 · revisión a5506fe9ac85", from what --validate prints.
std::string programIdentity() {
    const ToolRun validate = runTool({}, {"--validate"}, "");
    std::smatch program;
    std::smatch revision;
    if (!std::regex_search(validate.out, program, std::regex("(^|\n)program\t([^\n]*)\n")) ||
        !std::regex_search(validate.out, revision, std::regex("\nrevision\t([^\n]*)\n")))
        return "(no identity)";
    return program[2].str() + " · revisión " + revision[1].str();
}

// Notes long enough for three pages and more.
std::string longNotes() {
    std::string notes;
    while (notes.size() < 9000)
        notes += "El vehículo 1 no frenó antes del choque según las huellas del lugar. ";
    return notes;
}

// ---- every page names the case, the program and its revision, and its own
// number out of the total.

TEST(ReportPagesTest, EveryPageNamesTheCaseTheProgramAndItsNumber) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("informe.pdf");
    const ToolRun run = report(file, {"--case", "AT-7/2026", "--notes", longNotes()},
                               {"10", "0.7", "1000", "1500"});
    ASSERT_EQ(run.status, 0) << run.err;
    const int pages = pageCount(file);
    ASSERT_GE(pages, 3);
    const std::string identity = programIdentity();
    for (int page = 1; page <= pages; ++page) {
        const std::string text = pageText(file, page);
        EXPECT_NE(text.find("Página " + std::to_string(page) + " de " + std::to_string(pages)),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("AT-7/2026"), std::string::npos) << "page " << page << ": " << text;
        EXPECT_NE(text.find(identity), std::string::npos) << identity << " not on page " << page;
    }
}

// Text continued on a following page keeps its colour (ink, #202020), not
// that of the rule under the continuation heading (#BEC8D7): the second page,
// all notes, has many pixels as dark as the ink and none lighter could be.
TEST(ReportPagesTest, TextContinuedOnTheNextPageKeepsItsColour) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("informe.pdf");
    ASSERT_EQ(report(file, {"--notes", longNotes()}, {"10", "0.7", "1000", "1500"}).status, 0);
    ASSERT_GE(pageCount(file), 3);
    const PagePicture page = renderPage(file, 150, 2);
    ASSERT_GT(page.width, 0);
    // The upper half of the page, below its continuation heading: the notes
    // going on (further down may come the command, which starts afresh).
    std::size_t dark = 0;
    const std::size_t row = std::size_t(page.width) * 3;
    for (std::size_t i = row * std::size_t(page.height / 10);
         i < row * std::size_t(page.height / 2); i += 3) {
        const int lightest = std::max({page.rgb[i], page.rgb[i + 1], page.rgb[i + 2]});
        dark += lightest < 70 ? 1 : 0;
    }
    // About 30 lines of 10-point text at 150 dpi: thousands of ink pixels;
    // the rule's colour gives none below 190, the quiet grey none below 85.
    EXPECT_GT(dark, 5000u);
}

// ---- the PDF's properties: title, author, subject (the case); and the
// cross-reference table still points at every object after they are added.

void expectCrossReferencesHold(const fs::path &pdf) {
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto start = bytes.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t table = std::stoul(bytes.substr(start + 10));
    ASSERT_EQ(bytes.substr(table, 7), "xref\n0 ");
    const std::size_t count = std::stoul(bytes.substr(table + 7));
    const std::size_t first = bytes.find('\n', table + 7) + 1;
    for (std::size_t object = 1; object < count; ++object) {
        const std::size_t offset = std::stoul(bytes.substr(first + object * 20, 10));
        const std::string opening = std::to_string(object) + " 0 obj";
        EXPECT_EQ(bytes.substr(offset, opening.size()), opening) << "object " << object;
    }
}

TEST(ReportPagesTest, PropertiesHoldTitleAuthorAndTheCase) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("informe.pdf");
    const ToolRun run = report(file,
                               {"--case", "Atestado 2026/0457 (Guardia Civil, Madrid)", "--author",
                                "Agente TIP 12345-B, Núñez \\ ()"},
                               {"10", "0.7", "1000", "1500"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string info = commandOutput("pdfinfo " + shellWord(file.string())).value_or("");
    EXPECT_NE(info.find("Title:           Informe de velocidad de impacto\n"), std::string::npos)
        << info;
    EXPECT_NE(info.find("Author:          Agente TIP 12345-B, Núñez \\ ()\n"), std::string::npos)
        << info;
    EXPECT_NE(info.find("Subject:         Atestado 2026/0457 (Guardia Civil, Madrid)\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Creator:         quarnel-calc "), std::string::npos) << info;
    expectCrossReferencesHold(file);
    EXPECT_NE(pageText(file).find("14.35 m/s 51.67 km/h"), std::string::npos);
}

TEST(ReportPagesTest, NoAuthorOrSubjectWhenNoneIsGiven) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("informe.pdf");
    ASSERT_EQ(report(file, {}, {"10", "0.7", "1000", "1500"}).status, 0);
    const std::string info = commandOutput("pdfinfo " + shellWord(file.string())).value_or("");
    EXPECT_EQ(info.find("Author:"), std::string::npos) << info;
    EXPECT_EQ(info.find("Subject:"), std::string::npos) << info;
    expectCrossReferencesHold(file);
}

// ---- the uncertainty page: distributions in Spanish words, the machine
// syntax only in the command; every number with the decimal mark in force.

TEST(ReportUncertaintyPageTest, DistributionsInWordsTheirSyntaxOnlyInTheCommand) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("incertidumbre.pdf");
    const ToolRun run =
        report(file, {"--uncertainty", "--trials", "20000"},
               {"triangular:11:12:13", "0.55..0.70", "normal:1200:30", "student:1500:40:5"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = pageText(file);
    for (const char *words :
         {"triangular entre 11 y 13, moda 12", "rectangular entre 0.55 y 0.7",
          "normal, media 1200, desviación típica 30",
          "media de 5 mediciones 1500, s = 40, t de Student con 4 grados de libertad"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " not in: " << text;
    // The typed forms once each: in the command at the foot.
    for (const std::string typed : {"triangular:11:12:13", "normal:1200:30", "student:1500:40:5"}) {
        const auto first = text.find(typed);
        EXPECT_NE(first, std::string::npos) << typed;
        EXPECT_EQ(text.find(typed, first + 1), std::string::npos) << typed << " twice in: " << text;
        EXPECT_GT(first, text.find("Para obtener de nuevo este informe")) << typed;
    }
}

// Test skids are evidence of their own: the page names them as such and lists
// each one, a speed and stopping distance with the coefficient worked out of
// them by hand, (50 / 3.6)² / (2 · 9.81 · 14).
TEST(ReportUncertaintyPageTest, EachTestSkidListed) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("ensayos.pdf");
    const ToolRun run = report(file, {"--uncertainty", "--trials", "20000"},
                               {"12", "skids:0.62,0.70,0.66,50/14", "1200", "1500"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = pageText(file);
    for (const char *words :
         {"media de 4 ensayos de frenada", "t de Student con 3 grados de libertad",
          "Ensayos de frenada de μ, tal como se escribieron: 0.62; 0.70; 0.66; 50 km/h hasta "
          "parar en 14 m (μ = 0.702276228949691)"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " not in: " << text;
}

// The page's text with the reproducing command, the program's identity and
// section numbers ("§7.9") taken out: what remains holds no decimal point.
std::string numbersOnly(std::string text, const std::string &identity) {
    const auto command = text.find("Para obtener de nuevo este informe");
    const auto after = text.find("Redondeo:", command);
    if (command != std::string::npos && after != std::string::npos)
        text.erase(command, after - command);
    for (const std::string &name : {identity, std::string("Quarnel v2.0")})
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
            text.erase(at, name.size());
    return std::regex_replace(text, std::regex("§[0-9]+(\\.[0-9]+)*"), "§");
}

struct CommaCase {
    const char *name;
    std::vector<std::string> options;
    std::vector<std::string> inputs;
    std::vector<std::string> expected;
};

void PrintTo(const CommaCase &row, std::ostream *out) {
    *out << row.name;
}

const CommaCase commaCases[] = {
    {"UncertaintyWithLimit",
     {"--decimal-comma", "--uncertainty", "--trials", "20000", "--limit", "50"},
     {"12", "0,55..0,70", "normal:1200:30", "student:1500:40:5"},
     {"rectangular entre 0,55 y 0,7", "(P = 0,", "u(P) = 0,", "g = 9,81 m/s²"}},
    // A narrow spread: the histogram's ticks carry decimals.
    {"NarrowSpread",
     {"--decimal-comma", "--uncertainty", "--trials", "20000"},
     {"12", "normal:0,62:0,0005", "1200", "1500"},
     {"normal, media 0,62, desviación típica 0,0005"}},
    {"UncertaintyOffTheScale",
     {"--decimal-comma", "--uncertainty", "--trials", "2000"},
     {"14,2", "0,62", "normal:1,320:0,01", "1650"},
     {"El indicador no puede mostrar 1672,81 km/h", "de 1,29 a 1,35 kg"}},
    {"Range",
     {"--decimal-comma"},
     {"14,0..14,4", "0,58..0,62", "1320", "250..1400"},
     {"d = 14,0 m; μ = 0,58", "45,44 km/h"}},
};

class DecimalCommaPageTest : public testing::TestWithParam<CommaCase> {};

TEST_P(DecimalCommaPageTest, NoNumberWithAPoint) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const CommaCase &row = GetParam();
    const Scratch scratch;
    const fs::path file = scratch.file("coma.pdf");
    const ToolRun run = report(file, row.options, row.inputs);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = pageText(file);
    for (const std::string &expected : row.expected)
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in: " << text;
    const std::string numbers = numbersOnly(text, programIdentity());
    std::smatch point;
    EXPECT_FALSE(std::regex_search(numbers, point, std::regex("[0-9]\\.[0-9]")))
        << "'" << point.prefix().str().substr(std::max<std::ptrdiff_t>(0, point.position() - 60))
        << point.str() << "'";
}

INSTANTIATE_TEST_SUITE_P(Pages, DecimalCommaPageTest, testing::ValuesIn(commaCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The plausibility check of the other pages, on an uncertainty page: for a
// distribution, of the values it covers; and the common speed after the
// impact at the means.
TEST(ReportUncertaintyPageTest, WarnsOfImplausibleDistributionsAndOfTheCommonSpeed) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("incertidumbre.pdf");
    const ToolRun thousands = report(file, {"--uncertainty", "--trials", "2000"},
                                     {"14.2", "0.62", "normal:1.320:0.01", "1650"});
    ASSERT_EQ(thousands.status, 0) << thousands.err;
    // 1.32 ± 3 × 0.01.
    EXPECT_EQ(thousands.err,
              "quarnel-calc: warning: the weight of vehicle 1, normal:1.320:0.01, reaches from "
              "1.29 to 1.35 kg, outside 50 to 60,000 kg, the range met in practice; the page "
              "marks it\n");
    EXPECT_NE(pageText(file).find("▲ Aviso: fuera de lo habitual (de 50 a 60 000 kg); la "
                                  "distribución abarca de 1.29 a 1.35 kg (media ± 3 desviaciones "
                                  "típicas)"),
              std::string::npos)
        << pageText(file);

    const ToolRun fixed = report(file, {"--uncertainty", "--trials", "2000"},
                                 {"14.2", "0.62", "1.320", "normal:1650:10"});
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(fixed.err, "quarnel-calc: warning: the weight of vehicle 1, 1.320 kg, lies outside "
                         "50 to 60,000 kg, the range met in practice; the page marks it\n");

    // A Student mean: 1500 ± 3 × 40 ⁄ √5 = 1446 to 1554, inside.
    const ToolRun inside = report(file, {"--uncertainty", "--trials", "2000"},
                                  {"14.2", "0.62", "1320", "student:1500:40:5"});
    ASSERT_EQ(inside.status, 0) << inside.err;
    EXPECT_EQ(inside.err, "");
    EXPECT_EQ(pageText(file).find("Aviso"), std::string::npos);

    const ToolRun lighter = report(file, {"--uncertainty", "--trials", "2000"},
                                   {"14.2", "0.62", "1320", "normal:250:5"});
    ASSERT_EQ(lighter.status, 0) << lighter.err;
    EXPECT_NE(lighter.err.find("the impact speed 20.59 km/h lies below 47.31 km/h"),
              std::string::npos)
        << lighter.err;
    const std::string text = pageText(file);
    EXPECT_NE(text.find("w = √(2·μ·g·d): 13.14 m/s 47.31 km/h"), std::string::npos) << text;
    EXPECT_NE(text.find("▲ Aviso: En las medias de los datos, la velocidad del vehículo 1 en el "
                        "impacto queda por debajo de w"),
              std::string::npos)
        << text;
}

// Speeds near 10^16 km/h that differ only in their last bits, and ones that
// spread: the page is written, its axis labelled in powers of ten.
TEST(ReportUncertaintyPageTest, SpeedsNearTenToTheSixteenFinish) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("enorme.pdf");
    // √(4·10^29 × 19.62) × 3.6 = 1.0085·10^16 km/h.
    for (const char *distance : {"normal:4e29:1e13", "normal:4e29:4e27"}) {
        const ToolRun run =
            report(file, {"--uncertainty", "--trials", "2000"}, {distance, "1", "1000", "1000"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = pageText(file);
        EXPECT_NE(text.find("1.00851415458584E16 km/h"), std::string::npos) << text;
        EXPECT_NE(text.find("×10¹⁶"), std::string::npos) << distance << ": " << text;
        EXPECT_NE(text.find("El indicador no puede mostrar"), std::string::npos);
    }
}

} // namespace

namespace {

// The fields of the line of quarnel-calc's output that starts with the key
// (and, for budget lines, the input): empty when there is none.
std::vector<std::string> lineFields(const std::string &out, const std::string &start) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start + '\t', 0) != 0)
            continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        return fields;
    }
    return {};
}

// "14.35 m/s" -> "14.35"
std::string number(const std::string &field) {
    return field.substr(0, field.find(' '));
}

} // namespace

// The page states the Monte Carlo's result as quarnel-calc prints it: the
// estimate with its uncertainty and interval first, the exact computation at
// the means under its own name, the one-sided bounds and the one that
// decides, the cut at zero, the GUM's budget with its check, and the
// tolerance the adaptive procedure reached.
TEST(ReportUncertaintyPageTest, StatesTheMonteCarloFiguresTheCommandPrints) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const std::vector<std::string> options = {"--uncertainty", "--limit", "50"};
    const std::vector<std::string> inputs = {"9.5..10.5", "student:0.7:0.03:5", "normal:1000:10",
                                             "normal:1500:15"};
    std::vector<std::string> args = options;
    args.insert(args.end(), inputs.begin(), inputs.end());
    const ToolRun lines = runTool({{"LC_ALL", "C"}}, args, "");
    ASSERT_EQ(lines.status, 0) << lines.err;
    const fs::path file = scratch.file("mc.pdf");
    const ToolRun run = report(file, options, inputs);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = pageText(file);

    const auto mean = lineFields(lines.out, "mean");
    const auto stdev = lineFields(lines.out, "stdev");
    const auto estimate = lineFields(lines.out, "estimate");
    const auto atLeast = lineFields(lines.out, "at-least");
    const auto atMost = lineFields(lines.out, "at-most");
    const auto truncated = lineFields(lines.out, "truncated");
    const auto tolerance = lineFields(lines.out, "tolerance");
    ASSERT_EQ(mean.size(), 3u);
    ASSERT_EQ(atLeast.size(), 4u);
    ASSERT_EQ(truncated.size(), 3u);
    ASSERT_EQ(tolerance.size(), 4u);
    // The findings' block, labels in one column and values in the other (the
    // text reads them column by column).
    const std::size_t start = text.find("Velocidad estimada (Monte Carlo):");
    ASSERT_NE(start, std::string::npos) << text;
    const std::string block = text.substr(start, text.find("El cálculo exacto es") - start);
    const std::pair<std::string, std::string> labelled[] = {
        {"Velocidad estimada (Monte Carlo):", mean[1] + " " + mean[2]},
        {"Incertidumbre típica:", stdev[1] + " " + stdev[2]},
        {"Cálculo exacto en las medias de los datos:", estimate[1] + " " + estimate[2]},
        {"Cota inferior del 95 %:", atLeast[2] + " " + atLeast[3]},
        {"Cota superior del 95 %:", atMost[2] + " " + atMost[3]},
    };
    for (const auto &[label, value] : labelled) {
        EXPECT_NE(block.find(label), std::string::npos) << label << " not in: " << block;
        EXPECT_NE(block.find(value), std::string::npos) << value << " not in: " << block;
    }
    const std::string expected[] = {
        "La cota que decide es la inferior, " + number(atLeast[3]) + " km/h",
        "Recorte en cero: la distribución del coeficiente de fricción (μ) deja",
        "Balance de incertidumbre de la GUM",
        "tolerancia numérica δ = " + number(tolerance[1]) + " km/h",
    };
    for (const std::string &want : expected)
        EXPECT_NE(text.find(want), std::string::npos) << want << " not in: " << text;
    // Every contribution of the budget, as the budget lines give it.
    for (const char *input : {"distance", "friction", "weight1", "weight2"}) {
        const auto row = lineFields(lines.out, std::string("budget\t") + input);
        ASSERT_EQ(row.size(), 9u) << input;
        EXPECT_NE(text.find(number(row[5])), std::string::npos) << input << ": " << row[5];
    }
    // The headline comes before the exact computation beside it.
    EXPECT_LT(text.find("Velocidad estimada (Monte Carlo)"),
              text.find("Cálculo exacto en las medias de los datos"));
}

// SOURCE_DATE_EPOCH (the reproducible-builds convention) fixes the moment the
// page states, in UTC; without it the page states now.
TEST(ReportPagesTest, SourceDateEpochFixesTheMomentStated) {
    if (!popplerAvailable())
        GTEST_SKIP() << "poppler-utils missing";
    const Scratch scratch;
    const fs::path file = scratch.file("fecha.pdf");
    const ToolRun run = runTool({{"SOURCE_DATE_EPOCH", "1798761600"}},
                                {"--report", file.string(), "10", "0.7", "1000", "1500"}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    // 1798761600 s after 1970-01-01T00:00:00Z is 2027-01-01T00:00:00Z.
    EXPECT_NE(pageText(file).find("Generado el 01/01/2027 a las 00:00:00 (UTC+00:00)"),
              std::string::npos)
        << pageText(file);
}
