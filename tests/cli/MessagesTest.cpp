// quarnel-calc's own messages in the user's language, and its computations
// the same whatever that language and its decimal mark.
#include <gtest/gtest.h>

#include "ToolRun.h"
#include "messages/MoCatalogue.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

#ifndef _WIN32
// The environment of a user whose locale settings are the given ones; the
// others are cleared (an empty value counts as unset).
EnvironmentChanges userLocale(EnvironmentChanges settings) {
    EnvironmentChanges environment = {{"LOCPATH", QUARNEL_TEST_LOCALE_DIR},
                                      {"LC_ALL", ""},
                                      {"LC_MESSAGES", ""},
                                      {"LC_NUMERIC", ""},
                                      {"LANG", ""},
                                      {"LANGUAGE", ""}};
    for (const auto &[name, value] : settings)
        for (auto &entry : environment)
            if (entry.first == name)
                entry.second = value;
    return environment;
}

bool spanishLocaleMade() {
    return std::filesystem::exists(std::filesystem::path(QUARNEL_TEST_LOCALE_DIR) / "es_ES.UTF-8" /
                                   "LC_NUMERIC");
}

const EnvironmentChanges spanish = userLocale({{"LANG", "es_ES.UTF-8"}});

// ---- the language of the messages follows LC_ALL, LC_MESSAGES, LANG and
// LANGUAGE as every gettext program's does.

struct LanguageCase {
    const char *name;
    EnvironmentChanges settings;
    bool spanish;
};

void PrintTo(const LanguageCase &row, std::ostream *out) {
    *out << row.name;
}

const LanguageCase languageCases[] = {
    {"Lang", {{"LANG", "es_ES.UTF-8"}}, true},
    {"LcAll", {{"LANG", "C"}, {"LC_ALL", "es_ES.UTF-8"}}, true},
    {"LcMessages", {{"LANG", "C"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, true},
    {"LcMessagesOverLang", {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "C"}}, false},
    {"LanguageOverLang", {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "en"}}, false},
    {"Plain", {{"LANG", "C"}}, false},
    {"NoSettings", {}, false},
};

class MessageLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(MessageLanguageTest, UsageErrorAndReportLineInTheUsersLanguage) {
    ASSERT_TRUE(spanishLocaleMade()) << "localedef did not make es_ES.UTF-8";
    const LanguageCase &row = GetParam();
    const ToolRun usage = runTool(userLocale(row.settings), {"10", "0.7"}, "");
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, row.spanish ? "quarnel-calc: se esperaban 4 datos, hay 2\n"
                                       "Escriba «quarnel-calc --help» para más información.\n"
                                     : "quarnel-calc: expected 4 inputs, got 2\n"
                                       "Try 'quarnel-calc --help' for more information.\n");
    const ToolRun help = runTool(userLocale(row.settings), {"--help"}, "");
    EXPECT_EQ(help.out.substr(0, 6), row.spanish ? "Uso: q" : "Usage:");
}

INSTANTIATE_TEST_SUITE_P(Settings, MessageLanguageTest, testing::ValuesIn(languageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- in a Spanish locale (decimal mark ",") the command line computes what
// it computes everywhere; only its messages change.

struct SpanishCase {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string errStart;
};

void PrintTo(const SpanishCase &row, std::ostream *out) {
    *out << row.name;
}

const SpanishCase spanishCases[] = {
    {"Computation", {"10", "0.7", "1000", "1500"}, "", 0, "14.35 m/s\t51.67 km/h\n", ""},
    {"Range",
     {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"},
     "",
     0,
     "lowest\t13.48 m/s\t48.53 km/h\nhighest\t15.72 m/s\t56.6 km/h\n"
     "share\tdistance\t33%\nshare\tfriction\t67%\n",
     ""},
    {"Batch",
     {"--batch"},
     "25,0.75,1200,1200\n",
     0,
     "distance,friction,weight1,weight2,ms,kmh,error\n25,0.75,1200,1200,19.18 m/s,69.05 km/h,\n",
     ""},
    {"DecimalComma",
     {"--decimal-comma", "12,5", "0,8", "1500", "900"},
     "",
     0,
     "10,85 m/s\t39,06 km/h\n",
     ""},
    // The computation's own errors keep the window's texts.
    {"ComputationError",
     {"10", "0,7", "1000", "1500"},
     "",
     1,
     "",
     "EConvertError: '0,7' is not a valid floating point value\n"},
    {"SeparatorHint",
     {"--separator", ",", "10", "0,7", "1000", "1500"},
     "",
     1,
     "",
     "EConvertError: '9.81' is not a valid floating point value\n"
     "quarnel-calc: con --separator «,» la constante «9.81» del cálculo"},
    {"RangeBound",
     {"--range", "10", "0.7", "1000", "2000..1500"},
     "",
     2,
     "",
     "quarnel-calc: weight2: el límite inferior «2000» es mayor que el superior «1500»\n"},
    {"RepeatedOption",
     {"--batch", "--batch"},
     "",
     2,
     "",
     "quarnel-calc: --batch aparece más de una vez\n"},
    // The names of a distribution's numbers are those of the Spanish help.
    {"UncertaintyParameter",
     {"--uncertainty", "10", "student:0.7:0.03:1.5", "1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: friction: N «1.5» no es un número entero igual o mayor que 3\n"},
    {"UncertaintyTwoMeasurements",
     {"--uncertainty", "10", "student:0.7:0.03:2", "1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: friction: N «2»: la media de 2 mediciones sigue una t de Student con 1 "
     "grado de libertad, que no tiene varianza, así que la velocidad no tendría desviación "
     "típica; hacen falta al menos 3 mediciones (ensayos de frenada)\n"},
    {"UncertaintyCutTooLarge",
     {"--uncertainty", "10", "normal:0.7:0.35", "1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: friction: «normal:0.7:0.35» deja 0.023 de su probabilidad en cero o por "
     "debajo; como mucho puede recortarse ahí 0.01 (una distancia, un rozamiento o un peso es "
     "positivo)\n"},
    {"UncertaintyWithoutDistribution",
     {"--uncertainty", "10", "0.7", "1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: --uncertainty necesita al menos un dato dado como distribución (BAJO..ALTO, "
     "normal:MEDIA:DT, triangular:BAJO:MODA:ALTO o student:MEDIA:S:N); si todos los datos son "
     "números, la orden sin --uncertainty calcula la velocidad\n"},
    {"UncertaintyForm",
     {"--uncertainty", "gauss:10:1", "0.7", "1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: distance: «gauss:10:1» no es ninguna de las formas un número, BAJO..ALTO, "
     "normal:MEDIA:DT, triangular:BAJO:MODA:ALTO o student:MEDIA:S:N\n"},
    {"UncertaintyCount",
     {"--uncertainty", "10", "0.7", "triangular:900:1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: weight1: «triangular:900:1000» necesita 3 números "
     "(triangular:BAJO:MODA:ALTO), no 2\n"},
    {"UncertaintyOption",
     {"--uncertainty", "--trials", "50", "10", "0.7..0.8", "1000", "1500"},
     "",
     2,
     "",
     "quarnel-calc: --trials lleva un número entero de simulaciones de 2000 (para esta "
     "cobertura) a 100000000, no «50»\n"},
    // --batch: the hint about a Spanish spreadsheet's rows, and rows that are no text.
    {"BatchSemicolonRows",
     {"--batch"},
     "distancia;rozamiento;peso1;peso2\n10;0,7;1000;1500\n",
     1,
     "distance,friction,weight1,weight2,ms,kmh,error\n"
     "distancia;rozamiento;peso1;peso2,,,,,,\"Malformed row: expected 4 fields, found 1\"\n"
     "10;0,7;1000;1500,,,,,\"Malformed row: expected 4 fields, found 2\"\n",
     "quarnel-calc: las filas parecen separadas por ';' con coma decimal, como escribe el CSV "
     "una hoja de cálculo donde la marca decimal es ','. Indique --decimal-comma para leerlas "
     "así.\n"},
    {"BatchUtf16WithoutMark",
     {"--batch"},
     std::string("1\0"
                 "0\0"
                 ",\0",
                 6),
     2,
     "",
     "quarnel-calc: las filas de --batch contienen un byte NUL (byte 1): no son texto, o son "
     "UTF-16 sin su marca de orden de bytes. Guárdelas como UTF-8 (en PowerShell: Out-File "
     "-Encoding utf8) o como UTF-16 con su marca de orden de bytes.\n"},
    {"BatchLatin1",
     {"--batch"},
     "10,0.7,1000,1500\nA\xF3,1,1,1\n",
     1,
     "distance,friction,weight1,weight2,ms,kmh,error\n10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n"
     ",,,,,,Not UTF-8 text at byte 18; the rest of the input was not read\n",
     "quarnel-calc: las filas de --batch no son texto UTF-8 (byte 18). Guárdelas como UTF-8 (el "
     "«CSV UTF-8» de una hoja de cálculo) o como UTF-16 con su marca de orden de bytes.\n"},
    // A Spanish spreadsheet's rows with --decimal-comma: no hint, the same digits.
    {"BatchSpanishSpreadsheet",
     {"--batch", "--decimal-comma"},
     "caso;distancia;rozamiento;peso1;peso2\r\nA-1;10;0,7;1000;1500\r\n",
     0,
     "caso;distancia;rozamiento;peso1;peso2;ms;kmh;error\nA-1;10;0,7;1000;1500;14,35 m/s;51,67 "
     "km/h;\n",
     ""},
};

class SpanishLocaleTest : public testing::TestWithParam<SpanishCase> {};

TEST_P(SpanishLocaleTest, ComputesAsEverywhereAndSpeaksSpanish) {
    ASSERT_TRUE(spanishLocaleMade()) << "localedef did not make es_ES.UTF-8";
    const SpanishCase &row = GetParam();
    const ToolRun run = runTool(spanish, row.args, row.input);
    EXPECT_EQ(run.status, row.status) << run.err;
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err.substr(0, row.errStart.size()), row.errStart);
}

INSTANTIATE_TEST_SUITE_P(Arguments, SpanishLocaleTest, testing::ValuesIn(spanishCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The test skids' form is in the help of either language, and the help's own
// example with the decimal comma is taken.
TEST(HelpTest, NamesTheTestSkidsInEitherLanguage) {
    ASSERT_TRUE(spanishLocaleMade()) << "localedef did not make es_ES.UTF-8";
    const ToolRun english = runTool(userLocale({{"LANG", "C"}}), {"--help"}, "");
    EXPECT_NE(english.out.find("  skids:V1,V2,...           test skids, for FRICTION: each V is a "
                               "friction\n"),
              std::string::npos);
    const ToolRun spanishHelp = runTool(spanish, {"--help"}, "");
    EXPECT_NE(spanishHelp.out.find("  skids:V1,V2,...           ensayos de frenada, para FRICCIÓN: "
                                   "cada V es un\n"),
              std::string::npos);
    for (const ToolRun *help : {&english, &spanishHelp}) {
        EXPECT_NE(help->out.find("(skids:0,62;0,70;0,66)"), std::string::npos);
    }
    const ToolRun example = runTool(spanish,
                                    {"--uncertainty", "--decimal-comma", "--trials", "10000", "10",
                                     "skids:0,62;0,70;0,66", "1000", "1500"},
                                    "");
    EXPECT_EQ(example.status, 0) << example.err;
}
#else
// ---- on Windows the language is the user's interface language, as the
// system reports it (under wine: the locale wine runs in, such as
// LC_ALL=es_ES.UTF-8 with that locale made).
TEST(MessageLanguageTest, UsageErrorInTheUsersInterfaceLanguage) {
    const bool spanish = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_SPANISH;
    const ToolRun usage = runTool({}, {"10", "0.7"}, "");
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, spanish ? "quarnel-calc: se esperaban 4 datos, hay 2\n"
                                   "Escriba «quarnel-calc --help» para más información.\n"
                                 : "quarnel-calc: expected 4 inputs, got 2\n"
                                   "Try 'quarnel-calc --help' for more information.\n");
    // Whatever the language, "." computes.
    const ToolRun computed = runTool({}, {"10", "0.7", "1000", "1500"}, "");
    EXPECT_EQ(computed.out, "14.35 m/s\t51.67 km/h\n");
}
#endif

// ---- the catalogue reader of the Windows build, read here on the catalogue
// the build compiled from po/es.po.

std::vector<unsigned char> builtCatalogue() {
    std::ifstream in(QUARNEL_SPANISH_MO, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MoCatalogueTest, FindsTheTranslationsOfPoEs) {
    const std::vector<unsigned char> bytes = builtCatalogue();
    ASSERT_GT(bytes.size(), 100u);
    const quarnel::messages::MoCatalogue catalogue(bytes);
    const std::pair<const char *, const char *> known[] = {
        {"report written to %1", "informe escrito en %1"},
        {"Try 'quarnel-calc --help' for more information.",
         "Escriba «quarnel-calc --help» para más información."},
        {"expected 4 inputs, got %1", "se esperaban 4 datos, hay %1"},
        {"%1 is given more than once", "%1 aparece más de una vez"},
        {"--cases goes with --validate", "--cases va con --validate"},
    };
    for (const auto &[english, spanishText] : known)
        EXPECT_EQ(catalogue.lookUp(english), spanishText) << english;
    EXPECT_EQ(catalogue.lookUp("no such message"), "no such message");
}

// Damaged bytes give the English messages, never a read outside them.
TEST(MoCatalogueTest, DamagedCatalogueHoldsNothing) {
    std::vector<unsigned char> bytes = builtCatalogue();
    ASSERT_GT(bytes.size(), 100u);
    const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 40);
    EXPECT_EQ(quarnel::messages::MoCatalogue(cut).lookUp("report written to %1"),
              "report written to %1");
    std::vector<unsigned char> wrongMagic = bytes;
    wrongMagic[0] ^= 0xFF;
    EXPECT_EQ(quarnel::messages::MoCatalogue(wrongMagic).size(), 0u);
    EXPECT_EQ(quarnel::messages::MoCatalogue({}).lookUp("report written to %1"),
              "report written to %1");
}

} // namespace
