#include "analysis/uncertainty/OneSidedBounds.h"

#include <algorithm>

namespace quarnel::analysis {

OneSidedRanks oneSidedRanks(std::uint64_t trials, const CoverageProbability &coverage) {
    // Never a rank outside 1 .. M, whatever the coverage.
    const std::uint64_t q = std::clamp<std::uint64_t>(coverage.coveredCount(trials), 1,
                                                      std::max<std::uint64_t>(trials, 1));
    return {trials + 1 - q, q};
}

OneSidedBounds oneSidedBounds(std::span<const double> sorted, const CoverageProbability &coverage) {
    return oneSidedBounds(sorted.size(), coverage,
                          [&](std::uint64_t k) { return sorted[std::size_t(k - 1)]; });
}

OneSidedBounds oneSidedBoundsOfTrials(std::span<const double> values,
                                      const CoverageProbability &coverage, WorkerPool *pool) {
    const OneSidedRanks ranks = oneSidedRanks(values.size(), coverage);
    // With r = M + 1 - q, a rank near the low end (the tails kept are r
    // values at each end, not the bulk): y(r) is the bound at least, and
    // y(M + 1 - r) = y(q) the bound at most.
    const OrderStatistics y = orderStatistics(values, ranks.atLeast, pool);
    return {y.fromLow, y.fromHigh};
}

} // namespace quarnel::analysis
