#include "dial/DialSpan.h"

#include "dial/DialGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numbers>

void paintDialSpan(QPainter &painter, const DialLook &look, double side, double from, double to,
                   const QColor &color) {
    const DialScale &scale = look.scale;
    const double low = std::clamp(std::min(from, to), scale.minimum, scale.maximum);
    const double high = std::clamp(std::max(from, to), scale.minimum, scale.maximum);
    const DialLayout layout(side, look);
    // A span of no width still shows, as a mark as long as the band is thick.
    const double minimumSweep = layout.arcWidth / layout.arcRadius * 180 / std::numbers::pi;
    const double exactStart = angleOfValue(look, low);
    const double exactSweep = angleOfValue(look, high) - exactStart;
    const double sweep = std::max(exactSweep, minimumSweep);
    const double start = exactStart - (sweep - exactSweep) / 2;

    const double r = layout.arcRadius;
    QPainterPath arc;
    // QPainterPath counts angles counter-clockwise; the dial's run clockwise.
    arc.arcMoveTo(QRectF(-r, -r, 2 * r, 2 * r), -start);
    arc.arcTo(QRectF(-r, -r, 2 * r, 2 * r), -start, -sweep);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, layout.arcWidth * 1.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
    painter.restore();
}
