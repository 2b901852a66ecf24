// The common speed of both vehicles after the impact, w = √(2·μ·g·d), against
// speeds worked by hand, and the warning quarnel-calc gives on standard error
// when the impact speed lies below it.
#include "analysis/PostImpactCheck.h"
#include "ToolRun.h"
#include "analysis/range/RangeInputs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using quarnel::BrakingInputs;
using quarnel::DecimalSeparator;

// w worked by hand: 19.62 × μ × d, its root, two decimals (km/h from the
// unrounded root). With equal weights the energy model's speed is w itself,
// so the known results of the worked examples give two more rows.
struct SlideCase {
    // Becomes part of the test's name through the generator below, so it must be unique in the
    // table and made of letters, digits and underscores.
    const char *name;
    // In the order distance, friction, weight 1, weight 2.
    BrakingInputs inputs;
    const char *metersPerSecond;
    const char *kilometersPerHour;
    // Whether the impact speed v lies below w. As v² = 19.62 μ d m2 / m1, v is w √(m2 / m1), so
    // this is true exactly when weight 2 is less than weight 1. For 1320 and 250: 47.31 × √0.1894
    // = 20.59 km/h.
    bool below;
};

// GoogleTest finds this by the argument's type and uses it to show the row in its messages;
// without it the struct would be printed as raw bytes. It has to stay in the namespace of
// SlideCase.
void PrintTo(const SlideCase &row, std::ostream *out) {
    *out << row.name;
}

// The rows one thousandth of a kilogram either side of equal weights differ from w by less than
// the printed hundredth: both speeds read 42.19 km/h, and still the lighter one must be reported
// as below. A decision taken from the rounded texts would miss it.
const SlideCase slideCases[] = {
    // 19.62 × 0.62 × 14.2 = 172.73448; √ = 13.14285; × 3.6 = 47.3143.
    {"LighterSecondVehicle", {14.2, 0.62, 1320, 250}, "13.14 m/s", "47.31 km/h", true},
    // 19.62 × 0.7 × 10 = 137.34; √ = 11.71922; × 3.6 = 42.1892.
    {"EqualWeightsAreTheEdge", {10, 0.7, 1000, 1000}, "11.72 m/s", "42.19 km/h", false},
    {"JustLighter", {10, 0.7, 1000, 999.999}, "11.72 m/s", "42.19 km/h", true},
    {"JustHeavier", {10, 0.7, 1000, 1000.001}, "11.72 m/s", "42.19 km/h", false},
    // The worked example 25 0.75 1200 1200 gives 19.18 m/s 69.05 km/h.
    {"WorkedExampleOfEqualWeights", {25, 0.75, 1200, 1200}, "19.18 m/s", "69.05 km/h", false},
    {"HeavierSecondVehicle", {10, 0.7, 1000, 1500}, "11.72 m/s", "42.19 km/h", false},
};

// Only carries the table row for TEST_P. The plain tests further down share its name but not the
// class, so they have no GetParam().
class SlideSpeedTest : public testing::TestWithParam<SlideCase> {};

TEST_P(SlideSpeedTest, IsTheRootOfTwiceGMuDAndDecidesByTheWeights) {
    const SlideCase &row = GetParam();
    const auto check = quarnel::analysis::postImpactCheck(row.inputs, DecimalSeparator{});
    // Ends the test when there is no result, as the lines after it dereference the optional.
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->slide.metersPerSecondText, row.metersPerSecond);
    EXPECT_EQ(check->slide.kilometersPerHourText, row.kilometersPerHour);
    EXPECT_EQ(check->speedBelow, row.below);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SlideSpeedTest, testing::ValuesIn(slideCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SlideSpeedTest, WrittenWithTheDecimalComma) {
    // The overload that takes the inputs as typed. The separator serves both ways, to read "14,2"
    // and to write "47,31"; the inputs are those of the first row of the table.
    const auto check = quarnel::analysis::postImpactCheck(
        quarnel::BrakingTexts{"14,2", "0,62", "1320", "250"}, DecimalSeparator(','));
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->slide.kilometersPerHourText, "47,31 km/h");
    EXPECT_TRUE(check->speedBelow);
}

TEST(SlideSpeedTest, NothingWhenTheSpeedItselfOverflows) {
    // The product 1e300 × 1e300 is beyond the largest double, about 1.8e308, and becomes infinite.
    // The check then has no speed to compare and returns an empty optional, not a verdict.
    EXPECT_FALSE(
        quarnel::analysis::postImpactCheck(BrakingInputs{1e300, 1e300, 1, 1}, DecimalSeparator{})
            .has_value());
}

// Each corner against w at its own d and μ: the lowest corner (m1 high, m2
// low) is below when some point of the intervals has m2 < m1, the highest
// (m1 low, m2 high) when every point has.
struct CornerCase {
    const char *name;
    // Texts as for --range, in the same order as the inputs above; a single value counts as an
    // interval of one point.
    std::array<std::string_view, 4> inputs;
    bool lowestBelow;
    bool highestBelow;
};

void PrintTo(const CornerCase &row, std::ostream *out) {
    *out << row.name;
}

// The lowest corner pairs the high end of weight 1 with the low end of weight 2, the highest
// corner the reverse. For 1000..1200 and 1100 that is 1200 against 1100, below, and 1000 against
// 1100, not below. Intervals that only touch, 1000 against 1000, do not count, because the
// comparison is strict.
const CornerCase cornerCases[] = {
    {"NoPointBelow", {"9.5..10.5", "0.65..0.8", "1000", "1500"}, false, false},
    {"TouchingAtEqualWeights", {"10", "0.7", "900..1000", "1000..1100"}, false, false},
    {"PartBelow", {"10", "0.7", "1000..1200", "1100"}, true, false},
    {"EveryPointBelow", {"14.2", "0.62", "1320", "250..300"}, true, true},
};

class CornerCheckTest : public testing::TestWithParam<CornerCase> {};

TEST_P(CornerCheckTest, LowestWhenSomePointHighestWhenEvery) {
    const CornerCase &row = GetParam();
    const auto inputs = quarnel::analysis::readRangeInputs(row.inputs, DecimalSeparator{});
    // The reader returns a variant; this makes sure that it holds the inputs before std::get takes
    // them out, which would throw otherwise.
    ASSERT_TRUE(std::holds_alternative<quarnel::analysis::RangeInputs>(inputs));
    const auto checks = quarnel::analysis::postImpactCornerChecks(
        std::get<quarnel::analysis::RangeInputs>(inputs), DecimalSeparator{});
    // Each corner is an optional of its own and both are dereferenced below.
    ASSERT_TRUE(checks.lowest && checks.highest);
    EXPECT_EQ(checks.lowest->speedBelow, row.lowestBelow);
    EXPECT_EQ(checks.highest->speedBelow, row.highestBelow);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CornerCheckTest, testing::ValuesIn(cornerCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- quarnel-calc: the warning on standard error, the standard output as
// without it.

struct WarningCase {
    const char *name;
    std::vector<std::string> args;
    std::string out;
    // The complete text expected on standard error; empty means that nothing at all may be written
    // there.
    std::string err;
    // Has a default so that only the row run in Spanish needs to name it.
    bool spanish = false;
};

void PrintTo(const WarningCase &row, std::ostream *out) {
    *out << row.name;
}

// When both corners lie below w, a single warning is expected, the one for the highest corner,
// since it covers every point: √(300 / 1320) × 47.31 = 22.56 km/h. The Spanish row keeps the
// decimal point, as the language changes the wording and only --decimal-comma the numbers.
const WarningCase warningCases[] = {
    {"OneComputation",
     {"14.2", "0.62", "1320", "250"},
     "5.72 m/s\t20.59 km/h\n",
     "quarnel-calc: warning: the impact speed 20.59 km/h lies below 47.31 km/h, the speed "
     "sqrt(2 mu g d) at which both vehicles slid off together after the impact; the impact "
     "speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + m2) w), so the model does not "
     "fit these inputs (weight 2 below weight 1)\n"},
    {"EqualWeights", {"10", "0.7", "1000", "1000"}, "11.72 m/s\t42.19 km/h\n", ""},
    {"DecimalComma",
     {"--decimal-comma", "14,2", "0,62", "1320", "250"},
     "5,72 m/s\t20,59 km/h\n",
     "quarnel-calc: warning: the impact speed 20,59 km/h lies below 47,31 km/h, the speed "
     "sqrt(2 mu g d) at which both vehicles slid off together after the impact; the impact "
     "speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + m2) w), so the model does not "
     "fit these inputs (weight 2 below weight 1)\n"},
    {"RangePartBelow",
     {"--range", "10", "0.7", "1000..1200", "1100"},
     // √(1100 × 0.7 × 10 × 19.62 ⁄ 1200) = 11.2203; √(… ⁄ 1000) = 12.2912.
     "lowest\t11.22 m/s\t40.39 km/h\nhighest\t12.29 m/s\t44.25 km/h\nshare\tweight1\t100%\n",
     "quarnel-calc: warning: at the lowest corner the impact speed 40.39 km/h lies below 42.19 "
     "km/h, the speed sqrt(2 mu g d) at which both vehicles slid off together at that corner; "
     "the impact speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + m2) w), so the model "
     "does not fit part of the intervals (weight 2 below weight 1)\n"},
    {"RangeEveryPointBelow",
     {"--range", "14.2", "0.62", "1320", "250..300"},
     "lowest\t5.72 m/s\t20.59 km/h\nhighest\t6.27 m/s\t22.56 km/h\nshare\tweight2\t100%\n",
     "quarnel-calc: warning: at the highest corner the impact speed 22.56 km/h lies below 47.31 "
     "km/h, the speed sqrt(2 mu g d) at which both vehicles slid off together at that corner; "
     "the impact speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + m2) w), so the model "
     "fits no point of the intervals (weight 2 below weight 1 throughout)\n"},
    {"RangeNoneBelow",
     {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"},
     "lowest\t13.48 m/s\t48.53 km/h\nhighest\t15.72 m/s\t56.6 km/h\n"
     "share\tdistance\t33%\nshare\tfriction\t67%\n",
     ""},
    {"Spanish",
     {"14.2", "0.62", "1320", "250"},
     "5.72 m/s\t20.59 km/h\n",
     "quarnel-calc: aviso: la velocidad de impacto 20.59 km/h queda por debajo de 47.31 km/h, la "
     "velocidad √(2·μ·g·d) con la que ambos vehículos salieron juntos tras el choque; la del "
     "vehículo 1 en el impacto no puede ser menor (cantidad de movimiento: m1·v = (m1 + m2)·w), "
     "así que el modelo no se ajusta a estos datos (peso 2 menor que peso 1)\n",
     true},
};

class PostImpactWarningTest : public testing::TestWithParam<WarningCase> {};

TEST_P(PostImpactWarningTest, OnStandardErrorWithTheOutputUnchanged) {
    const WarningCase &row = GetParam();
    EnvironmentChanges environment = {{"LC_ALL", "C"}};
#ifdef _WIN32
    // Leaves the test at once, so the Spanish row is reported as skipped, not as passed.
    if (row.spanish)
        GTEST_SKIP() << "the language follows the Windows settings there";
#endif
    // Replaces the whole list, so LC_ALL is no longer "C". LOCPATH makes the C library look for
    // its locales in the directory given by the build, so es_ES.UTF-8 need not be installed on the
    // machine.
    if (row.spanish)
        environment = {{"LOCPATH", QUARNEL_TEST_LOCALE_DIR},
                       {"LANG", "es_ES.UTF-8"},
                       {"LC_ALL", "es_ES.UTF-8"}};
    const ToolRun run = runTool(environment, row.args, "");
    // A warning is not an error: the status stays 0 and the result is still written.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PostImpactWarningTest, testing::ValuesIn(warningCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
