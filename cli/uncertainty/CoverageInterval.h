#pragma once

#include <cstddef>
#include <span>

namespace quarnel::cli {

struct CoverageInterval {
    double low = 0;
    double high = 0;
};

// From M values sorted ascending, with q = pM rounded to the nearest whole
// number (halves up), the 100p % coverage intervals [y(r), y(r+q)] of the
// sorted values y(1) <= ... <= y(M):
// - probabilistically symmetric: r = (M - q)/2 when that is whole, else the
//   whole part of (M - q + 1)/2;
// - shortest: the r in 1 .. M - q that makes y(r+q) - y(r) smallest (the first
//   such r).
// M - q must be at least 1.
std::size_t coveredCount(std::size_t trials, double coverage);
CoverageInterval symmetricInterval(std::span<const double> sorted, double coverage);
CoverageInterval shortestInterval(std::span<const double> sorted, double coverage);

} // namespace quarnel::cli
