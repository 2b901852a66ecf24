// Coverage intervals of sorted values by their index rules, on small samples
// worked out by hand.
#include <gtest/gtest.h>

#include "CoverageInterval.h"

#include <vector>

using namespace quarnel::cli;

namespace {

TEST(CoverageIntervalTest, SymmetricTakesTheIndexRule) {
    // M = 20, p = 0.9: q = 18, r = (20 - 18) / 2 = 1: y(1) and y(19).
    std::vector<double> y(20);
    for (std::size_t i = 0; i < y.size(); ++i) {
        y[i] = double(i + 1) * 10;
    }
    EXPECT_EQ(symmetricInterval(y, 0.9).low, 10);
    EXPECT_EQ(symmetricInterval(y, 0.9).high, 190);
    // M = 20, p = 0.85: pM = 17, q = 17, M - q = 3 odd: r = 2: y(2), y(19).
    EXPECT_EQ(symmetricInterval(y, 0.85).low, 20);
    EXPECT_EQ(symmetricInterval(y, 0.85).high, 190);
    // M = 20, p = 0.5: q = 10, r = 5: y(5), y(15).
    EXPECT_EQ(symmetricInterval(y, 0.5).low, 50);
    EXPECT_EQ(symmetricInterval(y, 0.5).high, 150);
    // pM = 17.6 rounds to q = 18.
    EXPECT_EQ(coveredCount(20, 0.88), 18u);
    EXPECT_EQ(coveredCount(20, 0.875), 18u); // 17.5: halves up
    EXPECT_EQ(coveredCount(1000000, 0.95), 950000u);
}

TEST(CoverageIntervalTest, ShortestFindsTheNarrowestWindowFirstAmongEqual) {
    // q = 3 of M = 6 at p = 0.5: windows y(r)..y(r+3) for r = 1..3.
    const std::vector<double> skewed = {0, 5, 6, 7, 8, 20};
    EXPECT_EQ(shortestInterval(skewed, 0.5).low, 5);
    EXPECT_EQ(shortestInterval(skewed, 0.5).high, 8);
    const std::vector<double> even = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(shortestInterval(even, 0.5).low, 1);
    EXPECT_EQ(shortestInterval(even, 0.5).high, 4);
    // The last window counts too.
    const std::vector<double> right = {0, 10, 20, 21, 22, 23};
    EXPECT_EQ(shortestInterval(right, 0.5).low, 20);
    EXPECT_EQ(shortestInterval(right, 0.5).high, 23);
}

} // namespace
