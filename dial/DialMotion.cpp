/*
 * Moves the shown value towards the target by one stride a call, ending exactly on it.
 */
#include "dial/DialMotion.h"

#include <algorithm>
#include <cmath>

bool DialMotion::step() {
    constexpr double resolution = 0.001;
    const double distance = target - shown;
    if (std::fabs(distance) < resolution) {
        shown = target;
        return false;
    }
    // From 0 to 100 with factor 5 the strides are 20, 16, 12.8; the lower bound stops them from
    // shrinking endlessly.
    const double stride = std::max(resolution, std::fabs(distance) / factor);
    shown += std::copysign(stride, distance);
    return true;
}
