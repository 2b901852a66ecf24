#include "CoverageInterval.h"

#include <cmath>

namespace quarnel::cli {

std::size_t coveredCount(std::size_t trials, double coverage) {
    return static_cast<std::size_t>(std::floor(coverage * double(trials) + 0.5));
}

CoverageInterval symmetricInterval(std::span<const double> sorted, double coverage) {
    const std::size_t m = sorted.size();
    const std::size_t q = coveredCount(m, coverage);
    const std::size_t r = (m - q + 1) / 2; // one-based
    return {sorted[r - 1], sorted[r + q - 1]};
}

CoverageInterval shortestInterval(std::span<const double> sorted, double coverage) {
    const std::size_t m = sorted.size();
    const std::size_t q = coveredCount(m, coverage);
    std::size_t best = 0; // zero-based r - 1
    for (std::size_t i = 1; i + q < m; ++i) {
        if (sorted[i + q] - sorted[i] < sorted[best + q] - sorted[best]) {
            best = i;
        }
    }
    return {sorted[best], sorted[best + q]};
}

} // namespace quarnel::cli
