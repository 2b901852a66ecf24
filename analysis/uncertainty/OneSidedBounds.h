#pragma once

#include "analysis/uncertainty/CoverageInterval.h"
#include "analysis/uncertainty/CoverageProbability.h"

#include <cstdint>
#include <span>

namespace quarnel::analysis {

// One-sided coverage bounds of M trials for the coverage probability p, by the
// rank rule of the coverage intervals (JCGM 101 7.7): with q = pM rounded to the
// nearest whole number (halves up) and the sorted values y(1) <= ... <= y(M),
// - at least: y(M + 1 - q), the largest value with q trials at or above it:
//   the speed exceeded with probability p, the (1 - p)-quantile;
// - at most: y(q), the smallest value with q trials at or below it: the
//   p-quantile.
struct OneSidedRanks {
    std::uint64_t atLeast = 0; // one-based
    std::uint64_t atMost = 0;
};

struct OneSidedBounds {
    double atLeast = 0;
    double atMost = 0;
};

OneSidedRanks oneSidedRanks(std::uint64_t trials, const CoverageProbability &coverage);

// From any source of the order statistics: orderStatistic(k) gives y(k),
// k one-based.
template<class OrderStatistic>
OneSidedBounds oneSidedBounds(std::uint64_t trials, const CoverageProbability &coverage,
                              OrderStatistic orderStatistic) {
    const OneSidedRanks ranks = oneSidedRanks(trials, coverage);
    return {orderStatistic(ranks.atLeast), orderStatistic(ranks.atMost)};
}

// From all M values sorted ascending.
OneSidedBounds oneSidedBounds(std::span<const double> sorted, const CoverageProbability &coverage);

// From the M values in any order, by the histogram and tails of the
// intervals (no sort of every value).
OneSidedBounds oneSidedBoundsOfTrials(std::span<const double> values,
                                      const CoverageProbability &coverage,
                                      WorkerPool *pool = nullptr);

} // namespace quarnel::analysis
