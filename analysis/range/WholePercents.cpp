#include "analysis/range/WholePercents.h"

#include <cmath>
#include <numeric>

namespace quarnel::analysis {
namespace {

// Remainders this close count as equal: shares that are equal in exact
// arithmetic (such as ln(11/9) and ln(1100/900)) come out of the logarithms a
// few units apart in the last place, and must still go to the earlier input.
constexpr long double sameRemainder = 1e-9L; // of one percent

// The earliest index not yet given a spare percent whose remainder is, within
// sameRemainder, the largest of those left.
std::size_t nextSpare(const std::vector<long double> &remainders, const std::vector<bool> &given) {
    long double largest = -1;
    for (std::size_t i = 0; i < remainders.size(); ++i) {
        if (!given[i] && remainders[i] > largest) {
            largest = remainders[i];
        }
    }
    std::size_t i = 0;
    while (given[i] || remainders[i] < largest - sameRemainder) {
        ++i;
    }
    return i;
}

} // namespace

std::vector<int> wholePercents(std::span<const long double> weights) {
    std::vector<int> percents(weights.size(), 0);
    const long double sum = std::accumulate(weights.begin(), weights.end(), 0.0L);
    if (!(sum > 0)) {
        return percents;
    }
    std::vector<long double> remainders(weights.size());
    int total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const long double exact = weights[i] / sum * 100;
        const long double whole = std::floor(exact);
        percents[i] = static_cast<int>(whole);
        remainders[i] = exact - whole;
        total += percents[i];
    }
    // The remainders add up to the percents still missing, so there are fewer
    // of those than weights (give or take the rounding of the divisions).
    std::vector<bool> given(weights.size(), false);
    for (std::size_t k = 0; total < 100 && k < weights.size(); ++k, ++total) {
        const std::size_t i = nextSpare(remainders, given);
        given[i] = true;
        ++percents[i];
    }
    return percents;
}

} // namespace quarnel::analysis
