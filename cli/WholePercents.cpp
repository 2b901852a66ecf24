#include "WholePercents.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quarnel::cli {

std::vector<int> wholePercents(std::span<const long double> weights) {
    std::vector<int> percents(weights.size(), 0);
    const long double sum = std::accumulate(weights.begin(), weights.end(), 0.0L);
    if (!(sum > 0)) {
        return percents;
    }
    std::vector<long double> remainders(weights.size());
    int given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const long double exact = weights[i] / sum * 100;
        const long double whole = std::floor(exact);
        percents[i] = static_cast<int>(whole);
        remainders[i] = exact - whole;
        given += percents[i];
    }
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // The cut-off remainders add up to the percents still missing, fewer than
    // the weights (give or take the rounding of the divisions).
    for (std::size_t k = 0; given < 100 && k < order.size(); ++k, ++given) {
        ++percents[order[k]];
    }
    return percents;
}

} // namespace quarnel::cli
