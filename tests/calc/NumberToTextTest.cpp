#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace quarnel;

namespace {

const DecimalSeparator point;
const DecimalSeparator comma(U',');
const DecimalSeparator arabic(U'\u066B');

struct ValueText {
    const char *name;
    double value;
    DecimalSeparator separator;
    std::string text;
};

void PrintTo(const ValueText &row, std::ostream *out) {
    *out << row.name;
}

const ValueText valueTexts[] = {
    {"Zero", 0.0, point, "0"},
    {"NegativeZero", -0.0, point, "0"},
    {"TwoDecimals", 12.35, point, "12.35"},
    {"OneDecimal", 12.3, point, "12.3"},
    {"Hundred", 100.0, point, "100"},
    {"OneHundredth", 0.01, point, "0.01"},
    {"OneTenThousandth", 0.0001, point, "0.0001"},
    {"OneHundredThousandth", 0.00001, point, "1E-5"},
    {"TenToThe15", 1e15, point, "1E15"},
    {"FifteenDigitInteger", 999000000000000.0, point, "999000000000000"},
    {"EighteenDigitInteger", 123456789012345678.0, point, "1.23456789012346E17"},
    {"Negative", -12.35, point, "-12.35"},
    {"NegativeSmall", -1.5e-10, point, "-1.5E-10"},
    {"SixteenthDigitFiveRoundsUp", 0.1234567890123456, point, "0.123456789012346"},
    {"CarryThroughNines", 0.99999999999999994, point, "1"},
    {"CarryRaisesExponent", 999999999999999.9, point, "1E15"},
    // 1.932875281181344995…: 18 digits give …134500, so the 16th digit is 5.
    {"EighteenDigitsDecideSixteenth", 1.932875281181345, point, "1.93287528118135"},
    {"DoubleMaximum", std::numeric_limits<double>::max(), point, "1.79769313486232E308"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), point,
     "4.94065645841247E-324"},
    {"CommaSeparator", 12.35, comma, "12,35"},
    {"CommaSmall", 0.0001, comma, "0,0001"},
    {"CommaScientific", 1.5e20, comma, "1,5E20"},
    {"TwoByteSeparator", 12.35, arabic, "12\u066B35"},
    {"Infinity", std::numeric_limits<double>::infinity(), point, "INF"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), point, "-INF"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), point, "NAN"},
};

class NumberToTextTest : public testing::TestWithParam<ValueText> {};

TEST_P(NumberToTextTest, GivesGeneralFormat) {
    const ValueText &row = GetParam();
    EXPECT_EQ(numberToText(row.value, row.separator), row.text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberToTextTest, testing::ValuesIn(valueTexts),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
