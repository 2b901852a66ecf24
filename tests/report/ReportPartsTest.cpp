// The plain parts of the page on their own: the histogram's ticks, the
// distributions in words, the values an uncertain input is checked by, and
// the document's information dictionary.
#include "analysis/Plausibility.h"
#include "facts/DistributionWords.h"
#include "page/AxisTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using quarnel::DecimalSeparator;
using quarnel::analysis::Distribution;
using Kind = quarnel::analysis::Distribution::Kind;

// ---- ticks: a round step, whole multiples of it, a bounded count.

struct TickCase {
    // Ends up in the test's name through the lambda at INSTANTIATE_TEST_SUITE_P, so it must be
    // unique in the table and hold no blanks or punctuation.
    const char *name;
    double low;
    double high;
    double step;                   // 0: no ticks
    std::vector<double> multiples; // the ticks over the step
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TickCase. Without it a failure would print the row as raw bytes.
void PrintTo(const TickCase &row, std::ostream *out) {
    *out << row.name;
}

// Ticks lie within the span, ends included: 41.3 to 59.2 with a step of 5 gives 9, 10 and 11 times
// 5, that is 45, 50 and 55, while 40 to 60 keeps both its ends. Rows with an empty list expect no
// ticks at all.
const TickCase tickCases[] = {
    {"Speeds", 41.3, 59.2, 5, {9, 10, 11}},
    {"WholeEnds", 40, 60, 5, {8, 9, 10, 11, 12}},
    {"Hundredths", 0.1, 0.35, 0.05, {2, 3, 4, 5, 6, 7}},
    {"TenToTheSixteen", 1.0e16, 1.1e16, 2e14, {50, 51, 52, 53, 54, 55}},
    // Beyond 2^53 the multiples of a step of 0.5 are no longer distinct.
    {"SpanBelowThePrecision", 1e16, 1e16 + 2, 0, {}},
    {"NoSpan", 50, 50, 0, {}},
    {"Reversed", 60, 40, 0, {}},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 1, 0, {}},
    {"Infinite", 0, std::numeric_limits<double>::infinity(), 0, {}},
};

class AxisTicksTest : public testing::TestWithParam<TickCase> {};

TEST_P(AxisTicksTest, RoundStepWholeMultiplesBoundedCount) {
    const TickCase &row = GetParam();
    const quarnel::page::AxisTicks ticks = quarnel::page::axisTicks(row.low, row.high);
    // ASSERT, not EXPECT: the loop below indexes the ticks by the row's count and would read past
    // the end of a shorter list.
    ASSERT_EQ(ticks.values.size(), row.multiples.size());
    EXPECT_LE(ticks.values.size(), 12u);
    // The step is left unchecked when there are no ticks, so the 0 in those rows is never
    // compared.
    if (row.multiples.empty())
        return;
    EXPECT_DOUBLE_EQ(ticks.step, row.step);
    // The tolerance is relative because the rows run from 0.1 to 1.1e16: it is 1e-13 at 0.1 and
    // 1e4 at 1e16. A tick at 0 would have to match exactly.
    for (std::size_t k = 0; k < row.multiples.size(); ++k)
        EXPECT_NEAR(ticks.values[k], row.multiples[k] * row.step,
                    1e-12 * std::fabs(ticks.values[k]))
            << k;
}

INSTANTIATE_TEST_SUITE_P(Axes, AxisTicksTest, testing::ValuesIn(tickCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A plain TEST takes no parameter and runs once as AxisTicksTest; the table's rows run under
// Axes/AxisTicksTest.
TEST(AxisTicksTest, NeverMoreThanAsked) {
    // A width of 10 gives a step of 2 and six ticks: with at most four, none.
    EXPECT_EQ(quarnel::page::axisTicks(0, 10).values.size(), 6u);
    // Too many ticks empty the list: it is neither cut to four nor redone with a coarser step such
    // as 5.
    EXPECT_TRUE(quarnel::page::axisTicks(0, 10, 4).values.empty());
}

struct LabelCase {
    double value;
    double step;
    char mark;
    const char *label;
};

// The step sets the decimals. 0.05 needs two, hence 0,25; in powers of ten, 2e14 is 0.02 of 1e16,
// hence 1.02×10¹⁶, while 1e9 beside 3e9 needs none.
TEST(AxisTicksTest, LabelsCarryTheDigitsOfTheStepAndTheMark) {
    // The last row tests the carry: 9.996e15 with two decimals rounds to 10.00×10¹⁵, which must
    // become 1,00×10¹⁶.
    const LabelCase cases[] = {
        {45, 5, '.', "45"},
        {0.25, 0.05, ',', "0,25"},
        {50.05, 0.01, ',', "50,05"},
        {1.0e16, 2e14, ',', "1,00×10¹⁶"},
        {1.02e16, 2e14, '.', "1.02×10¹⁶"},
        {3e9, 1e9, ',', "3×10⁹"},
        {9.996e15, 1e13, ',', "1,00×10¹⁶"},
    };
    for (const LabelCase &row : cases)
        EXPECT_EQ(quarnel::page::axisLabel(row.value, row.step, DecimalSeparator(row.mark)),
                  row.label)
            << row.value;
}

// ---- distributions in Spanish words, with the page's mark.

Distribution distribution(Kind kind, double a, double b = 0, double c = 0) {
    // Callers give the numbers in the order their kind takes: mean and deviation for normal; mean,
    // s and number of measurements for student; low and high for rectangular; low, high and mode
    // for triangular; the value alone for fixed.
    Distribution made;
    made.kind = kind;
    made.a = a;
    made.b = b;
    made.c = c;
    return made;
}

TEST(DistributionWordsTest, EachFormInWordsWithItsNumbers) {
    const DecimalSeparator comma(',');
    const auto words = [&](const Distribution &d, const char *typed = "") {
        return quarnel::facts::distributionWords(d, typed, comma);
    };
    EXPECT_EQ(words(distribution(Kind::normal, 0.62, 0.04)),
              "normal, media 0,62, desviación típica 0,04");
    // The third number counts measurements, and the degrees of freedom are one fewer: 5 give 4.
    // The next case, with 2, needs the singular "1 grado".
    EXPECT_EQ(words(distribution(Kind::student, 0.62, 0.04, 5)),
              "media de 5 mediciones 0,62, s = 0,04, t de Student con 4 grados de libertad");
    EXPECT_EQ(words(distribution(Kind::student, 0.62, 0.04, 2)),
              "media de 2 mediciones 0,62, s = 0,04, t de Student con 1 grado de libertad");
    // The kind is still student; the typed "skids:" text turns "mediciones" into "ensayos de
    // frenada". The numbers fit it: the mean of 0.62, 0.70 and 0.66 is 0.66, and s = √(0.0032 ⁄ 2)
    // = 0.04.
    EXPECT_EQ(words(distribution(Kind::student, 0.66, 0.04, 3), "skids:0,62;0,70;0,66"),
              "media de 3 ensayos de frenada 0,66, s = 0,04, t de Student con 2 grados de "
              "libertad");
    EXPECT_EQ(words(distribution(Kind::rectangular, 9.5, 10.5)), "rectangular entre 9,5 y 10,5");
    // Typed LOW:MODE:HIGH, kept as LOW, HIGH, MODE.
    EXPECT_EQ(words(distribution(Kind::triangular, 9.5, 10.5, 10)),
              "triangular entre 9,5 y 10,5, moda 10");
    // A fixed value is repeated as typed, which keeps the final zero that the number 1.32 cannot
    // hold.
    EXPECT_EQ(words(distribution(Kind::fixed, 1.32), "1,320"), "1,320");
}

// Each skid as typed; a speed and a stopping distance with the coefficient
// worked out by hand, (50 / 3,6)² / (2 · 9,81 · 14) = 0,70227622894969.
TEST(DistributionWordsTest, EachTestSkidInWords) {
    const DecimalSeparator comma(',');
    EXPECT_EQ(quarnel::facts::skidsWords("skids:0,62;0,70;0,66", comma), "0,62; 0,70; 0,66");
    // The formula is added once, after the last skid, and only when some skid was typed as
    // speed/distance; the list above has none and gets no formula.
    EXPECT_EQ(quarnel::facts::skidsWords("skids:50/14;0,70;0,68", comma),
              "50 km/h hasta parar en 14 m (μ = 0,702276228949691); 0,70; 0,68. De una "
              "velocidad v y su distancia de parada s, μ = v² ⁄ (2·g·s), con g = 9,81 m/s² y v "
              "en m/s (km/h ⁄ 3,6)");
    // With "." as the mark the skids are typed with "," between them, yet the words still part
    // them with ";".
    EXPECT_EQ(quarnel::facts::skidsWords("skids:0.62,50/14", DecimalSeparator('.')),
              "0.62; 50 km/h hasta parar en 14 m (μ = 0.702276228949691). De una velocidad v y "
              "su distancia de parada s, μ = v² ⁄ (2·g·s), con g = 9.81 m/s² y v en m/s (km/h ⁄ "
              "3.6)");
    // Text in another form gives an empty string, not an error.
    for (const char *other : {"student:0,62:0,04:5", "0,62", "0,55..0,70", ""})
        EXPECT_EQ(quarnel::facts::skidsWords(other, comma), "") << other;
}

// ---- the values an uncertain input is checked by, and the check at the
// edges of the practical ranges.

TEST(CoveredValuesTest, EndsOrThreeStandardDeviations) {
    using quarnel::analysis::coveredValues;
    // Three deviations of 0.04 are 0.12 to each side: 0.50 to 0.74.
    const auto normal = coveredValues(distribution(Kind::normal, 0.62, 0.04));
    EXPECT_DOUBLE_EQ(normal.low, 0.62 - 0.12);
    EXPECT_DOUBLE_EQ(normal.high, 0.62 + 0.12);
    // 40 ⁄ √4 = 20: 1500 ± 60.
    const auto student = coveredValues(distribution(Kind::student, 1500, 40, 4));
    EXPECT_DOUBLE_EQ(student.low, 1440);
    EXPECT_DOUBLE_EQ(student.high, 1560);
    // The ends come back as they are, and the mode, given last, plays no part in them.
    const auto triangular = coveredValues(distribution(Kind::triangular, 9, 11, 10));
    EXPECT_DOUBLE_EQ(triangular.low, 9);
    EXPECT_DOUBLE_EQ(triangular.high, 11);
    const auto fixed = coveredValues(distribution(Kind::fixed, 1.32));
    EXPECT_DOUBLE_EQ(fixed.low, 1.32);
    EXPECT_DOUBLE_EQ(fixed.high, 1.32);
}

struct RangeCheckCase {
    const char *name;
    // Distance, friction, weight 1, weight 2; the flags in outside follow the same order.
    std::array<Distribution, 4> inputs;
    std::array<bool, 4> outside;
};

void PrintTo(const RangeCheckCase &row, std::ostream *out) {
    *out << row.name;
}

// Values well inside the ranges, for the inputs a row does not test. They are set up in order of
// definition and copied into the table, so they must stay above it.
const Distribution d10 = distribution(Kind::fixed, 10);
const Distribution mu07 = distribution(Kind::fixed, 0.7);
const Distribution w1000 = distribution(Kind::fixed, 1000);

// The limits themselves count as inside, and one end beyond them is enough for a warning. In the
// last row 100 ⁄ √4 = 50, so the weight reaches 59900 + 150 = 60050, above 60000.
const RangeCheckCase rangeCheckCases[] = {
    {"AllInside", {d10, mu07, w1000, w1000}, {false, false, false, false}},
    {"ThousandsDotInAWeight",
     {d10, mu07, distribution(Kind::normal, 1.32, 0.01), w1000},
     {false, false, true, false}},
    // A distance has no lower limit besides zero: 10 − 3 × 4 < 0 is no warning.
    {"DistanceBelowZeroIsNoWarning",
     {distribution(Kind::normal, 10, 4), mu07, w1000, w1000},
     {false, false, false, false}},
    {"DistanceAtItsEdge",
     {distribution(Kind::rectangular, 250, 300), mu07, w1000, w1000},
     {false, false, false, false}},
    {"DistanceJustBeyond",
     {distribution(Kind::rectangular, 250, 300.5), mu07, w1000, w1000},
     {true, false, false, false}},
    {"FrictionAtItsEdges",
     {d10, distribution(Kind::rectangular, 0.1, 1.2), w1000, w1000},
     {false, false, false, false}},
    // 0.15 − 3 × 0.03 = 0.06, below 0.1.
    {"FrictionTailBelow",
     {d10, distribution(Kind::normal, 0.15, 0.03), w1000, w1000},
     {false, true, false, false}},
    {"WeightAtItsLowerEdge",
     {d10, mu07, w1000, distribution(Kind::triangular, 50, 60, 55)},
     {false, false, false, false}},
    {"WeightJustBelow",
     {d10, mu07, w1000, distribution(Kind::triangular, 49.5, 60, 55)},
     {false, false, false, true}},
    {"WeightAboveByItsTail",
     {d10, mu07, distribution(Kind::student, 59900, 100, 4), w1000},
     {false, false, true, false}},
};

class PracticalRangesTest : public testing::TestWithParam<RangeCheckCase> {};

TEST_P(PracticalRangesTest, CoveredValuesAgainstThePracticalRanges) {
    const RangeCheckCase &row = GetParam();
    // All four flags are compared at once, so a warning on the wrong input fails as surely as a
    // lost one.
    EXPECT_EQ(quarnel::analysis::outsidePracticalRanges(row.inputs), row.outside);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PracticalRangesTest, testing::ValuesIn(rangeCheckCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
