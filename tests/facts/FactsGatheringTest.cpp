// The facts a page states, gathered from a case's settings as quarnel-calc
// and the workbench gather them, against results known beforehand (the
// README's worked examples) and closed forms.
#include "facts/FactsGathering.h"
#include "facts/CaseSettings.h"
#include "facts/PageDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

namespace {

using namespace quarnel;

// Sets the four inputs alone, so everything else keeps the defaults of a case; tests then change
// just the settings they are about.
casefile::Case caseOf(std::array<std::string, 4> inputs) {
    casefile::Case theCase;
    theCase.inputs = std::move(inputs);
    return theCase;
}

// Takes a case through both steps, settings first and then facts, and expects success. A refusal
// or a failed computation is reported with its text before the std::get at the end throws, so the
// log tells why and not just that the variant held something else.
facts::ReportFacts gathered(const casefile::Case &theCase) {
    const auto settings = facts::caseSettings(theCase);
    EXPECT_TRUE(std::holds_alternative<facts::CaseSettings>(settings));
    facts::PagePlace place;
    place.reportPath = "informe.pdf";
    auto made = facts::gatherReportFacts(std::get<facts::CaseSettings>(settings), place);
    if (const auto *refused = std::get_if<Refusal>(&made))
        ADD_FAILURE() << englishText(*refused);
    if (const auto *failed = std::get_if<facts::ComputationFailure>(&made))
        ADD_FAILURE() << analysis::failureText(
            *failed, [](const Notice &notice) { return englishText(notice); });
    return std::get<facts::GatheredFacts>(made).facts;
}

TEST(FactsGatheringTest, OneComputationAsTheWindowGivesIt) {
    // By the closed form: 1500 * 0.7 * 19.62 * 10 / 1000 = 206.01, whose root is 14.35 m/s, and
    // times 3.6 that is 51.67 km/h.
    const facts::ReportFacts f = gathered(caseOf({"10", "0.7", "1000", "1500"}));
    EXPECT_EQ(f.result.metersPerSecondText, "14.35 m/s");
    EXPECT_EQ(f.result.kilometersPerHourText, "51.67 km/h");
    EXPECT_EQ(f.values, (std::array<std::string, 4>{"10", "0.7", "1000", "1500"}));
    EXPECT_FALSE(f.range);
    EXPECT_FALSE(f.uncertainty);
    // A value-initialized array is all false: none of the four inputs is flagged.
    EXPECT_EQ(f.implausible, (std::array<bool, 4>{}));
    EXPECT_EQ(f.commandLine, "quarnel-calc --report informe.pdf -- 10 0.7 1000 1500");
}

TEST(FactsGatheringTest, IntervalsGiveTheirCornersAndSpeeds) {
    const facts::ReportFacts f = gathered(caseOf({"9.5..10.5", "0.65..0.8", "1000", "1500"}));
    ASSERT_TRUE(f.range);
    // The speed grows with both intervals, so the lowest one takes both lower ends: the root of
    // 1500 * 0.65 * 19.62 * 9.5 / 1000 = 181.73 is 13.48 m/s, or 48.53 km/h.
    EXPECT_EQ(f.range->speeds.lowest.kilometersPerHourText, "48.53 km/h");
    EXPECT_EQ(f.range->speeds.highest.kilometersPerHourText, "56.6 km/h");
    EXPECT_EQ(f.range->lowestCorner, (std::array<std::string, 4>{"9.5", "0.65", "1000", "1500"}));
    EXPECT_EQ(f.range->highestCorner, (std::array<std::string, 4>{"10.5", "0.8", "1000", "1500"}));
    // Two of the four inputs are intervals, and the fixed ones get no share.
    ASSERT_EQ(f.range->speeds.shares.size(), 2u);
    EXPECT_EQ(f.range->speeds.shares[0].percent, 33);
}

TEST(FactsGatheringTest, ACaseFileIsReopenedByTheCommand) {
    const casefile::Case theCase = caseOf({"10", "0.7", "1000", "1500"});
    const auto settings = std::get<facts::CaseSettings>(facts::caseSettings(theCase));
    facts::PagePlace place;
    place.reportPath = "p.pdf";
    // The digest is carried through as given, so a short text is enough to recognize it by.
    place.caseFile = facts::CaseFileFacts{"caso 1.quarnel", "ab"};
    const auto made = facts::gatherReportFacts(settings, place);
    const facts::ReportFacts &f = std::get<facts::GatheredFacts>(made).facts;
    // Quoted for the shell of the system it runs on.
#ifdef _WIN32
    EXPECT_EQ(f.commandLine, "quarnel-calc --open \"caso 1.quarnel\" --report p.pdf");
#else
    // The name holds a space and is quoted, p.pdf needs no quotes, and the four inputs are not
    // repeated because the case file brings them.
    EXPECT_EQ(f.commandLine, "quarnel-calc --open 'caso 1.quarnel' --report p.pdf");
#endif
    ASSERT_TRUE(f.caseFile);
    EXPECT_EQ(f.caseFile->sha256, "ab");
}

TEST(FactsGatheringTest, WarningsForValuesOutsideThoseMetInPractice) {
    const casefile::Case theCase = caseOf({"10", "7", "1000", "1500"});
    const auto settings = std::get<facts::CaseSettings>(facts::caseSettings(theCase));
    const auto made = facts::gatherReportFacts(settings, {});
    const auto &g = std::get<facts::GatheredFacts>(made);
    // A friction value of 7 is flagged, not refused: the facts are still made, with one warning
    // for the one flagged input.
    EXPECT_EQ(g.facts.implausible, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(g.warnings.size(), 1u);
}

// v = k √d with d rectangular on [9, 11]: every trial lies between k √9 and
// k √11, and the page's histogram, which shows 0.1 % to 99.9 % of the trials
// with room on both sides, counts them all.
TEST(FactsGatheringTest, TheHistogramCountsTheTrials) {
    casefile::Case theCase = caseOf({"9..11", "0.7", "1000", "1500"});
    // With the uncertainty on, the interval 9..11 is read as a rectangular distribution and not as
    // a range of speeds.
    theCase.uncertainty = true;
    theCase.trials = "20000";
    const facts::ReportFacts f = gathered(theCase);
    ASSERT_TRUE(f.uncertainty);
    const facts::UncertaintyFacts &u = *f.uncertainty;
    EXPECT_EQ(u.trials, 20000u);
    // The case sets no seed, so this is the default one.
    EXPECT_EQ(u.seed, 7u);
    ASSERT_EQ(u.histogram.counts.size(), facts::histogramBins);
    // The 0ULL makes the sum run in 64 bits; a plain 0 would add the counts up in an int.
    EXPECT_EQ(std::accumulate(u.histogram.counts.begin(), u.histogram.counts.end(), 0ULL),
              20000ULL);
    // The speed in km/h for a distance of 1 m: the root of 20.601 times 3.6, about 16.34. The
    // trials then lie between 49.02 and 54.19.
    const double k = std::sqrt(1500 * 0.7 * 19.62 / 1000) * 3.6;
    EXPECT_LT(u.histogram.low, k * 3);
    EXPECT_GT(u.histogram.high, k * std::sqrt(11.0));
    // The room on both sides together stays under a fifth of the trials' width of 5.17, so the
    // histogram cannot pass by being far too wide.
    EXPECT_LT(u.histogram.high - u.histogram.low, 1.2 * k * (std::sqrt(11.0) - 3));
    EXPECT_EQ(u.inputs[0].kind, analysis::Distribution::Kind::rectangular);
    EXPECT_EQ(u.inputs[0].words, "rectangular entre 9 y 11");
    // The closing space keeps a seed such as 70 from matching.
    EXPECT_NE(f.commandLine.find(" --uncertainty --trials 20000 --seed 7 "), std::string::npos)
        << f.commandLine;
}

// The workbench hands over the run it made for its results: the page it
// gives is, to the byte, the page of a run made afresh from the same settings
// (the Monte Carlo is reproducible for a given seed).
TEST(FactsGatheringTest, ARunHandedOverGivesThePageOfAFreshRun) {
    casefile::Case theCase = caseOf({"9.5..10.5", "student:0.7:0.03:5", "1000", "1500"});
    theCase.uncertainty = true;
    theCase.trials = "20000";
    theCase.limit = "50";
    const auto settings = std::get<facts::CaseSettings>(facts::caseSettings(theCase));
    facts::PagePlace place;
    place.reportPath = "informe.pdf";
    // Uses the settings' own inputs, options and separators; with others the run would differ from
    // the one the gathering makes for itself.
    const auto run = analysis::computeSpeedUncertainty(settings.inputs, settings.uncertainty,
                                                       settings.separators());
    const auto *computed = std::get_if<analysis::SpeedUncertainty>(&run);
    // Needed for the comparison below to mean something: a null pointer asks for a fresh run, so
    // after a failed run both pages would be made afresh and agree anyway.
    ASSERT_NE(computed, nullptr);
    // Compares whole documents as text, so a difference in any fact written there shows. Null
    // makes the gathering run the Monte Carlo itself.
    const auto page = [&](const analysis::SpeedUncertainty *given) {
        auto made = facts::gatherReportFacts(settings, place, given);
        facts::PageDocument document;
        document.file = "informe.pdf";
        document.report = std::get<facts::GatheredFacts>(made).facts;
        return facts::pageDocumentText(document);
    };
    EXPECT_EQ(page(computed), page(nullptr));
    // And it is that run the page states, not one of its own.
    analysis::UncertaintyOptionTexts otherSeed = settings.uncertainty;
    // Equal pages alone would not show that the given run is used, since ignoring it gives the
    // same page. The settings still say seed 7, so an 8 in the facts can come from the given run
    // alone.
    otherSeed.seed = "8";
    const auto other =
        analysis::computeSpeedUncertainty(settings.inputs, otherSeed, settings.separators());
    const auto made =
        facts::gatherReportFacts(settings, place, &std::get<analysis::SpeedUncertainty>(other));
    EXPECT_EQ(std::get<facts::GatheredFacts>(made).facts.uncertainty->seed, 8u);
}

// ---- the rules quarnel-calc applies to the command line of a case.

struct SettingsCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
    const char *name;
    casefile::Case theCase;
    // The whole English text, compared word for word.
    const char *refusal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SettingsCase; otherwise a failing row would be printed as raw bytes.
void PrintTo(const SettingsCase &row, std::ostream *out) {
    *out << row.name;
}

std::vector<SettingsCase> settingsCases() {
    // Starts each row from a case that is accepted and changes just what the row is about, so the
    // refusal can have no other cause.
    const auto with = [](auto change) {
        casefile::Case theCase = caseOf({"10", "0.7", "1000", "1500"});
        change(theCase);
        return theCase;
    };
    return {
        {"TwoCharacterSeparator", with([](auto &c) { c.separator = ",,"; }),
         "--separator takes one character, not ',,'"},
        {"SeparatorAndComma", with([](auto &c) {
             c.separator = ",";
             c.decimalMark = ",";
         }),
         "--decimal-comma and --separator exclude each other"},
        {"MonteCarloOfIntervals", with([](auto &c) {
             c.uncertainty = true;
             c.range = true;
         }),
         "--uncertainty takes its inputs as arguments, without --range or --batch"},
        {"EmptyTrials", with([](auto &c) {
             // An empty text is not the same as an option left out: a case that never sets its
             // trials is accepted.
             c.uncertainty = true;
             c.trials = "";
         }),
         "--trials needs a value"},
        {"EmptyCaseText", with([](auto &c) { c.texts[1] = ""; }), "--author needs a text"},
    };
}

class CaseSettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(CaseSettingsTest, RefusedAsQuarnelCalcRefusesTheCommand) {
    const auto settings = facts::caseSettings(GetParam().theCase);
    // Stops here if the case was accepted, as the std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<Refusal>(settings));
    EXPECT_EQ(englishText(std::get<Refusal>(settings)), GetParam().refusal);
}

// The prefix makes this suite Cases/CaseSettingsTest, apart from the plain CaseSettingsTest below.
INSTANTIATE_TEST_SUITE_P(Cases, CaseSettingsTest, testing::ValuesIn(settingsCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// A decimal comma changes the texts but leaves the constant with its point, while a separator
// changes both.
TEST(CaseSettingsTest, SeparatorsAsQuarnelCalcComputes) {
    casefile::Case theCase = caseOf({"10", "0,7", "1000", "1500"});
    theCase.decimalMark = ",";
    const auto comma = std::get<facts::CaseSettings>(facts::caseSettings(theCase)).separators();
    EXPECT_EQ(comma.texts, DecimalSeparator(U','));
    EXPECT_EQ(comma.constant, DecimalSeparator(U'.'));
    // Goes back to the point first, because a decimal comma and a separator together are refused.
    theCase.decimalMark = ".";
    // One character but two bytes in UTF-8: the limit of one character must not be counted in
    // bytes.
    theCase.separator = "·";
    const auto dot = std::get<facts::CaseSettings>(facts::caseSettings(theCase)).separators();
    EXPECT_EQ(dot.texts, DecimalSeparator(U'·'));
    EXPECT_EQ(dot.constant, DecimalSeparator(U'·'));
}

} // namespace
