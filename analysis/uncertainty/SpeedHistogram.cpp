/*
 * Counts values into equal bins by searching a table of inner edges, so the order of the values
 * does not matter.
 */
#include "analysis/uncertainty/SpeedHistogram.h"

#include <algorithm>

namespace quarnel::analysis {

SpeedHistogram speedHistogram(std::span<const double> values, double low, double high,
                              std::size_t bins) {
    SpeedHistogram histogram{low, high, std::vector<std::uint64_t>(bins, 0)};
    const double width = (high - low) / double(bins);
    // The inner edges, as low + (k + 1) w.
    std::vector<double> edges(bins - 1);
    for (std::size_t k = 0; k + 1 < bins; ++k) {
        edges[k] = low + double(k + 1) * width;
    }
    for (const double v : values) {
        // Written as a negation so that a NaN, for which both comparisons are false, is skipped
        // too.
        if (!(v >= low && v <= high)) {
            continue;
        }
        // A value equal to an inner edge goes to the bin above it.
        const auto bin = std::upper_bound(edges.begin(), edges.end(), v) - edges.begin();
        ++histogram.counts[std::size_t(bin)];
    }
    return histogram;
}

} // namespace quarnel::analysis
