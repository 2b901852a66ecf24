#pragma once

#include "analysis/range/RangeInputs.h"
#include "analysis/uncertainty/Distribution.h"
#include "calc/DecimalSeparator.h"
#include "calc/Notice.h"

#include <array>
#include <string>

namespace quarnel::analysis {

// The values met in practice in road accidents, beyond which a value is more
// likely a slip of the keyboard (a thousands mark read as a decimal one, a
// weight in tonnes) than a measurement: a distance up to 300 m, a friction
// coefficient from 0.1 (ice) to 1.2 (racing tyres on dry asphalt), a vehicle
// weight from 50 kg (a moped) to 60,000 kg (the heaviest road trains). A value
// outside them is computed as any other and marked.
struct PracticalRange {
    long double low; // 0: no lower limit besides being positive
    long double high;
};

inline constexpr std::array<PracticalRange, 4> practicalRanges = {{
    {0, 300},     // distance, m
    {0.1L, 1.2L}, // friction coefficient
    {50, 60000},  // weight of vehicle 1, kg
    {50, 60000},  // weight of vehicle 2, kg
}};

// For each input, whether one of its bounds lies outside its practical range.
std::array<bool, 4> outsidePracticalRanges(const RangeInputs &inputs);

// The values an input of --uncertainty is checked by: a fixed value itself;
// the ends of a rectangular or triangular distribution; the mean ± 3 standard
// deviations of a normal one and ± 3 S ⁄ √N of Student's t (the scale of the
// mean of N measurements).
struct CoveredValues {
    double low = 0;
    double high = 0;
};
CoveredValues coveredValues(const Distribution &distribution);

// For each input of --uncertainty, whether its covered values reach outside
// its practical range (a lower limit of 0 is none: a normal's mean − 3 SD may
// lie below zero, which the distribution's cut already handles).
std::array<bool, 4> outsidePracticalRanges(const std::array<Distribution, 4> &inputs);

// The warning of standard error for an input outside its range, in the user's
// language, naming the value as typed.
Notice plausibilityWarning(std::size_t input, std::string_view typed);

// The same for an uncertain input, with the values it covers.
Notice plausibilityWarning(std::size_t input, std::string_view typed, CoveredValues covered,
                           DecimalSeparator separator);

} // namespace quarnel::analysis
