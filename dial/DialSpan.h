#pragma once

#include "dial/DialSettings.h"

#include <QColor>

class QPainter;

// A stretch of the scale from one value to another, drawn as a band on the
// circle of the arc line (over it, under the readout and the needle): where
// the speed lies when the inputs are known only within bounds. Values beyond
// the scale are cut at its ends. Painted around the painter's origin, as the
// dial's layers are, for a dial of the given side.
void paintDialSpan(QPainter &painter, const DialLook &look, double side, double from, double to,
                   const QColor &color);
