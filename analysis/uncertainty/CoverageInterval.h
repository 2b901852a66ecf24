#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quarnel::analysis {

class WorkerPool;

struct CoverageInterval {
    double low = 0;
    double high = 0;
};

// The T lowest and the T highest of M values, each ascending, as sort keys
// (sortKeyOf): all the coverage intervals need, with T = M - q.
struct SortedTails {
    std::uint64_t count = 0;         // M
    std::vector<std::uint64_t> low;  // y(1) .. y(T)
    std::vector<std::uint64_t> high; // y(M - T + 1) .. y(M)
};

// Finds the tails of the values in the given ranges without moving any: a
// histogram of their keys, refined within the bin that holds the T-th value
// from either end until that bin is small, then only the values at or beyond
// it copied and sorted. The result depends on the values alone, not on their
// order or on how they are split into ranges. Needs 1 <= T <= M. With a pool
// its threads share the passes that count.
SortedTails sortedTails(std::span<const std::span<const double>> ranges, std::uint64_t tail,
                        WorkerPool *pool = nullptr);

// y(r) and y(M + 1 - r), the r-th smallest and the r-th largest of the
// values (1 <= r <= M), by the same histogram and tails: for quantiles near
// either end, such as one-sided bounds.
struct OrderStatistics {
    double fromLow = 0;  // y(r)
    double fromHigh = 0; // y(M + 1 - r)
};
OrderStatistics orderStatistics(std::span<const double> values, std::uint64_t r,
                                WorkerPool *pool = nullptr);

// With q = M - T covered values, the 100p % coverage intervals [y(r), y(r+q)]
// of the sorted values y(1) <= ... <= y(M) (JCGM 101 7.7):
// - probabilistically symmetric: r = (M - q)/2 when that is whole, else the
//   whole part of (M - q + 1)/2;
// - shortest: the r in 1 .. M - q that makes y(r+q) - y(r) smallest (the first
//   such r).
CoverageInterval symmetricInterval(const SortedTails &tails);
CoverageInterval shortestInterval(const SortedTails &tails);

} // namespace quarnel::analysis
