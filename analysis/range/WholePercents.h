#pragma once

#include <span>
#include <vector>

namespace quarnel::analysis {

// Each weight's share of their sum in whole percents that add up to 100: every
// share is first cut to a whole percent, and the percents still missing go one
// each to the largest cut-off remainders (the earlier weight first among equal
// ones, remainders within a billionth of a percent counting as equal). Weights
// are non-negative and finite; when they sum to zero there is nothing to share
// and every percent is 0.
std::vector<int> wholePercents(std::span<const long double> weights);

} // namespace quarnel::analysis
