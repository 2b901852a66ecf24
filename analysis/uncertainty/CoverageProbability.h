#pragma once

#include "calc/DecimalSeparator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel::analysis {

// A coverage probability p exactly as typed: parts / whole, whole a power of
// ten (95 % is 95 / 100, 99.9 % is 999 / 1000), so that every count of trials
// is compared with it in whole numbers, never through a binary fraction.
struct CoverageProbability {
    std::uint64_t parts = 95;
    std::uint64_t whole = 100;

    double value() const { return double(parts) / double(whole); }

    // q = p M rounded to the nearest whole number, halves up.
    std::uint64_t coveredCount(std::uint64_t trials) const;
    // J = 100 / (1 - p) rounded up: the fewest trials that leave about 100
    // outside the interval (JCGM 101 7.2.2): 1000 at 90 %, 100000 at 99.9 %.
    std::uint64_t fewestTrials() const;
};

// The most decimals a coverage percentage may have.
inline constexpr int coverageDecimals = 6;

// A percentage written as decimal digits with at most coverageDecimals after
// the separator ("95", "99.9", "95,45" with the comma), strictly between 50
// and 100 and with J at most mostCoverageTrials; none otherwise.
std::optional<CoverageProbability> readCoveragePercent(std::string_view text,
                                                       DecimalSeparator separator);

// The percentage as printed: its digits without trailing zeros ("99.9").
std::string coveragePercentText(const CoverageProbability &coverage, DecimalSeparator separator);

// The most trials J may ask for: 10^6, at 99.99 %. Beyond it the adaptive
// procedure's blocks would not fit ten times within its cap.
inline constexpr std::uint64_t mostCoverageTrials = 1'000'000;

} // namespace quarnel::analysis
