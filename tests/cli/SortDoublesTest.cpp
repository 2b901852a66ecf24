// The radix sort of the Monte Carlo's speeds against std::sort, the second
// method, on the values where a sort by bits could go wrong: signs, zeros,
// subnormals, infinities, equal values, keys that differ only in one digit.
#include <gtest/gtest.h>

#include "analysis/uncertainty/SortDoubles.h"
#include "analysis/uncertainty/Xoshiro256.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

using Limits = std::numeric_limits<double>;

std::vector<double> sortedByBoth(std::vector<double> values) {
    std::vector<double> expected = values;
    std::sort(expected.begin(), expected.end());
    sortDoubles(values);
    EXPECT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Bits, not ==: -0 and +0 compare equal but must keep their order.
        if (values[i] != expected[i]) {
            ADD_FAILURE() << "at " << i << ": " << values[i] << " instead of " << expected[i];
            break;
        }
    }
    return values;
}

TEST(SortDoublesTest, OrdersAsStdSortDoes) {
    const std::vector<std::vector<double>> cases = {
        {},
        {1.5},
        {2, 1},
        {3, -1, 0, 2, -2, 1},
        {Limits::infinity(), 1e308, -Limits::infinity(), -1e308, Limits::denorm_min(),
         -Limits::denorm_min(), Limits::min(), 0.0, -Limits::min()},
        {14.35, 14.35, 14.349999999999998, 14.350000000000001, 14.35},
        // Neighbours in bits: only the lowest digit differs, or only the highest.
        {std::nextafter(1.0, 2.0), 1.0, std::nextafter(1.0, 0.0), 2.0, 0.5},
    };
    for (const auto &values : cases) {
        sortedByBoth(values);
    }
}

TEST(SortDoublesTest, OrdersAMillionDrawsAsStdSortDoes) {
    Xoshiro256 generator(2026);
    std::vector<double> values(1'000'000);
    for (double &v : values) {
        v = 10 + 5 * generator.uniform(); // speeds near one another: few digits vary
    }
    values[17] = -3;
    values[99] = 1e300;
    sortedByBoth(values);
}

TEST(SortDoublesTest, KeepsTheSignOfZeroAndPutsNanAtTheEndOfItsSign) {
    std::vector<double> values = {1, 0.0, -0.0, Limits::quiet_NaN(), -1, -Limits::quiet_NaN()};
    sortDoubles(values);
    EXPECT_TRUE(std::isnan(values.front()) && std::signbit(values.front()));
    EXPECT_EQ(values[1], -1);
    EXPECT_TRUE(values[2] == 0 && std::signbit(values[2]));
    EXPECT_TRUE(values[3] == 0 && !std::signbit(values[3]));
    EXPECT_EQ(values[4], 1);
    EXPECT_TRUE(std::isnan(values.back()) && !std::signbit(values.back()));
}

} // namespace
