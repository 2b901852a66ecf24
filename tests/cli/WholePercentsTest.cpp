#include "analysis/range/WholePercents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

struct PercentCase {
    const char *name;
    std::vector<long double> weights;
    std::vector<int> percents; // worked out by hand
};

void PrintTo(const PercentCase &row, std::ostream *out) {
    *out << row.name;
}

const PercentCase percentCases[] = {
    {"None", {}, {}},
    {"One", {0.3L}, {100}},
    {"Halves", {2, 2}, {50, 50}},
    {"ThirdAndTwoThirds", {1, 2}, {33, 67}}, // 33.33, 66.67
    {"ThreeThirdsFirstGetsTheSpare", {1, 1, 1}, {34, 33, 33}},
    {"EqualHalfRemaindersEarlierFirst", {3, 3, 2}, {38, 37, 25}}, // 37.5, 37.5, 25
    {"SevenSevenths", {1, 1, 1, 1, 1, 1, 1}, {15, 15, 14, 14, 14, 14, 14}},
    {"LargestRemainderNotLargestWeight", {1, 1, 1, 1000}, {0, 0, 0, 100}}, // 0.0997 x3, 99.70
    {"SmallRemaindersLoseToLarger", {10, 10, 10, 970}, {1, 1, 1, 97}},
    {"ZeroWeightKeepsZero", {0, 1}, {0, 100}},
    {"NothingToShare", {0, 0}, {0, 0}},
};

class WholePercentsTest : public testing::TestWithParam<PercentCase> {};

TEST_P(WholePercentsTest, GivesLargestRemainderPercents) {
    const PercentCase &row = GetParam();
    EXPECT_EQ(analysis::wholePercents(row.weights), row.percents);
}

INSTANTIATE_TEST_SUITE_P(Weights, WholePercentsTest, testing::ValuesIn(percentCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The definition checked on random weights: whole percents adding up to 100,
// each within one of its exact share, and no percent rounded up while a larger
// remainder was rounded down.
TEST(WholePercentsPropertyTest, AddUpTo100AndStayWithinOneOfTheShare) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> weight(0.001, 5.0);
    std::uniform_int_distribution<int> count(1, 4);
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<long double> weights(static_cast<std::size_t>(count(random)));
        for (auto &w : weights) {
            w = weight(random);
        }
        const std::vector<int> percents = analysis::wholePercents(weights);
        ASSERT_EQ(std::accumulate(percents.begin(), percents.end(), 0), 100);
        const long double sum = std::accumulate(weights.begin(), weights.end(), 0.0L);
        long double smallestUp = 2, largestDown = -1;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const long double exact = weights[i] / sum * 100;
            const long double remainder = exact - std::floor(exact);
            ASSERT_LT(std::fabs(percents[i] - exact), 1) << "trial " << trial;
            if (percents[i] > exact) {
                smallestUp = std::min(smallestUp, remainder);
            } else {
                largestDown = std::max(largestDown, remainder);
            }
        }
        EXPECT_GE(smallestUp, largestDown - 1e-9L) << "trial " << trial;
    }
}

} // namespace
