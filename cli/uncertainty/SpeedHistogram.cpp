#include "SpeedHistogram.h"

#include <algorithm>

namespace quarnel::cli {

SpeedHistogram speedHistogram(std::span<const double> sorted, double low, double high,
                              std::size_t bins) {
    SpeedHistogram histogram{low, high, std::vector<std::uint64_t>(bins, 0)};
    const double width = (high - low) / double(bins);
    auto from = std::lower_bound(sorted.begin(), sorted.end(), low);
    for (std::size_t k = 0; k < bins; ++k) {
        const bool last = k + 1 == bins;
        const double edge = last ? high : low + double(k + 1) * width;
        const auto to = last ? std::upper_bound(from, sorted.end(), edge)
                             : std::lower_bound(from, sorted.end(), edge);
        histogram.counts[k] = std::uint64_t(to - from);
        from = to;
    }
    return histogram;
}

} // namespace quarnel::cli
