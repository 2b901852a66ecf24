/*
 * Turns the dial's settings into angles, tick values and pixel sizes. angleOfValue() maps a value
 * linearly onto the arc, and the threshold band uses it to find its centre. DialLayout works
 * inward from the face's edge, with sizes proportional to the side except for the rim's width,
 * which is in pixels.
 */
#include "dial/DialGeometry.h"

#include <algorithm>
#include <cmath>

double angleOfValue(const DialLook &look, double value) {
    const DialScale &s = look.scale;
    const double range = s.maximum - s.minimum;
    // An empty range puts every value at the start angle. Nothing is clamped: with 0 to 100 over
    // 125 to 415 degrees, 50 gives 270 and 110 gives 444, past the arc's end.
    const double fraction = range != 0 ? (value - s.minimum) / range : 0;
    return look.arc.startAngle + (look.arc.stopAngle - look.arc.startAngle) * fraction;
}

AngleSpan arcLineSpan(const DialLook &look) {
    return {look.arc.threshold.startAngle, look.arc.threshold.sweepAngle};
}

AngleSpan thresholdBandSpan(const DialLook &look) {
    const DialThreshold &t = look.arc.threshold;
    const double center = angleOfValue(look, t.center);
    // With the default settings this is 270 * 25 / 100 = 67.5 degrees around 197.5, a band from
    // 163.75 to 231.25.
    const double length = t.sweepAngle * t.span / 100;
    // The arc may run from a larger angle to a smaller one, and std::clamp needs its bounds in
    // order.
    const double low = std::min(look.arc.startAngle, look.arc.stopAngle);
    const double high = std::max(look.arc.startAngle, look.arc.stopAngle);
    // A band reaching below the scale keeps its length from the scale's
    // start; one reaching past the scale's end is cut there.
    const double start = std::clamp(center - length / 2, low, high);
    const double stop = std::min(start + length, high);
    return {start, stop - start};
}

QList<double> scaleLabelValues(const DialScale &scale) {
    QList<double> values;
    const int count = std::max(scale.divisionCount, 1);
    const double step = (scale.maximum - scale.minimum) / count;
    double sum = scale.minimum;
    for (int i = 0; i <= count; ++i) {
        // Only the stored copy is rounded, so rounding errors do not add up: 0 to 10 in four steps
        // gives 0, 2, 5, 8, 10, halves going to the even neighbour in the default rounding mode.
        values.append(std::nearbyint(sum));
        sum += step;
    }
    return values;
}

// Members are initialised in the order the struct declares them, and arcRadius, tickOuter and
// needleLength read earlier ones, so that order must be kept.
DialLayout::DialLayout(double side, const DialLook &look)
    : edge(side / 2 - look.circles.rimWidth / 2.0)
    , ringWidth(look.circles.outerWidth * side)
    , arcRadius(edge - std::round(look.arc.width * side))
    , arcWidth(side / 40)
    , bandWidth(side / 50)
    , tickOuter(arcRadius - arcWidth / 2 - 0.012 * side)
    , majorLength(0.065 * side)
    , minorLength(0.035 * side)
    , labelGap(0.018 * side)
    , needleLength(tickOuter - minorLength / 2)
    , needleTail(0.06 * side)
    , needleBase(0.022 * side)
    , needleTip(0.004 * side)
    , hubOuter(0.075 * side)
    , hubInner(0.042 * side) {
    const double width = 0.3 * side;
    const double height = 0.1 * side;
    readoutBox = QRectF(-width / 2, 0.33 * side - height / 2, width, height);
}
