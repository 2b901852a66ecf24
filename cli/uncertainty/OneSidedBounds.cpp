#include "OneSidedBounds.h"

#include <algorithm>

namespace quarnel::cli {

OneSidedRanks oneSidedRanks(std::uint64_t trials, double coverage) {
    // Never a rank outside 1 .. M, whatever the coverage.
    const std::uint64_t q = std::clamp<std::uint64_t>(coveredCount(trials, coverage), 1,
                                                      std::max<std::uint64_t>(trials, 1));
    return {trials + 1 - q, q};
}

OneSidedBounds oneSidedBounds(std::span<const double> sorted, double coverage) {
    return oneSidedBounds(sorted.size(), coverage,
                          [&](std::uint64_t k) { return sorted[std::size_t(k - 1)]; });
}

} // namespace quarnel::cli
