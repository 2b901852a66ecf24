// The Monte Carlo of --uncertainty against answers it does not compute: the
// quantiles of v = k sqrt(x) for one uncertain input, the GUM's first-order
// uncertainty, the variances of ln x from the distributions' own formulas.
#include <gtest/gtest.h>

#include "SucceedingUncertaintyRun.h"
#include "analysis/uncertainty/SpeedUncertainty.h"
#include "cli/UncertaintyOutput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

constexpr double kmh = 3.6;

using uncertaintytest::run;

// v = k sqrt(x) in km/h when x is the only uncertain input.
double speedFactor(double d, double mu, double m1, double m2) {
    return std::sqrt(m2 * mu * d * 19.62 / m1) * kmh;
}

// Only the friction rectangular, U(a, b): the quantiles of v are
// k sqrt(a + (b - a) P), and P(v > L) = (b - L^2 / k^2) / (b - a).
TEST(SpeedUncertaintyTest, RectangularFrictionMatchesTheClosedForm) {
    const SpeedUncertainty result = run({"12", "0.55..0.70", "1200", "1500"}, [](auto &o) {
        o.trials = "1000000";
        o.limit = "50";
    });
    const double k = speedFactor(12, 1, 1200, 1500);
    const double a = 0.55;
    const double b = 0.70;
    EXPECT_NEAR(k * std::sqrt(a + (b - a) * 0.025), 45.96, 0.005); // the closed form itself
    EXPECT_NEAR(k * std::sqrt(a + (b - a) * 0.975), 51.53, 0.005);
    EXPECT_NEAR(result.symmetric.low * kmh, k * std::sqrt(a + (b - a) * 0.025), 0.03);
    EXPECT_NEAR(result.symmetric.high * kmh, k * std::sqrt(a + (b - a) * 0.975), 0.03);
    // The density of k sqrt(x) grows with v: the shortest interval is the top 95 %.
    EXPECT_NEAR(result.shortest.low * kmh, k * std::sqrt(a + (b - a) * 0.05), 0.03);
    EXPECT_NEAR(result.shortest.high * kmh, k * std::sqrt(b), 0.03);
    const double above = (b - 50 * 50 / (k * k)) / (b - a);
    EXPECT_NEAR(above, 0.2969, 0.00005);
    ASSERT_TRUE(result.limit);
    EXPECT_NEAR(result.limit->probability, above, 0.003);
    EXPECT_EQ(result.limit->verdict, LimitVerdict::inconclusive);
    // The mean of k sqrt(x): k (2/3) (b^1.5 - a^1.5) / (b - a).
    EXPECT_NEAR(result.mean * kmh, k * 2 / 3 * (std::pow(b, 1.5) - std::pow(a, 1.5)) / (b - a),
                0.01);
    ASSERT_EQ(result.shares.size(), 1u);
    EXPECT_EQ(result.shares[0].name, "friction");
    EXPECT_EQ(result.shares[0].percent, 100);
    EXPECT_EQ(result.trials, 1000000u);
    EXPECT_EQ(result.stopping, Stopping::fixed);
}

// Only the distance normal: the ends are k' sqrt(mean -+ 1.959964 SD).
TEST(SpeedUncertaintyTest, NormalDistanceMatchesTheClosedForm) {
    const SpeedUncertainty result =
        run({"normal:10:0.5", "0.7", "1000", "1500"}, [](auto &o) { o.trials = "1000000"; });
    const double k = speedFactor(1, 0.7, 1000, 1500);
    EXPECT_NEAR(result.symmetric.low * kmh, k * std::sqrt(10 - 1.959964 * 0.5), 0.03);
    EXPECT_NEAR(result.symmetric.high * kmh, k * std::sqrt(10 + 1.959964 * 0.5), 0.03);
}

// Only the distance Student's t (the mean of 6 measurements): the ends are
// k' sqrt(mean -+ t(0.975, 5) S / sqrt 6), t(0.975, 5) = 2.570582.
TEST(SpeedUncertaintyTest, StudentDistanceMatchesTheClosedForm) {
    const SpeedUncertainty result =
        run({"student:10:0.5:6", "0.7", "1000", "1500"}, [](auto &o) { o.trials = "1000000"; });
    const double k = speedFactor(1, 0.7, 1000, 1500);
    const double halfWidth = 2.570582 * 0.5 / std::sqrt(6.0);
    EXPECT_NEAR(result.symmetric.low * kmh, k * std::sqrt(10 - halfWidth), 0.03);
    EXPECT_NEAR(result.symmetric.high * kmh, k * std::sqrt(10 + halfWidth), 0.03);
}

// Only the friction triangular on 0.6 .. 0.8 with mode 0.7: its 2.5 %
// quantile is 0.6 + sqrt(0.025 * 0.2 * 0.1), by symmetry the 97.5 % one
// 0.8 - sqrt(0.025 * 0.2 * 0.1).
TEST(SpeedUncertaintyTest, TriangularFrictionMatchesTheClosedForm) {
    const SpeedUncertainty result = run({"10", "triangular:0.6:0.7:0.8", "1000", "1500"},
                                        [](auto &o) { o.trials = "1000000"; });
    const double k = speedFactor(10, 1, 1000, 1500);
    const double tail = std::sqrt(0.025 * 0.2 * 0.1);
    EXPECT_NEAR(result.symmetric.low * kmh, k * std::sqrt(0.6 + tail), 0.03);
    EXPECT_NEAR(result.symmetric.high * kmh, k * std::sqrt(0.8 - tail), 0.03);
}

// With every input a number there is nothing to propagate, also when one
// scale's error multiplies both weights: it cancels in m2 / m1.
TEST(SpeedUncertaintyTest, EveryInputANumberIsAUsageError) {
    for (const char *commonWeightError : {"0", "5"}) {
        UncertaintyOptionTexts options;
        options.requested = true;
        options.commonWeightError = commonWeightError;
        const std::array<std::string_view, 4> inputs = {"10", "0.7", "1000", "1500"};
        const auto outcome = computeSpeedUncertainty(inputs, options, DecimalSeparator{});
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome)) << commonWeightError;
        EXPECT_TRUE(
            englishText(std::get<Refusal>(outcome))
                .starts_with("--uncertainty needs at least one input given as a distribution"));
    }
}

// For small uncertainties the GUM's first-order law holds: for this product of
// powers u(v) / v = (1/2) sqrt(sum of (u(x_i) / x_i)^2) (JCGM 101, 8).
TEST(SpeedUncertaintyTest, SmallUncertaintiesAgreeWithTheFirstOrderLaw) {
    const SpeedUncertainty result =
        run({"normal:10:0.1", "normal:0.7:0.014", "normal:1000:5", "1500..1530"},
            [](auto &o) { o.trials = "1000000"; });
    const double v = std::sqrt(1515 * 0.7 * 10 * 19.62 / 1000);
    const double relative2 = 0.01 * 0.01 + 0.02 * 0.02 + 0.005 * 0.005 +
                             (30 / std::sqrt(12.0) / 1515) * (30 / std::sqrt(12.0) / 1515);
    const double firstOrder = v * 0.5 * std::sqrt(relative2);
    EXPECT_NEAR(result.stdev, firstOrder, firstOrder * 0.01);
    EXPECT_NEAR(result.mean, v, v * 0.001);
}

// Var(ln x) from each distribution's own density, by Simpson's rule.
double logVariance(const std::function<double(double)> &density, double from, double to) {
    const int steps = 20000;
    const double h = (to - from) / steps;
    double m0 = 0;
    double m1 = 0;
    double m2 = 0;
    for (int i = 0; i <= steps; ++i) {
        const double x = from + i * h;
        const double w = (i == 0 || i == steps) ? 1 : (i % 2 ? 4 : 2);
        const double p = density(x) * w;
        m0 += p;
        m1 += p * std::log(x);
        m2 += p * std::log(x) * std::log(x);
    }
    return m2 / m0 - (m1 / m0) * (m1 / m0);
}

TEST(SpeedUncertaintyTest, SharesAreTheInputsPartsOfTheVarianceOfLnV) {
    const SpeedUncertainty result =
        run({"9.5..10.5", "triangular:0.6:0.7:0.8", "normal:1000:40", "student:1500:60:10"},
            [](auto &o) { o.trials = "1000000"; });
    // Rectangular in closed form: E ln x and E ln^2 x from x ln x - x and
    // x (ln^2 x - 2 ln x + 2).
    const auto primitive1 = [](double x) { return x * std::log(x) - x; };
    const auto primitive2 = [](double x) {
        return x * (std::log(x) * std::log(x) - 2 * std::log(x) + 2);
    };
    const double e1 = (primitive1(10.5) - primitive1(9.5));
    const double e2 = (primitive2(10.5) - primitive2(9.5));
    const double rectangular = e2 - e1 * e1;
    const double triangular =
        logVariance([](double x) { return x < 0.7 ? x - 0.6 : 0.8 - x; }, 0.6, 0.8);
    const double normal = logVariance(
        [](double x) { return std::exp(-0.5 * ((x - 1000) / 40) * ((x - 1000) / 40)); }, 600, 1400);
    const double scale = 60 / std::sqrt(10.0);
    const double student = logVariance(
        [&](double x) {
            const double t = (x - 1500) / scale;
            return std::pow(1 + t * t / 9, -5.0);
        },
        1500 - 60 * scale, 1500 + 60 * scale);
    const std::array<double, 4> expected = {rectangular, triangular, normal, student};
    double sum = 0;
    for (const double variance : expected) {
        sum += variance;
    }
    ASSERT_EQ(result.shares.size(), 4u);
    int total = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(result.shares[i].percent, expected[i] / sum * 100, 1.0)
            << result.shares[i].name;
        total += result.shares[i].percent;
    }
    EXPECT_EQ(total, 100);
    // ln v = (1/2) sum of ln x_i: the variances add up to 4 Var(ln v).
    const double lnVariance = sum / 4;
    EXPECT_NEAR(result.stdev / result.mean, std::sqrt(lnVariance), std::sqrt(lnVariance) * 0.01);
}

// The adaptive procedure of JCGM 101 7.9: blocks of 10^4 trials until twice
// the standard deviation of the blocks' results is within the tolerance.
TEST(SpeedUncertaintyTest, AdaptiveRunStopsOnWholeBlocksWithinItsTolerance) {
    const SpeedUncertainty result =
        run({"9.5..10.5", "student:0.7:0.03:5", "normal:1000:10", "1500"});
    EXPECT_EQ(result.stopping, Stopping::adaptive);
    EXPECT_EQ(result.trials % 10000, 0u);
    EXPECT_GE(result.trials, 20000u);
    // Its results agree with a long fixed run within the tolerance of two
    // significant digits of u (here about 1 km/h: 0.05 km/h).
    const SpeedUncertainty reference =
        run({"9.5..10.5", "student:0.7:0.03:5", "normal:1000:10", "1500"}, [](auto &o) {
            o.trials = "4000000";
            o.seed = "99";
        });
    EXPECT_NEAR(result.stdev * kmh, reference.stdev * kmh, 0.05);
    EXPECT_NEAR(result.symmetric.low * kmh, reference.symmetric.low * kmh, 0.05);
    EXPECT_NEAR(result.symmetric.high * kmh, reference.symmetric.high * kmh, 0.05);
}

TEST(SpeedUncertaintyTest, AdaptiveToleranceIsHalfTheSecondDigit) {
    EXPECT_EQ(adaptiveTolerance(2.345), 0.05);
    EXPECT_EQ(adaptiveTolerance(23.45), 0.5);
    EXPECT_EQ(adaptiveTolerance(10), 0.5);
    EXPECT_EQ(adaptiveTolerance(9.99), 0.05);
    EXPECT_EQ(adaptiveTolerance(0.123), 0.005);
    EXPECT_EQ(adaptiveTolerance(0.0123), 0.005); // never finer than half the last printed digit
    EXPECT_EQ(adaptiveTolerance(0), 0.005);
}

TEST(SpeedUncertaintyTest, RareDrawsAtOrBelowZeroAreDrawnAgainAndCounted) {
    // 4.8 standard deviations: 7.9e-7 of the draws lie at or below zero, about
    // 8 in 10^7 draws.
    const SpeedUncertainty result =
        run({"normal:4.8:1", "0.7", "1000", "1500"}, [](auto &o) { o.trials = "10000000"; });
    EXPECT_GE(result.redraws, 1u);
    EXPECT_LE(result.redraws, 30u);
    EXPECT_GT(*std::min_element(result.speeds.begin(), result.speeds.end()), 0.0);
}

} // namespace
