// The document quarnel-calc hands quarnel-report: every fact reads back as
// it was written (doubles to the bit, in a locale with a decimal comma too),
// and a document that is damaged, of another version or of the wrong shape
// is refused with a message naming what is wrong.
#include "facts/PageDocument.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace quarnel;
using facts::PageDocument;

// Doubles that a shortest-digits writer or a locale-bound reader can get
// wrong: no short decimal form, the extremes, a negative zero, the values
// JSON has no number for.
const double awkward[] = {
    0.1,
    1.0 / 3.0,
    51.67,
    14.352700112,
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::max(),
    -0.0,
    0.30000000000000004,
    9007199254740993.0,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
};

// The texts stay the same whatever the value is, so they must travel as written and not be worked
// out again from the number. For the largest double the km/h overflow to infinity, which has to
// survive as well.
SpeedResult speed(double value) {
    return {value, value * 3.6, "14.35 m/s", "51.67 km/h"};
}

// Fills the optional parts and the lists, so that a round trip passes through their keys too. The
// facts need not fit together as a real case would. Many numbers are the value times or divided by
// a different factor, so that for an ordinary value two swapped fields show: 0.1 gives a mean of
// 0.1, a deviation of -0.1 and a reached tolerance of 0.5.
facts::ReportFacts everyFact(double value) {
    facts::ReportFacts f;
    // The last input differs from the one in values, which tells what was typed from what was
    // computed with.
    f.typed = {"10", "0,7", "1000", "student:1500:40:3"};
    f.values = {"10", "0,7", "1000", "1500"};
    f.result = speed(value);
    f.implausible = {true, false, false, true};
    f.postImpact = analysis::PostImpactCheck{speed(-value), true};
    analysis::SpeedRange speeds{
        speed(value), speed(value * 2), {{"distance", 33}, {"weight2", 67}}};
    // One check is present and one is absent, so both states of the optional are written and read.
    f.range = facts::RangeFacts{speeds,
                                {"9,5", "0,65", "1500", "1000"},
                                {"10,5", "0,8", "1000", "1500"},
                                {analysis::PostImpactCheck{speed(value), false}, std::nullopt}};
    facts::UncertaintyFacts u;
    // Inputs 1 and 2 keep their defaults, which must read back as well.
    u.inputs[0] = {analysis::Distribution::Kind::rectangular,
                   "rectangular entre 9,5 y 10,5",
                   {9.5, value},
                   ""};
    // The letter μ, the semicolons and the parentheses have to come through as plain text.
    u.inputs[3] = {analysis::Distribution::Kind::student,
                   "media de 3 ensayos de frenada",
                   {value, -value},
                   "0,62; 50 km/h hasta parar en 14 m (μ = 0,702276228949691); 0,66"};
    u.coverageText = "95";
    // Doubles hold whole numbers exactly only up to 2^53, so a reader that took the seed through a
    // double would change it.
    u.seed = std::numeric_limits<std::uint64_t>::max();
    u.estimate = speed(value);
    u.mean = value;
    u.stdev = -value;
    u.symmetric = {value, 2 * value};
    u.shortest = {value / 3, value};
    u.oneSided = {value, value / 7};
    u.shares = {{"distance", 60}, {"weight2", 40}};
    analysis::LimitCheck limit;
    limit.limit = value;
    limit.limitText = "50";
    // Too large for 32 bits, so a narrower count on the way would show.
    limit.above = 123456789012345ULL;
    limit.probability = value;
    limit.probabilityText = "0.2969";
    limit.uncertainty = value / 11;
    limit.uncertaintyText = "0.00046";
    limit.verdict = analysis::LimitVerdict::notExceeded;
    limit.undecided = true;
    limit.trialsNeeded = "4100000";
    u.limit = limit;
    u.trials = 10'000'000;
    u.redraws = 3;
    u.stopping = analysis::Stopping::adaptiveAtCap;
    u.tolerance = value;
    u.reached = value * 5;
    u.cutMasses = {{"weight2", value}};
    u.heavyTailed = {"weight2"};
    u.divisorReachesZero = true;
    // The first row has no degrees of freedom and the second has, to keep "none" apart from a
    // number.
    u.gum.rows = {{"distance", "rectangular", "m", value, value * 2, value * 3, std::nullopt, 55},
                  {"common-weight", "normal", "", value, 0, 0, value, 45}};
    u.gum.estimate = value;
    u.gum.combined = value / 13;
    u.gum.effectiveDegreesOfFreedom = value;
    u.gum.coverageFactor = 1.959963984540054;
    u.gum.interval = {value, value * 9};
    u.gumCheck = {value, -value, value / 17, true};
    u.histogram.low = value;
    u.histogram.high = value * 19;
    // The list must have its full length before a single bin is set below.
    u.histogram.counts.assign(facts::histogramBins, 0);
    u.histogram.counts[7] = std::numeric_limits<std::uint64_t>::max();
    f.uncertainty = u;
    f.separator = DecimalSeparator(U',');
    // Empty texts, letters outside ASCII and a line break, which JSON allows in a string only when
    // escaped.
    f.caseTexts = {"AT-2026/0042",    "Ag. 1234", "", "Calle Mayor «centro»", "", "",
                   "Línea 1\nLínea 2"};
    // Holds quotes and a space, which must not be taken apart on the way.
    f.commandLine = "quarnel-calc --report 'a b.pdf' -- 10 0,7 1000 1500";
    f.commandShell = facts::CommandShell::cmd;
    f.caseFile = facts::CaseFileFacts{"caso ñ.quarnel", std::string(64, 'a')};
    return f;
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void expectSame(const SpeedResult &a, const SpeedResult &b) {
    EXPECT_TRUE(sameBits(a.metersPerSecond, b.metersPerSecond)) << a.metersPerSecond;
    EXPECT_TRUE(sameBits(a.kilometersPerHour, b.kilometersPerHour)) << a.kilometersPerHour;
    EXPECT_EQ(a.metersPerSecondText, b.metersPerSecondText);
    EXPECT_EQ(a.kilometersPerHourText, b.kilometersPerHourText);
}

// Expects a to come from everyFact(), so a's optional parts are used without asking. Those of b
// are asserted first, since reading through an empty optional is undefined. A failed assertion
// leaves this function but not the test that called it, so a loop over values goes on with the
// next one.
void expectSame(const facts::ReportFacts &a, const facts::ReportFacts &b) {
    EXPECT_EQ(a.typed, b.typed);
    EXPECT_EQ(a.values, b.values);
    expectSame(a.result, b.result);
    EXPECT_EQ(a.implausible, b.implausible);
    ASSERT_TRUE(b.postImpact);
    expectSame(a.postImpact->slide, b.postImpact->slide);
    EXPECT_EQ(a.postImpact->speedBelow, b.postImpact->speedBelow);
    ASSERT_TRUE(b.range);
    expectSame(a.range->speeds.highest, b.range->speeds.highest);
    // Checked before the elements are indexed, which does no bounds check of its own.
    ASSERT_EQ(b.range->speeds.shares.size(), 2u);
    EXPECT_EQ(b.range->speeds.shares[1].name, "weight2");
    EXPECT_EQ(b.range->speeds.shares[1].percent, 67);
    EXPECT_EQ(a.range->lowestCorner, b.range->lowestCorner);
    EXPECT_EQ(a.range->highestCorner, b.range->highestCorner);
    // The lowest corner was given a check and the highest none; a reader that filled in a default
    // one would fail here.
    EXPECT_TRUE(b.range->checks.lowest && !b.range->checks.highest);
    const facts::UncertaintyFacts &u = *a.uncertainty;
    ASSERT_TRUE(b.uncertainty);
    const facts::UncertaintyFacts &v = *b.uncertainty;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(u.inputs[i].kind, v.inputs[i].kind);
        EXPECT_EQ(u.inputs[i].words, v.inputs[i].words);
        EXPECT_EQ(u.inputs[i].skids, v.inputs[i].skids);
        EXPECT_TRUE(sameBits(u.inputs[i].covered.high, v.inputs[i].covered.high));
    }
    EXPECT_EQ(v.seed, u.seed);
    // Only the first pair names its type, and the other braces take theirs from it. The numbers
    // are picked from the different parts of the uncertainty, and a mismatch prints both values.
    for (const auto &[x, y] : {std::pair{u.mean, v.mean},
                               {u.stdev, v.stdev},
                               {u.symmetric.high, v.symmetric.high},
                               {u.shortest.low, v.shortest.low},
                               {u.oneSided.atMost, v.oneSided.atMost},
                               {u.tolerance, v.tolerance},
                               {u.reached, v.reached},
                               {u.limit->uncertainty, v.limit->uncertainty},
                               {u.cutMasses[0].mass, v.cutMasses[0].mass},
                               {u.gum.combined, v.gum.combined},
                               {*u.gum.effectiveDegreesOfFreedom, *v.gum.effectiveDegreesOfFreedom},
                               {u.gum.coverageFactor, v.gum.coverageFactor},
                               {*u.gum.rows[1].degreesOfFreedom, *v.gum.rows[1].degreesOfFreedom},
                               {u.gumCheck.tolerance, v.gumCheck.tolerance},
                               {u.histogram.high, v.histogram.high}})
        EXPECT_TRUE(sameBits(x, y)) << x << " read back as " << y;
    EXPECT_EQ(v.limit->above, u.limit->above);
    EXPECT_EQ(v.limit->verdict, u.limit->verdict);
    EXPECT_EQ(v.limit->trialsNeeded, u.limit->trialsNeeded);
    EXPECT_EQ(v.stopping, u.stopping);
    EXPECT_EQ(v.heavyTailed, u.heavyTailed);
    EXPECT_EQ(v.gum.rows[1].name, "common-weight");
    // An absent number must come back absent and not as 0.
    EXPECT_FALSE(v.gum.rows[0].degreesOfFreedom);
    EXPECT_EQ(v.gum.rows[0].unit, "m");
    EXPECT_EQ(v.histogram.counts, u.histogram.counts);
    EXPECT_TRUE(v.divisorReachesZero && v.gumCheck.valid);
    EXPECT_EQ(b.separator, a.separator);
    EXPECT_EQ(b.caseTexts, a.caseTexts);
    EXPECT_EQ(b.commandLine, a.commandLine);
    EXPECT_EQ(b.commandShell, a.commandShell);
    ASSERT_TRUE(b.caseFile);
    EXPECT_EQ(b.caseFile->file, a.caseFile->file);
}

// Writes the facts to text and reads them again, the way they pass between the two programs. If
// the reader refuses, its message is recorded first and the std::get then throws, which ends the
// test.
facts::ReportFacts roundTrip(const facts::ReportFacts &f) {
    PageDocument document;
    // A document needs a file name: an empty one is refused.
    document.file = "informe.pdf";
    document.report = f;
    const auto read = facts::readPageDocument(facts::pageDocumentText(document));
    if (const auto *refused = std::get_if<Refusal>(&read))
        ADD_FAILURE() << englishText(*refused);
    return std::get<PageDocument>(read).report;
}

TEST(PageDocumentTest, EveryFactReadsBackAsWritten) {
    for (const double value : awkward) {
        // The checks sit in shared functions, so without this a failure would not tell which value
        // it came from.
        SCOPED_TRACE(value);
        const facts::ReportFacts f = everyFact(value);
        expectSame(f, roundTrip(f));
    }
}

TEST(PageDocumentTest, NotANumberReadsBackAsNotANumber) {
    // Leaves expectSame() aside, because a NaN that reads back as another NaN is good enough here
    // and its bits need not agree.
    const facts::ReportFacts back = roundTrip(everyFact(std::nan("")));
    EXPECT_TRUE(std::isnan(back.result.metersPerSecond));
}

// quarnel-report runs in the user's locale: where "," is the decimal mark
// the numbers must still read back to the bit.
TEST(PageDocumentTest, NumbersReadBackInALocaleWithADecimalComma) {
    // Copied into a string because a later setlocale() may overwrite the text it returned.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // A null result means the locale could not be set, and the old one is then still in force, so
    // skipping leaves nothing to undo.
    if (!std::setlocale(LC_NUMERIC, "comma"))
        GTEST_SKIP() << "the test locale 'comma' is not built (LOCPATH)";
    // Makes sure that the locale really has the comma; with a point the loop would pass without
    // testing anything new.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    for (const double value : awkward) {
        const facts::ReportFacts f = everyFact(value);
        expectSame(f, roundTrip(f));
    }
    // The locale belongs to the whole process, so the tests that run after this one would
    // otherwise get the comma too.
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(PageDocumentTest, TheValidationStatementTravelsAsText) {
    PageDocument document;
    // The kind decides what the document carries: here the statement and no report facts. Its tabs
    // and line ends must be escaped in JSON and come back unchanged.
    document.kind = PageDocument::Kind::validation;
    document.file = "declaración.pdf";
    document.validationStatement = "program\tquarnel-calc 2.0.0\nok\t.\t10\n";
    const auto read = facts::readPageDocument(facts::pageDocumentText(document));
    ASSERT_TRUE(std::holds_alternative<PageDocument>(read));
    EXPECT_EQ(std::get<PageDocument>(read).kind, PageDocument::Kind::validation);
    EXPECT_EQ(std::get<PageDocument>(read).file, "declaración.pdf");
    EXPECT_EQ(std::get<PageDocument>(read).validationStatement, document.validationStatement);
}

// A POSIX file name is bytes: one that is not UTF-8 (from a Latin-1 folder)
// comes back byte for byte.
TEST(PageDocumentTest, AFileNameOfOtherBytesReadsBackByteForByte) {
    // In UTF-8 the byte F1 opens a sequence of four and cannot be followed by a point, and FF
    // occurs nowhere. The last name is plain text, to show that the ordinary case still works
    // beside the others.
    for (const std::string name : {"informe_\xF1.pdf", "\xFF\x80", "informe.pdf"}) {
        PageDocument document;
        document.file = name;
        const auto read = facts::readPageDocument(facts::pageDocumentText(document));
        ASSERT_TRUE(std::holds_alternative<PageDocument>(read));
        EXPECT_EQ(std::get<PageDocument>(read).file, name);
    }
}

// ---- refusals: the document as text, changed in one place.

std::string goodDocument() {
    PageDocument document;
    document.file = "informe.pdf";
    // The cases below look for "mean":51.67 in the text, so this value and theirs must change
    // together.
    document.report = everyFact(51.67);
    return facts::pageDocumentText(document);
}

// Changes the first occurrence only, which some cases rely on: "input":"distance" is found first
// among the shares of the range, and the message expected names that place.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    const std::size_t at = text.find(from);
    // Tells when the writer no longer produces the text a case looks for; otherwise the case would
    // go on with an undamaged document and fail for a reason hard to see.
    EXPECT_NE(at, std::string::npos) << from;
    // Calling replace() at npos would throw, so the text is returned unchanged.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct RefusalCase {
    const char *name;
    std::string document;
    // The whole message, so the key's path and the wording are both held fixed.
    const char *message;
};

// Prints the name alone; the default output would bury a failure under the members' bytes.
void PrintTo(const RefusalCase &row, std::ostream *out) {
    *out << row.name;
}

std::vector<RefusalCase> refusalCases() {
    const std::string good = goodDocument();
    // Positions count from 1: an empty document is damaged at byte 1, and one cut after 40 bytes
    // at byte 41. A renamed key is reported as unknown under its new name, not as missing under
    // its old one. A version given as text is quoted in the message, which sets "1" apart from the
    // number 1. Removing "10" from the typed inputs leaves three of four, so a list of the wrong
    // length counts as a value of the wrong kind.
    return {
        {"Empty", "", "the page's facts handed over are damaged at byte 1"},
        {"Cut", good.substr(0, 40), "the page's facts handed over are damaged at byte 41"},
        // Found by fuzzing: the parser's own refusal of the number.
        {"NumberBeyondDoubles", replaced(good, "\"mean\":51.67", "\"mean\":0.006E134981662564281"),
         "the page's facts handed over are not a Quarnel page document"},
        {"NotAnObject", "[1, 2]", "the page's facts handed over are not a Quarnel page document"},
        {"CaseFile", R"({"format": "quarnel-case", "formatVersion": 1})",
         "the page's facts handed over are not a Quarnel page document"},
        {"NewerVersion", replaced(good, "\"formatVersion\":1", "\"formatVersion\":2"),
         "the page's facts handed over are of version 2; this program reads version 1"},
        {"VersionAsText", replaced(good, "\"formatVersion\":1", "\"formatVersion\":\"1\""),
         "the page's facts handed over are of version \"1\"; this program reads version 1"},
        {"MissingKey", replaced(good, "\"commandLine\":", "\"commandLinea\":"),
         "the page's facts handed over hold the key \"report.commandLinea\", which this "
         "version does not know"},
        {"UnknownPage", replaced(good, "\"page\":\"report\"", "\"page\":\"dial\""),
         "in the page's facts handed over the key \"page\" holds a value of the wrong kind"},
        {"NumberAsText", replaced(good, "\"mean\":51.67", "\"mean\":\"51.67\""),
         "in the page's facts handed over the key \"report.uncertainty.mean\" holds a value of "
         "the wrong kind"},
        {"UnknownInput", replaced(good, "\"input\":\"distance\"", "\"input\":\"speed\""),
         "in the page's facts handed over the key \"report.range.shares[0].input\" holds a value "
         "of the wrong kind"},
        {"ThreeTypedInputs", replaced(good, "\"typed\":[\"10\",", "\"typed\":["),
         "in the page's facts handed over the key \"report.typed\" holds a value of the wrong "
         "kind"},
        {"NegativeCount", replaced(good, "\"redraws\":3", "\"redraws\":-3"),
         "in the page's facts handed over the key \"report.uncertainty.redraws\" holds a value "
         "of the wrong kind"},
        {"TwoCharacterMark", replaced(good, "\"decimalMark\":\",\"", "\"decimalMark\":\",,\""),
         "in the page's facts handed over the key \"report.decimalMark\" holds a value of the "
         "wrong kind"},
        {"NoFile", replaced(good, "\"file\":\"informe.pdf\"", "\"file\":\"\""),
         "in the page's facts handed over the key \"file\" holds a value of the wrong kind"},
    };
}

class PageDocumentRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(PageDocumentRefusalTest, NamesWhatIsWrong) {
    const auto read = facts::readPageDocument(GetParam().document);
    // Stops before the std::get below, which would throw if the document had been accepted.
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_EQ(englishText(std::get<Refusal>(read)), GetParam().message);
}

// The rows' names become the tests' names, so a failing refusal can be run by itself.
INSTANTIATE_TEST_SUITE_P(Documents, PageDocumentRefusalTest, testing::ValuesIn(refusalCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// Takes the key out altogether, unlike the renamed key above, which is refused for the name it
// does not know.
TEST(PageDocumentTest, AMissingKeyIsNamed) {
    const std::string good = goodDocument();
    // The comma goes with the key; if it stayed, the text would no longer be JSON and would be
    // refused as damaged.
    const std::string without = replaced(good, "\"redraws\":3,", "");
    const auto read = facts::readPageDocument(without);
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_EQ(englishText(std::get<Refusal>(read)),
              "the page's facts handed over lack the key \"report.uncertainty.redraws\"");
}

} // namespace
