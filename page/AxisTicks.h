#pragma once

#include "calc/DecimalSeparator.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quarnel::page {

// The ticks of an axis from low to high: about five, a round step apart (1, 2
// or 5 times a power of ten), each the step times a whole number. They are
// counted by an integer index and never more than `most`: an axis whose span
// is too narrow for the precision of its values (speeds near 10^16 km/h that
// differ in the last bits) gets none rather than a step that adds nothing.
struct AxisTicks {
    double step = 0;
    std::vector<double> values;
};

AxisTicks axisTicks(double low, double high, std::size_t most = 12);

// A tick's label with as many decimals as the step needs ("45", "0,25"); a
// value of ten digits or more as a power of ten with the digits the step
// needs ("1,2×10¹⁶").
std::string axisLabel(double value, double step, DecimalSeparator separator);

} // namespace quarnel::page
