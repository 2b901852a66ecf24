#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

using namespace quarnel;

namespace {

const DecimalSeparator point;
const DecimalSeparator comma(U',');
const DecimalSeparator arabic(U'\u066B'); // two bytes in UTF-8

std::string zeros(std::size_t count) {
    return std::string(count, '0');
}

struct ValidText {
    const char *name;
    std::string text;
    DecimalSeparator separator;
    long double value;
};

void PrintTo(const ValidText &row, std::ostream *out) {
    *out << row.name;
}

// Expected values are the compiler's correctly rounded reading of the literal.
const ValidText validTexts[] = {
    {"Integer", "10", point, 10.0L},
    {"Fraction", "12.35", point, 12.35L},
    {"OneTenth", "0.1", point, 0.1L},
    {"LeadingBlanks", "   7", point, 7.0L},
    {"TrailingBlanks", "7   ", point, 7.0L},
    {"BlanksAroundSignedNumber", "  -7.5  ", point, -7.5L},
    {"PlusSign", "+3", point, 3.0L},
    {"MinusSign", "-3", point, -3.0L},
    {"MinusZero", "-0", point, -0.0L},
    {"LoneSeparator", ".", point, 0.0L},
    {"SignAndLoneSeparator", "-.", point, -0.0L},
    {"DigitsEndingInSeparator", "5.", point, 5.0L},
    {"SeparatorThenDigits", ".5", point, 0.5L},
    {"SeparatorThenExponent", ".E5", point, 0.0L},
    {"ExponentLetterAlone", "1E", point, 1.0L},
    {"ExponentLetterAndSign", "1e-", point, 1.0L},
    {"ExponentLetterAndBlanks", "1E  ", point, 1.0L},
    {"PositiveExponent", "2.5e+3", point, 2500.0L},
    {"NegativeExponent", "25E-1", point, 2.5L},
    {"ExponentWithLeadingZeros", "1E000000002", point, 100.0L},
    {"Exponent500", "1E500", point, 1e500L},
    {"DoubleRangeExceeded", "1E400", point, 1e400L},
    {"ExtendedMaximum", "1.18973149535723176502E4932", point, LDBL_MAX},
    {"BelowHalfwayToOverflow", "1.18973149535723176505E4932", point, LDBL_MAX},
    {"ExtendedSubnormal", "1E-4940", point, 1e-4940L},
    {"UnderflowToZero", "1E-4990", point, 0.0L},
    {"NegativeUnderflowToZero", "-1E-4990", point, -0.0L},
    {"ZeroWithLargeExponent", "0E4990", point, 0.0L},
    {"TwentyDigits", "12345678901234567890", point, 12345678901234567890.0L},
    {"ThirtyDigits", "123456789012345678901234567890", point, 123456789012345678901234567890.0L},
    {"TieRoundsToEvenDown", "18446744073709551617", point, 18446744073709551616.0L},
    {"TieRoundsToEvenUp", "18446744073709551619", point, 18446744073709551620.0L},
    {"LongTieRoundsToEven", "18446744073709551617." + zeros(13000), point, 18446744073709551616.0L},
    {"FarDigitBreaksTie", "18446744073709551617." + zeros(13000) + "1", point,
     18446744073709551618.0L},
    {"ManyLeadingZeros", zeros(20000) + "1.5", point, 1.5L},
    {"ManyFractionZeros", "0." + zeros(4000) + "1E4005", point, 10000.0L},
    {"CommaSeparator", "12,5", comma, 12.5L},
    {"CommaLoneSeparator", ",", comma, 0.0L},
    {"TwoByteSeparator", "12\u066B5", arabic, 12.5L},
};

class ValidTextTest : public testing::TestWithParam<ValidText> {};

TEST_P(ValidTextTest, GivesCorrectlyRoundedValue) {
    const ValidText &row = GetParam();
    const long double value = textToNumber(row.text, row.separator);
    EXPECT_EQ(value, row.value);
    EXPECT_EQ(std::signbit(value), std::signbit(row.value));
}

INSTANTIATE_TEST_SUITE_P(Texts, ValidTextTest, testing::ValuesIn(validTexts),
                         [](const auto &info) { return std::string(info.param.name); });

struct InvalidText {
    const char *name;
    std::string text;
    DecimalSeparator separator;
};

void PrintTo(const InvalidText &row, std::ostream *out) {
    *out << row.name;
}

const InvalidText invalidTexts[] = {
    {"Empty", "", point},
    {"BlanksOnly", "   ", point},
    {"LoneMinus", "-", point},
    {"LonePlus", "+", point},
    {"DoubleSign", "+-1", point},
    {"ExponentLetterFirst", "E5", point},
    {"SignThenExponentLetter", "-e5", point},
    {"BlankAfterSign", "- 1", point},
    {"BlankBeforeSeparator", "1 .5", point},
    {"BlankInsideDigits", "1 2", point},
    {"BlankBeforeExponentDigits", "1E 5", point},
    {"LeadingTab", "\t1", point},
    {"TrailingTab", "1\t", point},
    {"NonBreakingSpace", "\u00A01", point},
    {"NulCharacter", std::string("1\0", 2), point},
    {"VerticalTab", "\v1", point},
    {"TrailingNewline", "1\n", point},
    {"SecondSeparator", "1.2.3", point},
    {"ThousandsSeparator", "1,000.5", point},
    {"CommaWhileSeparatorIsPoint", "12,5", point},
    {"PointWhileSeparatorIsComma", "12.5", comma},
    {"Hexadecimal", "0x10", point},
    {"Infinity", "INF", point},
    {"NotANumber", "NAN", point},
    {"TrailingLetter", "12a", point},
    {"Exponent5000", "1E5000", point},
    {"NegativeExponent5000", "1E-5000", point},
    {"DigitAfterExponent500", "1E5001", point},
    {"ExponentBeyondExtended", "1E4990", point},
    {"AboveHalfwayToOverflow", "1.18973149535723176506E4932", point},
    {"DigitsBeyondExtended", "1" + zeros(5000), point},
};

class InvalidTextTest : public testing::TestWithParam<InvalidText> {};

TEST_P(InvalidTextTest, ThrowsConvertErrorQuotingWholeText) {
    const InvalidText &row = GetParam();
    try {
        textToNumber(row.text, row.separator);
        FAIL() << "accepted";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), "'" + row.text + "' is not a valid floating point value");
        EXPECT_EQ(error.className(), "EConvertError");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, InvalidTextTest, testing::ValuesIn(invalidTexts),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
