// The case file: written in the documented form, read back to the same case,
// and every text that is not such a file refused with what is wrong and where.
#include "case/CaseFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace quarnel::casefile;
using Kind = CaseFileProblem::Kind;

// A case with its texts filled in and uncertainty on. The commas, non-ASCII letters, quotes, line
// break and tab are there to pass through the JSON escaping and come back unchanged.
Case fullCase() {
    Case c;
    c.inputs = {"9,5..10,5", "skids:0,61;0,63", "normal:1000:10", "1500"};
    c.decimalMark = ",";
    c.range = false;
    c.uncertainty = true;
    c.trials = "200000";
    c.seed = "11";
    c.coverage = "99";
    c.limit = "50";
    c.commonWeightError = "1";
    // The first text is the case number and the last one the notes, as the written form below
    // shows.
    c.texts = {"AT-2026/0042",
               "TIP 12345",
               "Seat Ibiza 1234-BCD",
               "N-340, p.k. 1021",
               "31/12/2026 23:40",
               "ensayos de frenada, μ medio",
               "«comillas» \"dobles\"\ny una segunda línea\t con tabulador"};
    return c;
}

// The form docs/case-file.md documents, written out by hand.
const char *const documentedText = R"({
  "format": "quarnel-case",
  "formatVersion": 1,
  "program": "quarnel-calc 2.0.0",
  "decimalMark": ".",
  "separator": null,
  "inputs": {
    "distance": "14.2",
    "friction": "0.55..0.70",
    "weight1": "1320",
    "weight2": "1250"
  },
  "range": true,
  "uncertainty": null,
  "case": {
    "caseNumber": "AT-2026/0042",
    "author": null,
    "vehicles": null,
    "place": null,
    "date": null,
    "frictionSource": null,
    "notes": "Calzada seca; μ según tablas"
  }
}
)";

// The comparison is of the whole text, so key order, indentation and the final line break count
// too. Fields left unset show their written defaults: the decimal mark is "." and the separator,
// the uncertainty and the empty texts are null.
TEST(CaseFile, IsWrittenInTheDocumentedForm) {
    Case c;
    c.inputs = {"14.2", "0.55..0.70", "1320", "1250"};
    c.range = true;
    c.texts[0] = "AT-2026/0042";
    c.texts[6] = "Calzada seca; μ según tablas";
    EXPECT_EQ(caseFileText(c, "quarnel-calc 2.0.0"), documentedText);
}

TEST(CaseFile, ReadsBackEveryFieldAsTyped) {
    // The default case is included so that empty fields, written as null, are shown to read back
    // as empty.
    for (const Case &c : {fullCase(), Case{}}) {
        const auto read = readCaseFile(caseFileText(c, "quarnel-calc 2.0.0"));
        ASSERT_TRUE(std::holds_alternative<Case>(read));
        EXPECT_EQ(std::get<Case>(read), c);
    }
    // Reading the text written by hand catches a mistake that writer and reader share, which the
    // round trip above would hide.
    const auto documented = readCaseFile(documentedText);
    ASSERT_TRUE(std::holds_alternative<Case>(documented));
    EXPECT_EQ(std::get<Case>(documented).inputs[1], "0.55..0.70");
    EXPECT_TRUE(std::get<Case>(documented).range);
    EXPECT_FALSE(std::get<Case>(documented).uncertainty);
}

TEST(CaseFile, NamesTheLineAndColumnOfADamagedFile) {
    const struct {
        std::string text;
        std::size_t line, column;
    } cases[] = {
        {"{\n  \"format\": \"quarnel-case\",\n  oops\n}\n", 3, 3},
        {"{\"format\": \"quarnel-case\", \"formatVersion\": 1,}", 1, 47}, // the "}"
        {"", 1, 1},
        {"{\n  \"inputs\": {\n    \"distance\": \"10\"\n", 4, 1}, // cut short
    };
    for (const auto &c : cases) {
        const auto read = readCaseFile(c.text);
        // std::get throws on the wrong alternative, so the test has to stop here when the text was
        // read as a case; the streamed text tells which row it was.
        ASSERT_TRUE(std::holds_alternative<CaseFileProblem>(read)) << c.text;
        const auto &problem = std::get<CaseFileProblem>(read);
        EXPECT_EQ(problem.kind, Kind::damaged) << c.text;
        EXPECT_EQ(problem.line, c.line) << c.text;
        EXPECT_EQ(problem.column, c.column) << c.text;
    }
}

// The rows with a bad format or version lack the other keys as well, and still the format or
// version is what gets reported: these are checked first.
TEST(CaseFile, RefusesWhatIsNotACaseOfThisVersion) {
    // An object left open after a comma, so that a row adds its keys and the closing brace.
    const std::string head = R"({"format": "quarnel-case", "formatVersion": 1, "program": "p", )"
                             R"("decimalMark": ".", )";
    // Valid inputs without a closing brace; the rows that use them differ in what follows, which
    // is then the one fault in the text.
    const std::string inputs =
        R"("inputs": {"distance": "10", "friction": "0.7", "weight1": "1000", "weight2": "1500"})";
    // A misspelled key such as "rango" or "trails" is refused rather than skipped, so a setting
    // cannot get lost unnoticed. A JSON number where a text belongs is a wrong type, since the
    // case keeps its fields as typed.
    const struct {
        std::string text;
        Kind kind;
        // Nested keys are given as a path with dots: "inputs.weight2".
        std::string key;
    } cases[] = {
        {"[1, 2]", Kind::notACaseFile, "format"},
        {R"({"format": "something else", "formatVersion": 1})", Kind::notACaseFile, "format"},
        {R"({"format": "quarnel-case", "formatVersion": "1"})", Kind::wrongType, "formatVersion"},
        {R"({"format": "quarnel-case", "formatVersion": 2})", Kind::newerFormat, "formatVersion"},
        {head + "\"range\": false}", Kind::missingKey, "inputs"},
        {head + R"("inputs": {"distance": "10", "friction": "0.7", "weight1": "1000"}})",
         Kind::missingKey, "inputs.weight2"},
        {head +
             R"("inputs": {"distance": 10, "friction": "0.7", "weight1": "1000", "weight2": "1"}})",
         Kind::wrongType, "inputs.distance"},
        {head + inputs + R"(, "rango": true})", Kind::unknownKey, "rango"},
        {head + inputs + R"(, "range": "yes"})", Kind::wrongType, "range"},
        {head + inputs + R"(, "uncertainty": {"trails": "1000"}})", Kind::unknownKey,
         "uncertainty.trails"},
        {head + inputs + R"(, "uncertainty": {"seed": 7}})", Kind::wrongType, "uncertainty.seed"},
        {head + inputs + R"(, "case": {"notes": ["a"]}})", Kind::wrongType, "case.notes"},
        {head + inputs + R"(, "case": "AT-1"})", Kind::wrongType, "case"},
    };
    for (const auto &c : cases) {
        const auto read = readCaseFile(c.text);
        ASSERT_TRUE(std::holds_alternative<CaseFileProblem>(read)) << c.text;
        const auto &problem = std::get<CaseFileProblem>(read);
        EXPECT_EQ(problem.kind, c.kind) << c.text;
        EXPECT_EQ(problem.key, c.key) << c.text;
    }
    // The version found in the file is passed on with the problem. Should another result come
    // back, std::get throws and GoogleTest reports the test as failed.
    const auto newer = readCaseFile(R"({"format": "quarnel-case", "formatVersion": 7})");
    EXPECT_EQ(std::get<CaseFileProblem>(newer).version, 7);
}

} // namespace
