#include "calc/SpeedComputation.h"
#include "calc/CalcErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quarnel;

namespace {

const DecimalSeparator point;
const DecimalSeparator comma(U',');

struct Scenario {
    const char *name;
    BrakingTexts texts;
    double metersPerSecond;
    double kilometersPerHour;
    std::string metersPerSecondText;
    std::string kilometersPerHourText;
};

void PrintTo(const Scenario &row, std::ostream *out) {
    *out << row.name;
}

const Scenario scenarios[] = {
    {"D10_Mu07_W1000_W1500",
     {"10", "0.7", "1000", "1500"},
     14.35,
     51.67,
     "14.35 m/s",
     "51.67 km/h"},
    {"D25_Mu075_W1200_W1200",
     {"25", "0.75", "1200", "1200"},
     19.18,
     69.05,
     "19.18 m/s",
     "69.05 km/h"},
    {"D12_5_Mu08_W1500_W900",
     {"12.5", "0.8", "1500", "900"},
     10.85,
     39.06,
     "10.85 m/s",
     "39.06 km/h"},
    {"D0_Mu05_W1000_W1000", {"0", "0.5", "1000", "1000"}, 0, 0, "0 m/s", "0 km/h"},
    // q is exactly 0.015625: 12.5 hundredths round to 12 (ties to even).
    {"D1_Mu1_W1255_68_W1", {"1", "1", "1255.68", "1"}, 0.12, 0.45, "0.12 m/s", "0.45 km/h"},
    {"WholeMetersPerSecond", {"400.160016", "1", "19.62", "1"}, 20, 72.01, "20 m/s", "72.01 km/h"},
    {"BlanksAroundInputs",
     {" 10", "0.7 ", "  1000  ", "1500"},
     14.35,
     51.67,
     "14.35 m/s",
     "51.67 km/h"},
    {"NegativeZeroDistance", {"-0", "1", "1", "1"}, 0, 0, "0 m/s", "0 km/h"},
    {"EvenNumberOfNegatives", {"-1", "1", "1", "-1"}, 4.43, 15.95, "4.43 m/s", "15.95 km/h"},
    {"DistanceUnderflowsSilently", {"1E-4000", "1", "1", "1"}, 0, 0, "0 m/s", "0 km/h"},
    {"ProductUnderflowsSilently", {"1E-300", "1E-300", "1", "1"}, 0, 0, "0 m/s", "0 km/h"},
};

class ComputedSpeedTest : public testing::TestWithParam<Scenario> {};

TEST_P(ComputedSpeedTest, GivesRoundedSpeedsAndTexts) {
    const Scenario &row = GetParam();
    const SpeedResult result = computeSpeed(row.texts, point);
    EXPECT_EQ(result.metersPerSecond, row.metersPerSecond);
    EXPECT_EQ(result.kilometersPerHour, row.kilometersPerHour);
    EXPECT_FALSE(std::signbit(result.metersPerSecond));
    EXPECT_EQ(result.metersPerSecondText, row.metersPerSecondText);
    EXPECT_EQ(result.kilometersPerHourText, row.kilometersPerHourText);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ComputedSpeedTest, testing::ValuesIn(scenarios),
                         [](const auto &info) { return std::string(info.param.name); });

struct Failure {
    const char *name;
    BrakingTexts texts;
    DecimalSeparator separator;
    std::string className;
    std::string message;
};

void PrintTo(const Failure &row, std::ostream *out) {
    *out << row.name;
}

const std::string overflow = "Floating point overflow";
const std::string zeroDivide = "Floating point division by zero";
const std::string invalidOp = "Invalid floating point operation";

std::string notANumber(const std::string &text) {
    return "'" + text + "' is not a valid floating point value";
}

const Failure failures[] = {
    {"CommaSeparatorFailsOnConstant",
     {"12,5", "0,7", "1000", "1500"},
     comma,
     "EConvertError",
     notANumber("9.81")},
    {"CommaSeparatorBeforeAnyInput",
     {"x", "y", "z", "w"},
     comma,
     "EConvertError",
     notANumber("9.81")},
    {"CommaInputWhileSeparatorIsPoint",
     {"12,5", "0.7", "1000", "1500"},
     point,
     "EConvertError",
     notANumber("12,5")},
    {"EmptyDistance", {"", "0.7", "1000", "1500"}, point, "EConvertError", notANumber("")},
    {"UntrimmedTextQuotedAsTyped",
     {"  1 2 ", "0.7", "1000", "1500"},
     point,
     "EConvertError",
     notANumber("  1 2 ")},
    {"TabInFriction", {"10", "\t0.7", "1000", "1500"}, point, "EConvertError", notANumber("\t0.7")},
    {"FirstInvalidTextDecides", {"10", "a", "b", "c"}, point, "EConvertError", notANumber("a")},
    {"InvalidWeight2", {"10", "0.7", "1000", "w"}, point, "EConvertError", notANumber("w")},
    {"ExponentDigitAfter500",
     {"1E5000", "0.7", "1000", "1500"},
     point,
     "EConvertError",
     notANumber("1E5000")},
    {"BeyondExtendedRange",
     {"10", "1E4990", "1000", "1500"},
     point,
     "EConvertError",
     notANumber("1E4990")},
    {"BeyondDoubleRange", {"1E400", "0.7", "1000", "1500"}, point, "EOverflow", overflow},
    {"OverflowBeforeLaterInvalidText",
     {"1E400", "x", "1000", "1500"},
     point,
     "EOverflow",
     overflow},
    {"InvalidTextBeforeLaterOverflow",
     {"x", "1E400", "1000", "1500"},
     point,
     "EConvertError",
     notANumber("x")},
    {"ProductOverflow", {"1E300", "1E300", "1", "1"}, point, "EOverflow", overflow},
    {"ProductOverflowAtTwiceGravity", {"1E308", "1", "1", "1"}, point, "EOverflow", overflow},
    {"QuotientOverflow", {"1", "1", "1E-320", "1"}, point, "EOverflow", overflow},
    {"ZeroWeight1", {"10", "0.7", "0", "1500"}, point, "EZeroDivide", zeroDivide},
    {"ZeroWeight1AndZeroProduct", {"0", "0.7", "0", "1500"}, point, "EInvalidOp", invalidOp},
    {"AllStartValues", {"0.00", "0.00", "0.00", "0.00"}, point, "EInvalidOp", invalidOp},
    {"NegativeQuotient", {"-10", "0.7", "1000", "1500"}, point, "EInvalidOp", invalidOp},
    {"ThreeNegatives", {"-10", "-0.7", "-1000", "1500"}, point, "EInvalidOp", invalidOp},
    {"MetersPerSecondBeyondInt64", {"1E34", "1", "1", "1"}, point, "EInvalidOp", invalidOp},
    // 5E16 m/s: the m/s hundredths fit 64 bits, the km/h hundredths do not.
    {"KilometersPerHourBeyondInt64",
     {"1.2742099898063201E32", "1", "1", "1"},
     point,
     "EInvalidOp",
     invalidOp},
};

class FailedSpeedTest : public testing::TestWithParam<Failure> {};

TEST_P(FailedSpeedTest, ThrowsFirstError) {
    const Failure &row = GetParam();
    try {
        computeSpeed(row.texts, row.separator);
        FAIL() << "computed";
    } catch (const CalcError &error) {
        EXPECT_EQ(error.className(), row.className);
        EXPECT_EQ(error.what(), row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, FailedSpeedTest, testing::ValuesIn(failures),
                         [](const auto &info) { return std::string(info.param.name); });

// Texts written with "," and the constant read with ".": the worked examples'
// digits, written with ","; the other way round, the constant fails first.
TEST(SeparateSeparatorsTest, CommaTextsWithThePointConstant) {
    const quarnel::DecimalSeparator comma(U',');
    const quarnel::Separators commaTexts(comma, quarnel::DecimalSeparator{});
    const struct {
        quarnel::BrakingTexts texts;
        const char *ms;
        const char *kmh;
    } rows[] = {
        {{"10", "0,7", "1000", "1500"}, "14,35 m/s", "51,67 km/h"},
        {{"12,5", "0,8", "1500", "900"}, "10,85 m/s", "39,06 km/h"},
        {{"1", "1", "1255,68", "1"}, "0,12 m/s", "0,45 km/h"},
    };
    for (const auto &row : rows) {
        const quarnel::SpeedResult result = quarnel::computeSpeed(row.texts, commaTexts);
        EXPECT_EQ(result.metersPerSecondText, row.ms);
        EXPECT_EQ(result.kilometersPerHourText, row.kmh);
    }
    EXPECT_THROW(quarnel::computeSpeed({"10", "0.7", "1000", "1500"}, commaTexts),
                 quarnel::EConvertError);
    try {
        quarnel::computeSpeed({"10", "0.7", "1000", "1500"},
                              quarnel::Separators(quarnel::DecimalSeparator{}, comma));
        ADD_FAILURE() << "the constant read with \",\" computed";
    } catch (const quarnel::EConvertError &error) {
        EXPECT_EQ(error.message(), "'9.81' is not a valid floating point value");
    }
}

} // namespace
