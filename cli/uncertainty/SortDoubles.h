#pragma once

#include <span>

namespace quarnel::cli {

// Sorts doubles ascending by their bits (a least-significant-digit radix sort):
// the order of std::sort for every number, with -inf first and +inf last, and
// each NaN at the end of its sign (so a NaN speed shows at either end, where
// the caller's finiteness check looks). For the million speeds of a Monte Carlo
// run it takes about a fifth of std::sort's time, whose comparisons the
// processor cannot predict.
void sortDoubles(std::span<double> values);

} // namespace quarnel::cli
