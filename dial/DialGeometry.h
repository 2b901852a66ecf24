#pragma once

#include "dial/DialSettings.h"

#include <QList>
#include <QRectF>

// Where things sit on the dial: angles of values and bands, and the radii of
// every layer for a given dial width.

// A stretch of the circle, clockwise from start.
struct AngleSpan {
    double start = 0;
    double sweep = 0;
    double stop() const { return start + sweep; }
    friend bool operator==(const AngleSpan &, const AngleSpan &) = default;
};

double angleOfValue(const DialLook &look, double value);

// The arc line: the threshold's start angle and sweep.
AngleSpan arcLineSpan(const DialLook &look);

// The threshold band: centred on the angle of the threshold's centre value,
// its length a percentage of the arc line's sweep; a start before the scale's
// is raised to it, an end past the scale's is cut.
AngleSpan thresholdBandSpan(const DialLook &look);

// The values of the major ticks, from the minimum up in equal steps, each
// rounded to an integer.
QList<double> scaleLabelValues(const DialScale &scale);

// Radii and boxes in pixels, relative to the dial's centre.
struct DialLayout {
    DialLayout(double side, const DialLook &look);

    double edge;      // the face's edge, where the rim runs
    double ringWidth; // the outer ring inside the edge
    double arcRadius; // the circle of the arc line and the threshold band
    double arcWidth;
    double bandWidth;
    double tickOuter; // where the ticks start, running inward
    double majorLength;
    double minorLength;
    double labelGap; // between the major ticks' inner ends and the labels
    double needleLength;
    double needleTail;
    double needleBase; // half width at the hub
    double needleTip;  // half width at the tip
    double hubOuter;
    double hubInner;
    QRectF readoutBox;
};
