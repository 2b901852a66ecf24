// The one-sided bounds, the cut at zero, the variance of ln x in closed form
// and the GUM's budget of --uncertainty against answers worked out apart from
// the program: rank tables, closed forms of Student's t distribution
// function, numerical integration, sensitivity coefficients by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/uncertainty/Distribution.h"
#include "analysis/uncertainty/LogVariance.h"
#include "analysis/uncertainty/OneSidedBounds.h"
#include "analysis/uncertainty/SignificantText.h"
#include "analysis/uncertainty/SpeedUncertainty.h"
#include "analysis/uncertainty/UncertaintyBudget.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

constexpr double kmh = 3.6;
using Kind = Distribution::Kind;

Distribution make(Kind kind, double a, double b = 0, double c = 0) {
    Distribution distribution;
    distribution.kind = kind;
    distribution.a = a;
    distribution.b = b;
    distribution.c = c;
    return distribution;
}

SpeedUncertainty run(std::array<std::string_view, 4> inputs, const char *trials = "200000",
                     const char *commonWeightError = nullptr) {
    UncertaintyOptionTexts options;
    options.requested = true;
    options.trials = trials;
    if (commonWeightError != nullptr) {
        options.commonWeightError = commonWeightError;
    }
    auto outcome = computeSpeedUncertainty(inputs, options, DecimalSeparator{});
    if (const auto *usage = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << englishText(*usage);
    }
    return std::get<SpeedUncertainty>(std::move(outcome));
}

// ---- one-sided bounds

struct RankCase {
    std::uint64_t trials;
    CoverageProbability coverage;
    std::uint64_t atLeast; // y(M + 1 - q)
    std::uint64_t atMost;  // y(q)
};

// q = pM rounded to the nearest whole number, halves up.
TEST(OneSidedBoundsTest, RanksFollowTheIntervalsRoundingOfPM) {
    const RankCase table[] = {
        {100, {95, 100}, 6, 95},           // q = 95
        {2000, {90, 100}, 201, 1800},      // q = 1800
        {1001, {90, 100}, 101, 901},       // pM = 900.9: q = 901
        {10, {95, 100}, 1, 10},            // pM = 9.5: halves up, q = 10
        {30, {95, 100}, 2, 29},            // pM = 28.5: q = 29
        {100000, {999, 1000}, 101, 99900}, // q = 99900
    };
    for (const auto &[trials, coverage, atLeast, atMost] : table) {
        const OneSidedRanks ranks = oneSidedRanks(trials, coverage);
        EXPECT_EQ(ranks.atLeast, atLeast) << trials << " " << coverage.value();
        EXPECT_EQ(ranks.atMost, atMost) << trials << " " << coverage.value();
    }
}

TEST(OneSidedBoundsTest, BoundsAreTheOrderStatisticsOfThoseRanks) {
    std::vector<double> sorted(2000);
    std::iota(sorted.begin(), sorted.end(), 1.0); // y(k) = k
    const OneSidedBounds bounds = oneSidedBounds(sorted, CoverageProbability{90, 100});
    EXPECT_EQ(bounds.atLeast, 201.0);
    EXPECT_EQ(bounds.atMost, 1800.0);
    // The same ranks from the values in another order, without a sort.
    std::vector<double> shuffled(sorted.rbegin(), sorted.rend());
    std::rotate(shuffled.begin(), shuffled.begin() + 777, shuffled.end());
    const OneSidedBounds unsorted = oneSidedBoundsOfTrials(shuffled, CoverageProbability{90, 100});
    EXPECT_EQ(unsorted.atLeast, 201.0);
    EXPECT_EQ(unsorted.atMost, 1800.0);
    // 1800 of the 2000 values lie at or above 201 and at or below 1800.
    EXPECT_EQ(std::count_if(sorted.begin(), sorted.end(), [](double y) { return y >= 201; }), 1800);
}

// Only the friction rectangular U(a, b), v = k sqrt(x): the speed exceeded with
// probability 0.95 is k sqrt(a + 0.05 (b - a)), the 0.95-quantile
// k sqrt(a + 0.95 (b - a)).
TEST(OneSidedBoundsTest, RectangularFrictionMatchesTheClosedForm) {
    const SpeedUncertainty result = run({"12", "0.55..0.70", "1200", "1500"}, "1000000");
    const double k = std::sqrt(1500 * 12 * 19.62 / 1200) * kmh;
    EXPECT_NEAR(result.oneSided.atLeast * kmh, k * std::sqrt(0.55 + 0.05 * 0.15), 0.03);
    EXPECT_NEAR(result.oneSided.atMost * kmh, k * std::sqrt(0.55 + 0.95 * 0.15), 0.03);
    // Inside the symmetric 95 % interval: they are the 5 % and 95 % quantiles.
    EXPECT_GT(result.oneSided.atLeast, result.symmetric.low);
    EXPECT_LT(result.oneSided.atMost, result.symmetric.high);
}

// ---- the cut at zero

// Student's t distribution function in closed form for 1 to 4 degrees of
// freedom (the integrals of its density done by hand).
double tCdfClosedForm(double t, int nu) {
    constexpr double pi = std::numbers::pi;
    switch (nu) {
    case 1:
        return 0.5 + std::atan(t) / pi;
    case 2:
        return 0.5 + t / (2 * std::sqrt(2 + t * t));
    case 3: {
        const double x = t / std::sqrt(3.0);
        return 0.5 + (std::atan(x) + x / (1 + x * x)) / pi;
    }
    default: { // 4
        const double s = t * t / 4;
        return 0.5 + 0.375 * (t / std::sqrt(1 + s)) * (1 - s / (3 * (1 + s)));
    }
    }
}

TEST(CutMassTest, StudentInputsCutWhatTheTDistributionPutsBelowZero) {
    struct Case {
        double mean, s, n;
    };
    // N = 2 .. 5; the last is a friction from five test skids, which the
    // 1e-6 rule used to refuse (2.1e-6 below zero).
    const Case table[] = {{0.7, 0.03, 3}, {0.7, 0.1, 3},  {0.62, 0.04, 5}, {0.7, 0.4, 5},
                          {10, 1, 4},     {0.7, 0.01, 2}, {0.7, 0.3, 4}};
    for (const auto &[mean, s, n] : table) {
        const double t = -mean / (s / std::sqrt(n));
        const double expected = tCdfClosedForm(t, int(n) - 1);
        EXPECT_NEAR(probabilityAtOrBelowZero(make(Kind::student, mean, s, n)), expected,
                    expected * 1e-6)
            << mean << ":" << s << ":" << n;
    }
    EXPECT_NEAR(probabilityAtOrBelowZero(make(Kind::student, 0.62, 0.04, 5)), 2.1e-6, 0.05e-6);
}

TEST(CutMassTest, EachCutInputIsListedWithItsMass) {
    const SpeedUncertainty result =
        run({"-0.1..9.9", "student:0.62:0.04:5", "normal:1000:10", "1500"});
    ASSERT_EQ(result.cutMasses.size(), 2u); // normal:1000:10 leaves none a double can hold
    EXPECT_EQ(result.cutMasses[0].name, "distance");
    EXPECT_NEAR(result.cutMasses[0].mass, 0.01, 1e-15);
    EXPECT_EQ(result.cutMasses[1].name, "friction");
    EXPECT_NEAR(result.cutMasses[1].mass, tCdfClosedForm(-0.62 / (0.04 / std::sqrt(5.0)), 4),
                1e-12);
    // The draws are conditioned on positive values: none at or below zero.
    EXPECT_GT(*std::min_element(result.speeds.begin(), result.speeds.end()), 0.0);
    EXPECT_GT(result.redraws, 0u);
}

// A millionth of weight 1 cut off is the most without the warning.
TEST(CutMassTest, WeightOneReachesZeroBeyondAMillionth) {
    EXPECT_FALSE(run({"10", "0.7", "-0.001..999.999", "1500"}, "20000").divisorReachesZero);
    EXPECT_TRUE(run({"10", "0.7", "-0.0011..999.9989", "1500"}, "20000").divisorReachesZero);
    // The same cut of another input is no reason for it.
    EXPECT_FALSE(run({"10", "-0.0011..999.9989", "1000", "1500"}, "20000").divisorReachesZero);
}

TEST(CutMassTest, ThreeMeasurementsAreHeavyTailed) {
    const SpeedUncertainty result = run({"9.5..10.5", "student:0.7:0.03:3", "1000", "1500"});
    ASSERT_EQ(result.heavyTailed.size(), 1u);
    EXPECT_EQ(result.heavyTailed[0], "friction");
    EXPECT_TRUE(run({"9.5..10.5", "student:0.7:0.03:4", "1000", "1500"}).heavyTailed.empty());
}

// ---- Var(ln x) in closed form

// Var(ln x) of a density on [from, to] by Simpson's rule in y = sqrt(x - from)
// (which takes the ln² singularity at x = 0 out of the integrand), with
// ln(x / centre) so that the variance does not cancel.
double integratedLogVariance(const std::function<double(double)> &density, double from, double to,
                             double centre) {
    const int steps = 200000;
    const double top = std::sqrt(to - from);
    const double h = top / steps;
    double m0 = 0;
    double m1 = 0;
    double m2 = 0;
    for (int i = 0; i <= steps; ++i) {
        const double y = i * h;
        const double x = from + y * y;
        const double w = (i == 0 || i == steps) ? 1 : (i % 2 ? 4 : 2);
        const double p = x > 0 ? density(x) * 2 * y * w : 0;
        const double l = x > 0 ? std::log(x / centre) : 0;
        m0 += p;
        m1 += p * l;
        m2 += p * l * l;
    }
    return m2 / m0 - (m1 / m0) * (m1 / m0);
}

double triangularDensity(double x, double low, double mode, double high) {
    if (x < low || x > high) {
        return 0;
    }
    return x < mode ? (x - low) / (mode - low) : (high - x) / (high - mode);
}

TEST(LogVarianceTest, ClosedFormsMatchNumericalIntegration) {
    struct Case {
        Distribution distribution;
        std::function<double(double)> density;
        double from, to;
    };
    const auto rectangular = [](double low, double high) {
        return Case{make(Kind::rectangular, low, high), [](double) { return 1.0; },
                    std::max(low, 0.0), high};
    };
    const auto triangular = [](double low, double mode, double high) {
        return Case{make(Kind::triangular, low, high, mode),
                    [=](double x) { return triangularDensity(x, low, mode, high); },
                    std::max(low, 0.0), high};
    };
    const Case table[] = {
        rectangular(9.5, 10.5),
        rectangular(0.55, 0.70),
        rectangular(1, 100),
        rectangular(1000, 1002.5),  // half-width 1.25e-3: the closed form
        rectangular(1000, 1001.5),  // 7.5e-4: the moment series
        rectangular(-0.005, 0.995), // cut at zero
        triangular(0.6, 0.7, 0.8),
        triangular(0.6, 0.62, 0.9),
        triangular(1, 1, 2),            // the mode at a bound
        triangular(1, 1.000001, 2),     // a sliver beside it
        triangular(-0.1, 1, 10),        // cut at zero
        triangular(1000, 1000.2, 1001), // narrow: the moment series
    };
    for (const Case &row : table) {
        const auto closed = closedFormLogVariance(row.distribution);
        ASSERT_TRUE(closed.has_value());
        const double integrated =
            integratedLogVariance(row.density, row.from, row.to, meanOf(row.distribution));
        EXPECT_NEAR(*closed, integrated, integrated * 1e-6)
            << row.distribution.a << " " << row.distribution.c << " " << row.distribution.b;
    }
    EXPECT_FALSE(closedFormLogVariance(make(Kind::normal, 10, 1)).has_value());
    EXPECT_FALSE(closedFormLogVariance(make(Kind::student, 10, 1, 5)).has_value());
}

// A normal and a Student input have no closed form: their Var(ln x),
// conditioned on positive values, by Boost's quadrature against Simpson's
// rule here over a range that leaves out a negligible part of the density (the t
// densities' heavy tails reach far: their range is wider), and against the
// first-order value (σ/μ)² where the spread is small.
TEST(LogVarianceTest, NormalAndStudentByQuadratureMatchSimpson) {
    const auto normalDensity = [](double mean, double sd) {
        return [=](double x) {
            const double z = (x - mean) / sd;
            return std::exp(-z * z / 2);
        };
    };
    // Student's t with nu degrees of freedom, shifted and scaled (unnormalized).
    const auto studentDensity = [](double mean, double scale, double nu) {
        return [=](double x) {
            const double t = (x - mean) / scale;
            return std::pow(1 + t * t / nu, -(nu + 1) / 2);
        };
    };
    struct Case {
        Distribution distribution;
        std::function<double(double)> density;
        double to;
        double tolerance; // relative
    };
    const Case table[] = {
        {make(Kind::normal, 1000, 10), normalDensity(1000, 10), 1100, 1e-6},
        {make(Kind::normal, 0.62, 0.04), normalDensity(0.62, 0.04), 1.2, 1e-6},
        {make(Kind::normal, 10, 4.2), normalDensity(10, 4.2), 70, 1e-6}, // 0.9 % cut at zero
        {make(Kind::student, 0.7, 0.03, 5), studentDensity(0.7, 0.03 / std::sqrt(5.0), 4),
         0.7 + 1e4 * 0.03, 1e-5},
        {make(Kind::student, 14.2, 0.6, 3), studentDensity(14.2, 0.6 / std::sqrt(3.0), 2),
         14.2 + 1e5 * 0.6, 1e-3}, // two degrees of freedom: a far tail
    };
    for (const Case &row : table) {
        const auto quadrature = quadratureLogVariance(row.distribution);
        ASSERT_TRUE(quadrature.has_value());
        const double integrated =
            integratedLogVariance(row.density, 0, row.to, meanOf(row.distribution));
        EXPECT_NEAR(*quadrature, integrated, integrated * row.tolerance)
            << row.distribution.a << " " << row.distribution.b;
    }
    // Small spread: Var(ln x) = (σ/μ)² (1 + O((σ/μ)²)).
    EXPECT_NEAR(*quadratureLogVariance(make(Kind::normal, 1000, 1)), 1e-6, 1e-11);
    EXPECT_FALSE(quadratureLogVariance(make(Kind::rectangular, 1, 2)).has_value());
    // Equal relative spreads, equal variances: no draw decides a share.
    EXPECT_NEAR(*logVarianceOf(make(Kind::normal, 1000, 10)),
                *logVarianceOf(make(Kind::normal, 1500, 15)), 1e-15);
}

// Inputs of the same shape relative to their means (±5 %) have the same
// variance of ln x to the last bits, so their shares do not depend on the
// draws: three equal inputs get 34, 33 and 33 % whatever the seed (the spare
// percent to the first of equal remainders, as whole percents must add up to
// 100), where the draws' variances would hand it to whichever drew widest.
TEST(LogVarianceTest, EqualInputsGetEqualShares) {
    const auto variance = [](Distribution distribution) {
        return *closedFormLogVariance(distribution);
    };
    EXPECT_NEAR(variance(make(Kind::rectangular, 9.5, 10.5)),
                variance(make(Kind::rectangular, 1425, 1575)), 1e-16);
    EXPECT_NEAR(variance(make(Kind::triangular, 9, 11.5, 10)),
                variance(make(Kind::triangular, 1350, 1725, 1500)), 1e-16);
    for (const char *seed : {"1", "2", "3", "4", "5", "6"}) {
        UncertaintyOptionTexts options;
        options.requested = true;
        options.trials = "20000";
        options.seed = seed;
        const std::array<std::string_view, 4> inputs = {
            "triangular:9:10:11.5", "0.7", "triangular:900:1000:1150", "triangular:1350:1500:1725"};
        const auto result = std::get<SpeedUncertainty>(
            computeSpeedUncertainty(inputs, options, DecimalSeparator{}));
        ASSERT_EQ(result.shares.size(), 3u);
        EXPECT_EQ(result.shares[0].percent, 34) << seed;
        EXPECT_EQ(result.shares[1].percent, 33) << seed;
        EXPECT_EQ(result.shares[2].percent, 33) << seed;
    }
    // Two equal inputs alone: half each, in the shares and in the budget.
    const SpeedUncertainty two = run({"9.5..10.5", "0.7", "1000", "1425..1575"});
    ASSERT_EQ(two.shares.size(), 2u);
    EXPECT_EQ(two.shares[0].percent, 50);
    EXPECT_EQ(two.shares[1].percent, 50);
    EXPECT_EQ(two.gum.rows[0].percent, 50);
    EXPECT_EQ(two.gum.rows[3].percent, 50);
}

// ---- the GUM's budget

// v = sqrt(m2 mu d 19.62 / m1) at d = 10, mu = 0.7, m1 = 1000, m2 = 1500 is
// 51.67097 km/h; its sensitivity coefficients by hand: dv/dd = v / (2d),
// dv/dmu = v / (2 mu), dv/dm1 = -v / (2 m1), dv/dm2 = v / (2 m2).
struct HandWorkedRow {
    const char *name;
    const char *kind;
    double u;            // u(x_i)
    double sensitivity;  // km/h per unit
    double contribution; // km/h
    int percent;
};

TEST(UncertaintyBudgetTest, MatchesHandWorkedSensitivityCoefficients) {
    // u: 0.2; 0.1 / sqrt 12; 10; sqrt((200² + 100² + 100²) / 36).
    const HandWorkedRow expected[] = {
        {"distance", "normal", 0.2, 2.583549, 0.5167097, 14},
        {"friction", "rectangular", 0.02886751, 36.90784, 1.065438, 58},
        {"weight1", "normal", 10, -0.02583549, 0.2583549, 3},
        {"weight2", "triangular", 40.82483, 0.01722366, 0.7031529, 25},
    };
    UncertaintySetup setup;
    setup.inputs = {make(Kind::normal, 10, 0.2), make(Kind::rectangular, 0.65, 0.75),
                    make(Kind::normal, 1000, 10), make(Kind::triangular, 1400, 1600, 1500)};
    const GumBudget gum = gumBudget(setup);
    EXPECT_NEAR(gum.estimate * kmh, 51.67097, 5e-5);
    ASSERT_EQ(gum.rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const BudgetRow &row = gum.rows[i];
        const HandWorkedRow &hand = expected[i];
        EXPECT_EQ(row.name, hand.name);
        EXPECT_EQ(row.kind, hand.kind);
        EXPECT_NEAR(row.standardUncertainty, hand.u, std::fabs(hand.u) * 1e-6);
        EXPECT_NEAR(row.sensitivity, hand.sensitivity, std::fabs(hand.sensitivity) * 1e-6);
        EXPECT_NEAR(row.contribution, hand.contribution, hand.contribution * 1e-6);
        EXPECT_EQ(row.percent, hand.percent) << hand.name;
        EXPECT_FALSE(row.degreesOfFreedom);
    }
    // u_c = sqrt of the sum of the squares: 1.401184 km/h; no Student input:
    // k = 1.959964, the normal's 0.975-quantile.
    EXPECT_NEAR(gum.combined * kmh, 1.401184, 1e-6);
    EXPECT_FALSE(gum.effectiveDegreesOfFreedom);
    EXPECT_NEAR(gum.coverageFactor, 1.959964, 1e-6);
    EXPECT_NEAR(gum.interval.low * kmh, 51.67097 - 1.959964 * 1.401184, 1e-4);
    EXPECT_NEAR(gum.interval.high * kmh, 51.67097 + 1.959964 * 1.401184, 1e-4);
}

// A friction from 5 skids, student:0.7:0.1:5: u = 0.1 / sqrt 5 = 0.04472136
// with 4 degrees of freedom, contribution 1.650569 km/h; u_c = 1.884818 km/h;
// Welch–Satterthwaite: 1.884818^4 / (1.650569^4 / 4) = 6.80, cut to 6; t(0.975,
// 6) = 2.446912 from the tables. The common weight factor cancels: 0.
TEST(UncertaintyBudgetTest, StudentInputTakesWelchSatterthwaite) {
    UncertaintySetup setup;
    setup.inputs = {make(Kind::normal, 10, 0.2), make(Kind::student, 0.7, 0.1, 5),
                    make(Kind::normal, 1000, 10), make(Kind::triangular, 1400, 1600, 1500)};
    setup.commonWeightError = 0.02;
    const GumBudget gum = gumBudget(setup);
    ASSERT_EQ(gum.rows.size(), 5u);
    EXPECT_NEAR(gum.rows[1].standardUncertainty, 0.04472136, 1e-8);
    EXPECT_EQ(gum.rows[1].degreesOfFreedom, 4.0);
    EXPECT_NEAR(gum.rows[1].contribution, 1.650569, 1e-6);
    EXPECT_EQ(gum.rows[1].percent, 77); // 76.69 %
    EXPECT_EQ(gum.rows[4].name, "common-weight");
    EXPECT_EQ(gum.rows[4].standardUncertainty, 0.02);
    EXPECT_EQ(gum.rows[4].sensitivity, 0.0);
    EXPECT_EQ(gum.rows[4].contribution, 0.0);
    EXPECT_EQ(gum.rows[4].percent, 0);
    EXPECT_NEAR(gum.combined * kmh, 1.884818, 1e-6);
    ASSERT_TRUE(gum.effectiveDegreesOfFreedom);
    EXPECT_EQ(*gum.effectiveDegreesOfFreedom, 6.0);
    EXPECT_NEAR(gum.coverageFactor, 2.446912, 1e-6);
    EXPECT_NEAR(gum.interval.low * kmh, 47.05899, 1e-4);
    EXPECT_NEAR(gum.interval.high * kmh, 56.28296, 1e-4);
}

// JCGM 101 8.2 at the printed hundredths: valid when both ends differ by at
// most δ; a difference of exactly δ (0.05 km/h for u = 1.4 km/h) is within it,
// one hundredth more is not; with u below 0.1 km/h (δ = 0.005 km/h, half the
// last printed digit) the ends must print alike.
TEST(UncertaintyBudgetTest, ValidationComparesThePrintedEndsWithinTheTolerance) {
    GumBudget gum;
    gum.interval = {50.00 / kmh, 53.00 / kmh};
    const double u = 1.4 / kmh;
    const auto check = [&](double low, double high, double stdev) {
        return validateGum(gum, {low / kmh, high / kmh}, stdev);
    };
    EXPECT_TRUE(check(50.05, 52.95, u).valid);
    EXPECT_EQ(check(50.05, 52.95, u).tolerance, 0.05);
    EXPECT_NEAR(check(50.05, 52.95, u).lowDifference, 0.05, 1e-12);
    EXPECT_FALSE(check(50.06, 53.00, u).valid);
    EXPECT_FALSE(check(50.00, 53.06, u).valid);
    EXPECT_TRUE(check(50.004, 53.00, 0.05 / kmh).valid); // prints 50 and 50
    EXPECT_FALSE(check(50.01, 53.00, 0.05 / kmh).valid);
}

// The README example: the friction is the mean of five skids, whose t with 4
// degrees of freedom has twice the variance that the GUM's S / sqrt N takes.
TEST(UncertaintyBudgetTest, FewSkidsMakeTheGumIntervalTooNarrow) {
    const SpeedUncertainty result =
        run({"9.5..10.5", "student:0.7:0.03:5", "normal:1000:10", "normal:1500:15"}, "1000000");
    EXPECT_LT(result.gum.combined, result.stdev);
    EXPECT_FALSE(result.gumCheck.valid);
    // With two normal inputs of a few percent (u = 1.04 km/h, δ = 0.05 km/h)
    // the framework holds: the ends differ by about 0.02 km/h.
    const SpeedUncertainty normal =
        run({"normal:10:0.35", "normal:0.7:0.014", "1000", "1500"}, "1000000");
    EXPECT_TRUE(normal.gumCheck.valid);
    EXPECT_EQ(normal.gumCheck.tolerance, 0.05);
}

TEST(SignificantTextTest, RoundsToTheDigitsAsked) {
    const DecimalSeparator point;
    EXPECT_EQ(significantText(0.28867513, 4, point), "0.2887");
    EXPECT_EQ(significantText(-0.025835487, 4, point), "-0.02584");
    EXPECT_EQ(significantText(36.90784, 4, point), "36.91");
    EXPECT_EQ(significantText(1500, 4, point), "1500");
    EXPECT_EQ(significantText(123456, 4, point), "123500");
    EXPECT_EQ(significantText(9.99996, 4, point), "10");
    EXPECT_EQ(significantText(0.5, 4, point), "0.5");
    EXPECT_EQ(significantText(0, 4, point), "0");
    EXPECT_EQ(significantText(2.5e-15, 4, point), "2.5e-15");
    EXPECT_EQ(significantText(1.23456e13, 4, point), "1.235e+13");
    EXPECT_EQ(significantText(0.0100099, 4, point), "0.01001");
    EXPECT_EQ(significantText(0.0100099, 6, point), "0.0100099");
    EXPECT_EQ(significantText(1.5, 4, DecimalSeparator(U',')), "1,5");
}

} // namespace
