// Coverage intervals of sorted values by their index rules, on small samples
// worked out by hand; the tails they come from against a full sort; the
// coverage probability's counts in whole numbers.
#include <gtest/gtest.h>

#include "analysis/uncertainty/CoverageInterval.h"
#include "analysis/uncertainty/CoverageProbability.h"
#include "analysis/uncertainty/SortDoubles.h"
#include "analysis/uncertainty/WorkerPool.h"
#include "analysis/uncertainty/Xoshiro256.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

// The tails for q covered values, from the values shuffled and split in three
// ranges: the result must not depend on either.
SortedTails tailsOf(std::vector<double> values, std::size_t q) {
    Xoshiro256 generator(3);
    for (std::size_t i = values.size(); i > 1; --i) {
        std::swap(values[i - 1], values[generator.next() % i]);
    }
    const std::span<const double> all(values);
    const std::size_t third = values.size() / 3;
    const std::span<const double> ranges[] = {all.first(third), all.subspan(third, third),
                                              all.subspan(2 * third)};
    return sortedTails(ranges, values.size() - q);
}

TEST(CoverageIntervalTest, SymmetricTakesTheIndexRule) {
    std::vector<double> y(20);
    for (std::size_t i = 0; i < y.size(); ++i) {
        y[i] = double(i + 1) * 10;
    }
    // M = 20, q = 18: r = (20 - 18) / 2 = 1: y(1) and y(19).
    EXPECT_EQ(symmetricInterval(tailsOf(y, 18)).low, 10);
    EXPECT_EQ(symmetricInterval(tailsOf(y, 18)).high, 190);
    // q = 17, M - q = 3 odd: r = 2: y(2), y(19).
    EXPECT_EQ(symmetricInterval(tailsOf(y, 17)).low, 20);
    EXPECT_EQ(symmetricInterval(tailsOf(y, 17)).high, 190);
    // q = 10, r = 5: y(5), y(15).
    EXPECT_EQ(symmetricInterval(tailsOf(y, 10)).low, 50);
    EXPECT_EQ(symmetricInterval(tailsOf(y, 10)).high, 150);
}

TEST(CoverageIntervalTest, ShortestFindsTheNarrowestWindowFirstAmongEqual) {
    // q = 3 of M = 6: windows y(r)..y(r+3) for r = 1..3.
    EXPECT_EQ(shortestInterval(tailsOf({0, 5, 6, 7, 8, 20}, 3)).low, 5);
    EXPECT_EQ(shortestInterval(tailsOf({0, 5, 6, 7, 8, 20}, 3)).high, 8);
    EXPECT_EQ(shortestInterval(tailsOf({1, 2, 3, 4, 5, 6}, 3)).low, 1);
    EXPECT_EQ(shortestInterval(tailsOf({1, 2, 3, 4, 5, 6}, 3)).high, 4);
    // The last window counts too.
    EXPECT_EQ(shortestInterval(tailsOf({0, 10, 20, 21, 22, 23}, 3)).low, 20);
    EXPECT_EQ(shortestInterval(tailsOf({0, 10, 20, 21, 22, 23}, 3)).high, 23);
}

// The tails against a full sort, for samples whose histogram needs refining:
// smooth, heavy-tailed (most values in one bin), all equal, two values only.
TEST(CoverageIntervalTest, TailsAreThoseOfAFullSort) {
    Xoshiro256 generator(11);
    std::vector<std::vector<double>> samples(4);
    for (int i = 0; i < 200000; ++i) {
        const double u = generator.uniform();
        samples[0].push_back(10 + u);
        samples[1].push_back(std::tan(3.14159 * (u - 0.5))); // Cauchy
        samples[2].push_back(14.35);
        samples[3].push_back(u < 0.97 ? 1.0 : 2.0);
    }
    for (const auto &sample : samples) {
        std::vector<double> sorted = sample;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t tail = 10000;
        const std::span<const double> ranges[] = {sample};
        const SortedTails tails = sortedTails(ranges, tail);
        WorkerPool pool(3); // its threads count slices of the values
        const SortedTails shared = sortedTails(ranges, tail, &pool);
        EXPECT_EQ(shared.low, tails.low);
        EXPECT_EQ(shared.high, tails.high);
        ASSERT_EQ(tails.count, sample.size());
        ASSERT_EQ(tails.low.size(), tail);
        ASSERT_EQ(tails.high.size(), tail);
        for (std::size_t i = 0; i < tail; ++i) {
            ASSERT_EQ(valueOfSortKey(tails.low[i]), sorted[i]) << i;
            ASSERT_EQ(valueOfSortKey(tails.high[i]), sorted[sorted.size() - tail + i]) << i;
        }
    }
}

// y(r) and y(M + 1 - r) against std::nth_element, at both ends and the middle.
TEST(CoverageIntervalTest, OrderStatisticsAreThoseOfASelection) {
    Xoshiro256 generator(5);
    std::vector<double> values(100001);
    for (double &v : values) {
        v = 14 + generator.uniform() * generator.uniform();
    }
    for (const std::uint64_t r : {1ul, 2ul, 2500ul, 5001ul, 50001ul, 100001ul}) {
        std::vector<double> copy = values;
        std::nth_element(copy.begin(), copy.begin() + std::ptrdiff_t(r - 1), copy.end());
        const double low = copy[r - 1];
        std::nth_element(copy.begin(), copy.end() - std::ptrdiff_t(r), copy.end());
        const double high = *(copy.end() - std::ptrdiff_t(r));
        const OrderStatistics found = orderStatistics(values, r);
        EXPECT_EQ(found.fromLow, low) << r;
        EXPECT_EQ(found.fromHigh, high) << r;
    }
}

CoverageProbability percent(const char *text) {
    const auto coverage = readCoveragePercent(text, {});
    EXPECT_TRUE(coverage) << text;
    return coverage.value_or(CoverageProbability{});
}

// J = 100 / (1 - p) rounded up, and the adaptive block max(J, 10^4), worked by
// hand in whole numbers.
TEST(CoverageIntervalTest, FewestTrialsAreExact) {
    EXPECT_EQ(percent("80").fewestTrials(), 500u);
    EXPECT_EQ(percent("90").fewestTrials(), 1000u);
    EXPECT_EQ(percent("95").fewestTrials(), 2000u);
    EXPECT_EQ(percent("99").fewestTrials(), 10000u);
    EXPECT_EQ(percent("99.9").fewestTrials(), 100000u);
    EXPECT_EQ(percent("99.99").fewestTrials(), 1000000u);
    EXPECT_EQ(percent("95.45").fewestTrials(), 2198u); // 2197.8...
    EXPECT_EQ(percent("99.7").fewestTrials(), 33334u); // 33333.3...
}

TEST(CoverageIntervalTest, CoveredCountRoundsHalvesUp) {
    EXPECT_EQ(percent("88").coveredCount(20), 18u);   // 17.6
    EXPECT_EQ(percent("87.5").coveredCount(20), 18u); // 17.5
    EXPECT_EQ(percent("87.4").coveredCount(20), 17u); // 17.48
    EXPECT_EQ(percent("95").coveredCount(1000000), 950000u);
    EXPECT_EQ(percent("99.9").coveredCount(100000000), 99900000u);
}

TEST(CoverageIntervalTest, PercentIsReadAsTyped) {
    EXPECT_EQ(percent("95.50").parts, 955u);
    EXPECT_EQ(percent("95.50").whole, 1000u);
    EXPECT_EQ(coveragePercentText(percent("95.50"), {}), "95.5");
    EXPECT_EQ(coveragePercentText(percent("99.05"), {}), "99.05");
    EXPECT_EQ(coveragePercentText(percent("90"), {}), "90");
    const auto comma = readCoveragePercent("95,45", quarnel::DecimalSeparator::fromSymbol(","));
    ASSERT_TRUE(comma);
    EXPECT_EQ(coveragePercentText(*comma, quarnel::DecimalSeparator::fromSymbol(",")), "95,45");
    for (const char *refused : {"50", "100", "0.95", "1", "49.9", "100.0", "99.995", "95.1234567",
                                "95.", ".5", "9e1", "-95", "", "1000"}) {
        EXPECT_FALSE(readCoveragePercent(refused, {})) << refused;
    }
    EXPECT_TRUE(readCoveragePercent("50.000001", {}));
    EXPECT_TRUE(readCoveragePercent("99.99", {}));
}

} // namespace
