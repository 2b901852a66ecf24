#include "analysis/range/SpeedRange.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

using Texts = std::array<std::string_view, 4>;
using Shares = std::vector<std::pair<std::string_view, int>>;

// Known bounds: the worked examples of the computation, and square roots
// worked out to 40 digits (none of them near a rounding tie), rounded to two
// decimals; the shares from ln(HIGH/LOW) worked out the same way.
struct RangeCase {
    const char *name;
    Texts inputs;
    std::string lowestMs, lowestKmh, highestMs, highestKmh;
    Shares shares;
};

void PrintTo(const RangeCase &row, std::ostream *out) {
    *out << row.name;
}

const RangeCase rangeCases[] = {
    // Single numbers: both bounds are the one scenario's result, no shares.
    {"Single10",
     {"10", "0.7", "1000", "1500"},
     "14.35 m/s",
     "51.67 km/h",
     "14.35 m/s",
     "51.67 km/h",
     {}},
    {"Single25",
     {"25", "0.75", "1200", "1200"},
     "19.18 m/s",
     "69.05 km/h",
     "19.18 m/s",
     "69.05 km/h",
     {}},
    {"Single12_5",
     {"12.5", "0.8", "1500", "900"},
     "10.85 m/s",
     "39.06 km/h",
     "10.85 m/s",
     "39.06 km/h",
     {}},
    {"SingleTieToEven",
     {"1", "1", "1255.68", "1"},
     "0.12 m/s",
     "0.45 km/h",
     "0.12 m/s",
     "0.45 km/h",
     {}},
    // The worked examples widened. 9.5..10.5 and 0.65..0.8: shares 32.52 and 67.48.
    {"DistanceAndFriction",
     {"9.5..10.5", "0.65..0.8", "1000", "1500"},
     "13.48 m/s",
     "48.53 km/h",
     "15.72 m/s",
     "56.6 km/h",
     {{"distance", 33}, {"friction", 67}}},
    {"DistanceOnly",
     {"20..30", "0.7", "1000", "1500"},
     "20.3 m/s",
     "73.07 km/h",
     "24.86 m/s",
     "89.5 km/h",
     {{"distance", 100}}},
    // Weight 1 takes its high bound at the lowest corner.
    {"BothWeights",
     {"25", "0.75", "1100..1300", "1100..1300"},
     "17.64 m/s",
     "63.52 km/h",
     "20.85 m/s",
     "75.06 km/h",
     {{"weight1", 50}, {"weight2", 50}}},
    {"Weight1Only",
     {"12.5", "0.8", "1400..1600", "900"},
     "10.51 m/s",
     "37.82 km/h",
     "11.23 m/s",
     "40.43 km/h",
     {{"weight1", 100}}},
    // Tie: q is 0.015625 and 0.0625, the speeds 0.125 and 0.25 exactly.
    {"TieToEvenWidened",
     {"1..4", "1", "1255.68", "1"},
     "0.12 m/s",
     "0.45 km/h",
     "0.25 m/s",
     "0.9 km/h",
     {{"distance", 100}}},
    // 21.34, 43.12, 21.34, 14.20: distance and weight 1 have the same ratio
    // 11/9, so the spare percent goes to the earlier of the two.
    {"AllFour",
     {"9..11", "0.6..0.9", "900..1100", "1400..1600"},
     "11.61 m/s",
     "41.8 km/h",
     "18.58 m/s",
     "66.9 km/h",
     {{"distance", 22}, {"friction", 43}, {"weight1", 21}, {"weight2", 14}}},
    // The same with distance and weight 1 in hundreds and units.
    {"AllFourScaled",
     {"900..1100", "0.6..0.9", "9..11", "1400..1600"},
     "1161.22 m/s",
     "4180.39 km/h",
     "1858.26 m/s",
     "6689.73 km/h",
     {{"distance", 22}, {"friction", 43}, {"weight1", 21}, {"weight2", 14}}},
    {"SeparatorBesideMark",
     {".5..1.", "1", "1", "1"},
     "3.13 m/s",
     "11.28 km/h",
     "4.43 m/s",
     "15.95 km/h",
     {{"distance", 100}}},
    {"BoundsEqualAsNumbers",
     {"10..10.0", "0.7", "1000", "1500"},
     "14.35 m/s",
     "51.67 km/h",
     "14.35 m/s",
     "51.67 km/h",
     {{"distance", 0}}},
};

class SpeedRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(SpeedRangeTest, GivesCornerSpeedsAndShares) {
    const RangeCase &row = GetParam();
    const auto outcome = analysis::computeSpeedRange(row.inputs, DecimalSeparator{});
    ASSERT_TRUE(std::holds_alternative<analysis::SpeedRange>(outcome));
    const auto &range = std::get<analysis::SpeedRange>(outcome);
    EXPECT_EQ(range.lowest.metersPerSecondText, row.lowestMs);
    EXPECT_EQ(range.lowest.kilometersPerHourText, row.lowestKmh);
    EXPECT_EQ(range.highest.metersPerSecondText, row.highestMs);
    EXPECT_EQ(range.highest.kilometersPerHourText, row.highestKmh);
    Shares shares;
    for (const analysis::InputShare &share : range.shares) {
        shares.emplace_back(share.name, share.percent);
    }
    EXPECT_EQ(shares, row.shares);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SpeedRangeTest, testing::ValuesIn(rangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ErrorCase {
    const char *name;
    Texts inputs;
    std::string usage;  // a usage error's message, or
    std::string corner; // a corner's computation error
};

void PrintTo(const ErrorCase &row, std::ostream *out) {
    *out << row.name;
}

const ErrorCase errorCases[] = {
    {"LowAboveHigh",
     {"10", "0.8..0.65", "1000", "1500"},
     "friction: low bound '0.8' is above high bound '0.65'",
     ""},
    {"LowAboveHighByExponent",
     {"10", "0.7", "1E3..999", "1500"},
     "weight1: low bound '1E3' is above high bound '999'",
     ""},
    {"SingleNotANumber", {"10", "0.7", "1000", "abc"}, "weight2: 'abc' is not a number", ""},
    {"LowNotANumber",
     {"1,5..2", "0.7", "1000", "1500"},
     "distance: low bound '1,5' is not a number",
     ""},
    {"HighNotANumber",
     {"10", "0.7", "1000..", "1500"},
     "weight1: high bound '' is not a number",
     ""},
    {"BeyondExtendedRange",
     {"10", "0.7", "1000", "1E5000"},
     "weight2: '1E5000' is not a number",
     ""},
    {"ThreeDots",
     {"1...5", "0.7", "1000", "1500"},
     "distance: '1...5' holds more than one '..' (an interval is LOW..HIGH)",
     ""},
    {"SingleZero",
     {"0", "0.7", "1000", "1500"},
     "distance: '0' is not positive (with --range every bound must be)",
     ""},
    {"NegativeLow",
     {"10", "-0.1..0.7", "1000", "1500"},
     "friction: low bound '-0.1' is not positive (with --range every bound must be)",
     ""},
    {"NegativeZero",
     {"10", "0.7", "1000", "-0"},
     "weight2: '-0' is not positive (with --range every bound must be)",
     ""},
    {"LoneSeparatorIsZero",
     {"10", "0.7", "1000", "."},
     "weight2: '.' is not positive (with --range every bound must be)",
     ""},
    {"FirstBadInputDecides", {"10", "x", "0", "1500"}, "friction: 'x' is not a number", ""},
    // sqrt(1E300 × 19.62 ⁄ 1E-10) is beyond the double range.
    {"OverflowAtHighestCorner",
     {"1..1E300", "1", "1E-10..1", "1"},
     "",
     "highest corner (distance 1E300; friction 1; weight1 1E-10; weight2 1): EOverflow: "
     "Floating point overflow"},
    // Positive as typed, but zero once stored as a double.
    {"ZeroDivideAtLowestCorner",
     {"1", "1", "1E-400", "1..2"},
     "",
     "lowest corner (distance 1; friction 1; weight1 1E-400; weight2 1): EZeroDivide: Floating "
     "point division by zero"},
    // About 1E20 m/s: its hundredths do not fit a 64-bit integer.
    {"SpeedTooLargeAtLowestCorner",
     {"1E40", "1", "19.62", "1..2"},
     "",
     "lowest corner (distance 1E40; friction 1; weight1 19.62; weight2 1): EInvalidOp: "
     "Invalid floating point operation"},
};

class SpeedRangeErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(SpeedRangeErrorTest, NamesTheInputOrTheCorner) {
    const ErrorCase &row = GetParam();
    const auto outcome = analysis::computeSpeedRange(row.inputs, DecimalSeparator{});
    if (!row.usage.empty()) {
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
        EXPECT_EQ(englishText(std::get<Refusal>(outcome)), row.usage);
    } else {
        ASSERT_TRUE(std::holds_alternative<analysis::CornerError>(outcome));
        EXPECT_EQ(std::get<analysis::CornerError>(outcome).text, row.corner);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SpeedRangeErrorTest, testing::ValuesIn(errorCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With the separator "," intervals are written 9,5..10,5 and the point form is
// not a number; like every computation with that separator, the corners then
// fail on the constant 9.81.
TEST(SpeedRangeSeparatorTest, CommaBoundsAreReadAndTheCornerFailsOnTheConstant) {
    const DecimalSeparator comma(U',');
    const Texts commaInputs = {"9,5..10,5", "0,65..0,8", "1000", "1500"};
    const auto outcome = analysis::computeSpeedRange(commaInputs, comma);
    ASSERT_TRUE(std::holds_alternative<analysis::CornerError>(outcome));
    EXPECT_EQ(std::get<analysis::CornerError>(outcome).text,
              "lowest corner (distance 9,5; friction 0,65; weight1 1000; weight2 1500): "
              "EConvertError: '9.81' is not a valid floating point value");

    const Texts pointInputs = {"9.5..10.5", "0.65..0.8", "1000", "1500"};
    const auto refused = computeSpeedRange(pointInputs, comma);
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
    EXPECT_EQ(englishText(std::get<Refusal>(refused)), "distance: low bound '9.5' is not a number");
}

} // namespace

namespace {

// Each corner takes the bound texts as typed: the lowest the low bounds of
// distance, friction and weight 2 and the high bound of weight 1, the highest
// the others; a single number is both bounds.
TEST(CornerTextsTest, BoundsOfEachCorner) {
    const Texts typed = {"9.5..10.5", "0.65..0.8", "1000..1200", "1500"};
    const auto inputs = analysis::readRangeInputs(typed, DecimalSeparator());
    ASSERT_TRUE(std::holds_alternative<analysis::RangeInputs>(inputs));
    const auto &bounds = std::get<analysis::RangeInputs>(inputs);

    const BrakingTexts lowest = analysis::cornerTexts(bounds, Corner::lowest);
    EXPECT_EQ(lowest.distance, "9.5");
    EXPECT_EQ(lowest.friction, "0.65");
    EXPECT_EQ(lowest.weight1, "1200");
    EXPECT_EQ(lowest.weight2, "1500");

    const BrakingTexts highest = cornerTexts(bounds, analysis::Corner::highest);
    EXPECT_EQ(highest.distance, "10.5");
    EXPECT_EQ(highest.friction, "0.8");
    EXPECT_EQ(highest.weight1, "1000");
    EXPECT_EQ(highest.weight2, "1500");
}

} // namespace
