// The generator, the portable elementary functions, the normal draws and the
// distribution functions against published values and second methods.
#include <gtest/gtest.h>

#include "analysis/uncertainty/Distribution.h"
#include "analysis/uncertainty/NormalZiggurat.h"
#include "analysis/uncertainty/PortableMath.h"
#include "analysis/uncertainty/Xoshiro256.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

// The reference outputs of xoshiro256** from the state {1, 2, 3, 4} (the first
// one by hand: rotl(2 * 5, 7) * 9 = 11520) and of splitmix64 from 0, as a
// second implementation (Python's arbitrary-precision integers, masked to 64
// bits) gives them.
TEST(Xoshiro256Test, MatchesTheReferenceStream) {
    Xoshiro256 generator = Xoshiro256::fromState(1, 2, 3, 4);
    const std::vector<std::uint64_t> expected = {
        11520u, 0u, 1509978240u, 1215971899390074240u, 1216172134540287360u, 607988272756665600u};
    for (const std::uint64_t value : expected) {
        EXPECT_EQ(generator.next(), value);
    }
}

TEST(Xoshiro256Test, SplitMixSeedingMatchesTheReference) {
    std::uint64_t state = 0;
    EXPECT_EQ(Xoshiro256::splitMix64(state), 0xe220a8397b1dcdafu);
    EXPECT_EQ(Xoshiro256::splitMix64(state), 0x6e789e6aa1b965f4u);
    EXPECT_EQ(Xoshiro256::splitMix64(state), 0x06c45d188009454fu);

    Xoshiro256 seeded(7); // state: splitmix64's first four outputs from 7
    EXPECT_EQ(seeded.next(), 12923355070828475994u);
    EXPECT_EQ(seeded.next(), 5142052590334782674u);
}

TEST(Xoshiro256Test, UniformStaysStrictlyInsideTheUnitInterval) {
    // The extreme outputs: all bits clear and all bits set.
    EXPECT_EQ((double(0) + 0.5) * 0x1.0p-53, 0x1.0p-54);
    Xoshiro256 generator(7);
    for (int k = 0; k < 100000; ++k) {
        const double u = generator.uniform();
        ASSERT_GT(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

struct KnownValue {
    double x;
    double value;
};

// The functions at the exact double arguments, worked out with 40 digits
// (Python's decimal module) and rounded to the nearest double.
TEST(PortableMathTest, LogarithmMatchesKnownValues) {
    const KnownValue table[] = {
        {2, 0.6931471805599453},
        {10, 2.302585092994046},
        {0.5, -0.6931471805599453},
        {1, 0},
        {1e-300, -690.7755278982137},
        {1e300, 690.7755278982137},
        {0.7, -0.35667494393873245},
        {1500, 7.313220387090301},
        {1.0000001, 9.999999505838704e-08},
        {4.9406564584124654e-324, -744.4400719213812},
    };
    for (const auto &[x, value] : table) {
        EXPECT_NEAR(portableLog(x), value, std::fabs(value) * 4e-16 + 1e-300) << x;
    }
}

TEST(PortableMathTest, ExponentialMatchesKnownValues) {
    const KnownValue table[] = {
        {1, 2.718281828459045},
        {-1, 0.36787944117144233},
        {10, 22026.465794806718},
        {-20, 2.061153622438558e-09},
        {0, 1},
        {700, 1.0142320547350045e+304},
        {0.1, 1.1051709180756477},
    };
    for (const auto &[x, value] : table) {
        EXPECT_NEAR(portableExp(x), value, value * 4e-16) << x;
    }
    EXPECT_EQ(portableExp(800), HUGE_VAL);
    EXPECT_EQ(portableExp(-800), 0.0);
}

TEST(PortableMathTest, ExpMinusOneKeepsItsDigitsNearZero) {
    const KnownValue table[] = {
        {1e-10, 1.00000000005e-10},   {-1e-5, -9.999950000166666e-06}, {0.2, 0.22140275816016985},
        {-0.2, -0.18126924692201815}, {1, 1.7182818284590453},
    };
    for (const auto &[x, value] : table) {
        EXPECT_NEAR(portableExpMinusOne(x), value, std::fabs(value) * 4e-16) << x;
    }
}

// A second method over many arguments: the C library's functions, which are
// within an ulp or so everywhere.
TEST(PortableMathTest, AgreesWithTheCLibraryWithinAFewUlps) {
    Xoshiro256 generator(1);
    for (int k = 0; k < 200000; ++k) {
        const double x = std::ldexp(generator.uniform() + 0.5, int(generator.next() % 200) - 100);
        ASSERT_NEAR(portableLog(x), std::log(x), std::fabs(std::log(x)) * 5e-16 + 5e-17) << x;
        const double y = (generator.uniform() - 0.5) * 1400;
        ASSERT_NEAR(portableExp(y), std::exp(y), std::exp(y) * 5e-16) << y;
    }
}

TEST(PortableMathTest, RoughLogarithmIsWithinAPicoOfTheLibrary) {
    const auto expectClose = [](double x) {
        ASSERT_NEAR(roughLog(x), std::log(x), 1e-12 + std::fabs(std::log(x)) * 1e-15) << x;
    };
    Xoshiro256 generator(2);
    for (int k = 0; k < 100000; ++k) {
        expectClose(std::ldexp(generator.uniform() + 0.5, int(generator.next() % 40) - 20));
    }
    // The edges of the table's cells, the powers of two and the subnormals.
    for (int cell = 0; cell <= 128; ++cell) {
        const double edge = 1 + cell / 128.0;
        expectClose(edge);
        expectClose(std::nextafter(edge, 0.0));
    }
    for (const double x : {0x1.0p-1074, 0x1.8p-1060, 0x1.0p-1022, 0.5, 1e300}) {
        expectClose(x);
    }
}

// Student's t quantiles from statistical tables: P(T <= t) at the 0.975
// quantile for 1, 2, 5, 10 and 30 degrees of freedom; Cauchy (one degree) in
// closed form; the normal distribution's 0.975 quantile.
TEST(DistributionFunctionTest, StudentTAndNormalMatchTables) {
    EXPECT_NEAR(studentTCdf(12.706204736174703, 1), 0.975, 1e-12);
    EXPECT_NEAR(studentTCdf(4.3026527297494637, 2), 0.975, 1e-12);
    EXPECT_NEAR(studentTCdf(2.5705818356363146, 5), 0.975, 1e-12);
    EXPECT_NEAR(studentTCdf(2.2281388519862744, 10), 0.975, 1e-12);
    EXPECT_NEAR(studentTCdf(2.0422724563012378, 30), 0.975, 1e-12);
    EXPECT_NEAR(studentTCdf(-2.2281388519862744, 10), 0.025, 1e-12);
    EXPECT_NEAR(studentTCdf(1, 1), 0.75, 1e-14);
    EXPECT_NEAR(studentTCdf(-3, 1), 0.5 + std::atan(-3.0) / std::numbers::pi, 1e-14);
    EXPECT_NEAR(studentTCdf(0, 4), 0.5, 1e-15);
    EXPECT_NEAR(standardNormalCdf(-1.959963984540054), 0.025, 1e-15);
    EXPECT_NEAR(standardNormalCdf(-4.753424308822899), 1e-6, 1e-18);
}

TEST(DistributionFunctionTest, IncompleteBetaMatchesBinomialSums) {
    // I_x(a, b) for whole a, b is a binomial tail: I_0.5(2, 3) = 11/16,
    // I_0.3(1, 1) = 0.3, I_0.2(3, 2) = 4 * 0.2^3 * 0.8 + 0.2^4.
    EXPECT_NEAR(regularizedIncompleteBeta(0.5, 2, 3), 11.0 / 16, 1e-14);
    EXPECT_NEAR(regularizedIncompleteBeta(0.3, 1, 1), 0.3, 1e-14);
    EXPECT_NEAR(regularizedIncompleteBeta(0.2, 3, 2), 4 * 0.008 * 0.8 + 0.0016, 1e-14);
    // Beyond (a + 1) / (a + b + 2) the other continued fraction: I_0.9(3, 2) =
    // 4 * 0.9^3 * 0.1 + 0.9^4.
    EXPECT_NEAR(regularizedIncompleteBeta(0.9, 3, 2), 0.9477, 1e-14);
}

Distribution make(Distribution::Kind kind, double a, double b, double c = 0) {
    Distribution distribution;
    distribution.kind = kind;
    distribution.a = a;
    distribution.b = b;
    distribution.c = c;
    return distribution;
}

TEST(DistributionFunctionTest, ProbabilityAtOrBelowZeroFromEachForm) {
    using Kind = Distribution::Kind;
    EXPECT_EQ(probabilityAtOrBelowZero(make(Kind::fixed, 1, 0)), 0.0);
    EXPECT_EQ(probabilityAtOrBelowZero(make(Kind::fixed, 0, 0)), 1.0);
    EXPECT_NEAR(probabilityAtOrBelowZero(make(Kind::rectangular, -1, 3)), 0.25, 1e-15);
    EXPECT_EQ(probabilityAtOrBelowZero(make(Kind::rectangular, 0.5, 3)), 0.0);
    EXPECT_NEAR(probabilityAtOrBelowZero(make(Kind::normal, 1, 1)), 0.15865525393145707, 1e-15);
    // Triangular LOW -1, HIGH 3: with MODE 1 the area left of 0 is 1/8; with
    // MODE -0.5 it is 1 - (3^2 / (4 * 3.5)).
    EXPECT_NEAR(probabilityAtOrBelowZero(make(Kind::triangular, -1, 3, 1)), 0.125, 1e-15);
    EXPECT_NEAR(probabilityAtOrBelowZero(make(Kind::triangular, -1, 3, -0.5)), 1 - 9 / 14.0, 1e-15);
    // student:MEAN:S:N with MEAN / (S / sqrt N) = 2.228... and N - 1 = 10.
    EXPECT_NEAR(
        probabilityAtOrBelowZero(make(Kind::student, 2.2281388519862744, std::sqrt(11.0), 11)),
        0.025, 1e-12);
}

} // namespace

// The ziggurat's draws against the normal distribution function (std::erfc, a
// second method): a chi-square test over 100 cells of equal probability, which
// a wrong layer, wedge or tail would fail, and the share beyond r = 3.654,
// which only the tail's own method draws.
TEST(NormalZigguratTest, DrawsFollowTheNormalDistribution) {
    constexpr int draws = 2'000'000;
    constexpr int cells = 100;
    std::vector<double> edges; // z with P(Z <= z) = k / cells
    for (int k = 1; k < cells; ++k) {
        double low = -10;
        double high = 10;
        for (int step = 0; step < 100; ++step) {
            const double middle = (low + high) / 2;
            (standardNormalCdf(middle) < double(k) / cells ? low : high) = middle;
        }
        edges.push_back(low);
    }
    std::vector<int> counts(cells, 0);
    int beyondTailStart = 0;
    Xoshiro256 generator(11);
    for (int n = 0; n < draws; ++n) {
        const double z = zigguratNormal(generator);
        ++counts[std::size_t(std::upper_bound(edges.begin(), edges.end(), z) - edges.begin())];
        beyondTailStart += std::fabs(z) > 3.6541528853610088;
    }
    const double expected = double(draws) / cells;
    double chiSquare = 0;
    for (const int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    // 99 degrees of freedom: P(chi-square > 160) is below 1e-4.
    EXPECT_LT(chiSquare, 160);
    const double tailShare = 2 * standardNormalCdf(-3.6541528853610088); // 2.58e-4
    const double tailExpected = tailShare * draws;
    EXPECT_NEAR(beyondTailStart, tailExpected, 5 * std::sqrt(tailExpected));
}
