#pragma once

#include "dial/DialGeometry.h"

#include <QStringList>

class QPainter;

// The dial's layers, drawn in pixels around a painter already translated to
// the dial's centre. Each sets its own pen and brush and leaves the painter
// as it found it, so that no layer draws with another's.

// The static face, back to front: disc, outer ring and rim; ticks and their
// labels; the arc line and the threshold band.
void paintDialFace(QPainter &painter, const DialLook &look, const DialLayout &layout,
                   const QStringList &labels);

// The digital readout in its box below the centre.
void paintDialReadout(QPainter &painter, const DialLook &look, const DialLayout &layout,
                      const QString &text, QChar separator);

// The needle at the given angle, then the hub over its root.
void paintDialNeedle(QPainter &painter, const DialLook &look, const DialLayout &layout,
                     double angle);

// The glass highlights over everything.
void paintDialGloss(QPainter &painter, const DialLook &look, const DialLayout &layout);
