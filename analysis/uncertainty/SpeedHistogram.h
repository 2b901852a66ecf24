#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quarnel::analysis {

// Counts of values in equal bins from low to high: bin k holds the values in
// [low + k w, low + (k + 1) w), the last also high itself; values outside are
// not counted. The values may come in any order.
struct SpeedHistogram {
    double low = 0;
    double high = 0;
    std::vector<std::uint64_t> counts;
};

SpeedHistogram speedHistogram(std::span<const double> values, double low, double high,
                              std::size_t bins);

} // namespace quarnel::analysis
