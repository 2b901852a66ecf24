/*
 * Draws the dial's layers from the radii in DialLayout and the colours in DialLook. Coordinates
 * are relative to the dial's centre and y points down, so growing angles turn clockwise. The layer
 * functions save the painter before changing it and restore it afterwards, which lets the helpers
 * set pens and fonts freely. Layers are partly translucent and paint over what is there, so the
 * face comes first, then readout, needle and gloss.
 */
#include "dial/DialPainters.h"

#include "dial/SegmentDisplay.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

QColor withAlpha(QColor color, int alpha) {
    // Scales the colour's own alpha instead of replacing it: a half-transparent colour with alpha
    // 100 ends at about 0.2, and 255 changes nothing.
    color.setAlphaF(color.alphaF() * alpha / 255.0);
    return color;
}

QPointF polar(double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {radius * std::cos(a), radius * std::sin(a)};
}

QRectF circle(double radius) {
    return {-radius, -radius, 2 * radius, 2 * radius};
}

// QPainter counts arcs counter-clockwise in sixteenths of a degree.
void drawClockwiseArc(QPainter &painter, double radius, const AngleSpan &span) {
    // Negating both numbers turns clockwise degrees into Qt's direction: a start of 135 and a
    // sweep of 270 become -2160 and -4320.
    painter.drawArc(circle(radius), qRound(-span.start * 16), qRound(-span.sweep * 16));
}

void drawTick(QPainter &painter, const QPen &pen, double outer, double length, double angle) {
    painter.setPen(pen);
    painter.drawLine(polar(outer, angle), polar(outer - length, angle));
}

void paintTicks(QPainter &painter, const DialLook &look, const DialLayout &layout) {
    const DialScale &s = look.scale;
    // Flat caps end a tick exactly at its length; QPen's default square cap would add half the
    // pen's width at both ends.
    const QPen major(s.divisionColor, s.divisionWidth, Qt::SolidLine, Qt::FlatCap);
    const QPen minor(s.subDivisionColor, s.subDivisionWidth, Qt::SolidLine, Qt::FlatCap);
    // The same lower bound as in scaleLabelValues(), so that ticks and labels agree in number.
    const int count = std::max(s.divisionCount, 1);
    const double step = (look.arc.stopAngle - look.arc.startAngle) / count;
    for (int i = 0; i <= count; ++i) {
        const double angle = look.arc.startAngle + i * step;
        drawTick(painter, major, layout.tickOuter, layout.majorLength, angle);
        // The last major tick closes the scale, so no minor ticks follow it.
        if (i == count)
            break;
        // The minor ticks cut each division into one part more than their number: 290 degrees in
        // 10 divisions makes 29 each, and 3 minor ticks then stand 7.25 degrees apart.
        for (int j = 1; j <= s.subDivisionCount; ++j)
            drawTick(painter, minor, layout.tickOuter, layout.minorLength,
                     angle + j * step / (s.subDivisionCount + 1));
    }
}

// Upright labels inside the tick ring, each centred on its tick's direction
// and kept clear of the ticks by its extent along that direction.
void paintLabels(QPainter &painter, const DialLook &look, const DialLayout &layout,
                 const QStringList &labels) {
    painter.setFont(look.valueFont);
    painter.setPen(look.scale.divisionColor);
    // Measured for the device painted on, so that the boxes match the text as drawn there.
    const QFontMetricsF metrics(look.valueFont, painter.device());
    const double inner = layout.tickOuter - layout.majorLength - layout.labelGap;
    // There is one gap fewer than labels; the lower bound avoids a division by zero for a single
    // label.
    const int count = std::max<int>(labels.size() - 1, 1);
    const double step = (look.arc.stopAngle - look.arc.startAngle) / count;
    for (int i = 0; i < labels.size(); ++i) {
        const double angle = look.arc.startAngle + i * step;
        const QRectF ink = metrics.tightBoundingRect(labels[i]);
        const QPointF direction = polar(1, angle);
        // Half the text box's extent along the direction: a box of 20 by 10 reaches 10 at 3
        // o'clock but 5 at 6 o'clock. Moving the centre inward by that much keeps wide labels off
        // the ticks at the sides without pushing them too far in at the top and bottom.
        const double reach =
            std::abs(direction.x()) * ink.width() / 2 + std::abs(direction.y()) * ink.height() / 2;
        const QPointF centre = direction * (inner - reach);
        // drawText() takes the baseline's origin, and the ink box is relative to that origin, so
        // subtracting the box's centre puts the middle of the visible glyphs on the wanted point.
        painter.drawText(centre - ink.center(), labels[i]);
    }
}

} // namespace

void paintDialFace(QPainter &painter, const DialLook &look, const DialLayout &layout,
                   const QStringList &labels) {
    const DialCircles &c = look.circles;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(c.innerColor, DialAlpha::face));
    painter.drawEllipse(circle(layout.edge));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(c.outerColor, DialAlpha::outerRing), layout.ringWidth));
    // A pen straddles its path, so the radius is reduced by half the width to end the ring at the
    // edge.
    painter.drawEllipse(circle(layout.edge - layout.ringWidth / 2));
    // Qt draws a pen of width 0 as a one-pixel line, so a rim of no width has to be skipped.
    if (c.rimWidth > 0) {
        painter.setPen(QPen(c.rimColor, c.rimWidth));
        painter.drawEllipse(circle(layout.edge));
    }

    paintTicks(painter, look, layout);
    paintLabels(painter, look, layout, labels);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(look.arc.color, DialAlpha::arcLine), layout.arcWidth,
                        Qt::SolidLine, Qt::FlatCap));
    drawClockwiseArc(painter, layout.arcRadius, arcLineSpan(look));
    // The band shares the arc line's radius and is narrower (side / 50 against side / 40), so the
    // line shows along both of its sides.
    painter.setPen(QPen(withAlpha(look.arc.threshold.color, DialAlpha::thresholdBand),
                        layout.bandWidth, Qt::SolidLine, Qt::FlatCap));
    drawClockwiseArc(painter, layout.arcRadius, thresholdBandSpan(look));
    painter.restore();
}

void paintDialReadout(QPainter &painter, const DialLook &look, const DialLayout &layout,
                      const QString &text, QChar separator) {
    const DialDigit &d = look.digit;
    if (!d.visible)
        return;
    const QRectF box = layout.readoutBox;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(d.backGroundColor, d.backGroundOpacity));
    painter.drawRoundedRect(box, box.height() * 0.2, box.height() * 0.2);

    // For a side of 200 the box is 60 by 20 and the margin 3.6, which leaves 52.8 by 12.8 for the
    // digits.
    const double margin = box.height() * 0.18;
    const SegmentDisplay display{
        d.color, withAlpha(look.circles.innerColor, DialAlpha::unlitSegment), separator};
    display.paint(painter, box.adjusted(margin, margin, -margin, -margin), text);
    painter.restore();
}

void paintDialNeedle(QPainter &painter, const DialLook &look, const DialLayout &layout,
                     double angle) {
    const DialNeedle &n = look.needle;
    const double length = layout.needleLength;
    const double base = layout.needleBase;
    const double tip = layout.needleTip;
    const double tail = layout.needleTail;

    painter.save();
    painter.setPen(Qt::NoPen);
    // This inner save confines the rotation to the needle, so that the hub's gradients run from
    // top to bottom whatever the angle.
    painter.save();
    // The needle is built along the positive x axis, which is angle 0, and turned into place.
    painter.rotate(angle);
    painter.setBrush(n.color);
    painter.drawPolygon(QPolygonF({{-tail, -base * 0.8},
                                   {0, -base},
                                   {length, -tip},
                                   {length + tip, 0},
                                   {length, tip},
                                   {0, base},
                                   {-tail, base * 0.8}}));
    // The shine covers the counter-clockwise half, bright at the tip.
    QLinearGradient shine(QPointF(length, 0), QPointF(0, 0));
    // The gradient is given in the needle's own coordinates and turns with it. Behind the centre
    // the tail keeps the end colour, as a gradient pads beyond its last stop.
    shine.setColorAt(0, n.shineColor);
    shine.setColorAt(1, n.shineColorTo);
    painter.setBrush(shine);
    // The outline's points with negative y, closed along the axis, which makes exactly half of the
    // needle.
    painter.drawPolygon(QPolygonF(
        {{-tail, -base * 0.8}, {0, -base}, {length, -tip}, {length + tip, 0}, {-tail, 0}}));
    painter.restore();

    const double outer = layout.hubOuter;
    QLinearGradient outerFill(0, -outer, 0, outer);
    // With an opacity below 255 the needle's root shows through this outer disc; the inner disc
    // drawn next uses its colours' own alpha.
    outerFill.setColorAt(0, withAlpha(n.outerCenterColor, n.outerCenterOpacity));
    outerFill.setColorAt(1, withAlpha(n.outerCenterColorTo, n.outerCenterOpacity));
    painter.setBrush(outerFill);
    painter.drawEllipse(circle(outer));

    const double inner = layout.hubInner;
    QLinearGradient innerFill(0, -inner, 0, inner);
    innerFill.setColorAt(0, n.innerCenterColor);
    innerFill.setColorAt(1, n.innerCenterColorTo);
    painter.setBrush(innerFill);
    painter.drawEllipse(circle(inner));
    painter.restore();
}

void paintDialGloss(QPainter &painter, const DialLook &look, const DialLayout &layout) {
    const DialCircles &c = look.circles;
    const QColor bright = withAlpha(c.glossColor, c.glossOpacity);
    // The same colour at zero alpha, so the highlights fade in opacity and not in hue.
    const QColor clear = withAlpha(c.glossColor, 0);
    const double r = layout.edge;

    QPainterPath face;
    // One pixel inside the edge, which keeps the highlights off a rim up to two pixels wide.
    face.addEllipse(circle(r - 1));
    painter.save();
    // Intersecting keeps a clip that the painter already has, where replacing it could paint
    // outside that area.
    painter.setClipPath(face, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);

    // For a radius of 100 this ellipse runs from y = -97 to 8, so the highlight is brightest at
    // the top and gone just below the centre.
    const QRectF upper(-0.82 * r, -0.97 * r, 1.64 * r, 1.05 * r);
    QLinearGradient down(upper.topLeft(), upper.bottomLeft());
    down.setColorAt(0, bright);
    down.setColorAt(1, clear);
    painter.setBrush(down);
    painter.drawEllipse(upper);

    // For a radius of 100 this runs from y = 80 to 98 and fades upward, like light caught at the
    // lower edge; the clip trims its outermost ends.
    const QRectF lower(-0.45 * r, 0.8 * r, 0.9 * r, 0.18 * r);
    QLinearGradient up(lower.bottomLeft(), lower.topLeft());
    up.setColorAt(0, bright);
    up.setColorAt(1, clear);
    painter.setBrush(up);
    painter.drawEllipse(lower);
    painter.restore();
}
