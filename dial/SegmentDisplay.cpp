/*
 * Draws text as slanted seven-segment digits fitted into a box. The paint method first turns the
 * characters into items placed in units of a digit's width, which gives the total width, and then
 * scales the painter so that the items are drawn in those same units. A glyph's lit bits come from
 * segmentsOf and the polygons from segmentShapes; the two must keep the same order, as bit i
 * decides whether polygon i is lit.
 */
#include "dial/SegmentDisplay.h"

#include <QPainter>
#include <QPolygonF>

#include <array>
#include <vector>

namespace {

// Indexed by the digit's value, with bit 0 written rightmost. Digit 1 is 0b0000110, bits 1 and 2,
// which light the two bars on the right.
constexpr std::array<unsigned, 10> digitSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};
constexpr unsigned minusSegments = 0b1000000;

// Proportions of one digit cell, in units of its width.
constexpr double cellHeight = 1.75;
constexpr double thickness = 0.2;
constexpr double gap = 0.035;    // between neighbouring segments
constexpr double spacing = 0.35; // between cells
constexpr double dotWidth = 0.3; // room for a separator dot
constexpr double slant = 0.12;   // sideways lean per unit of height

// A hexagonal bar from a to b (horizontal or vertical), in cell units.
QPolygonF bar(QPointF a, QPointF b) {
    const double h = thickness / 2;
    if (a.y() == b.y()) {
        // The gap comes off both ends, so a has to be the left end here and the upper end below;
        // swapped ends would lengthen the bar instead.
        a.rx() += gap;
        b.rx() -= gap;
        return QPolygonF({a,
                          {a.x() + h, a.y() - h},
                          {b.x() - h, b.y() - h},
                          b,
                          {b.x() - h, b.y() + h},
                          {a.x() + h, a.y() + h}});
    }
    a.ry() += gap;
    b.ry() -= gap;
    return QPolygonF({a,
                      {a.x() + h, a.y() + h},
                      {b.x() + h, b.y() - h},
                      b,
                      {b.x() - h, b.y() - h},
                      {a.x() - h, a.y() + h}});
}

// Built on the first call and reused by later paints. The bars' centre lines lie half a thickness
// inside the cell, so left is 0.1 and right 0.9 and the outer edges just touch the cell's border.
const std::array<QPolygonF, 7> &segmentShapes() {
    static const std::array<QPolygonF, 7> shapes = [] {
        const double h = thickness / 2;
        const double left = h, right = 1 - h;
        const double top = h, middle = cellHeight / 2, bottom = cellHeight - h;
        return std::array<QPolygonF, 7>{
            bar({left, top}, {right, top}),        bar({right, top}, {right, middle}),
            bar({right, middle}, {right, bottom}), bar({left, bottom}, {right, bottom}),
            bar({left, middle}, {left, bottom}),   bar({left, top}, {left, middle}),
            bar({left, middle}, {right, middle}),
        };
    }();
    return shapes;
}

} // namespace

unsigned segmentsOf(QChar glyph) {
    if (glyph == u'-')
        return minusSegments;
    if (glyph >= u'0' && glyph <= u'9')
        return digitSegments[glyph.unicode() - u'0'];
    return 0;
}

void SegmentDisplay::paint(QPainter &painter, const QRectF &box, const QString &text) const {
    // Lay the text out in cell units first.
    struct Item {
        double x;        // left edge of a digit cell, or centre of a dot
        unsigned on = 0; // lit segments; none for a dot
        bool dot = false;
    };
    std::vector<Item> items;
    double x = 0;
    for (const QChar c : text) {
        if (c == separator && !items.empty() && !items.back().dot) {
            // Here x already includes the spacing after the digit, so the dot is centred between
            // that digit's right edge and the next cell. After 044, x is 4.05: the digit ends at
            // 3.7, the next starts at 4.35 and the dot sits at 4.025.
            items.push_back({x - spacing + (spacing + dotWidth) / 2, 0, true});
            x += dotWidth;
        } else if (const unsigned on = segmentsOf(c)) {
            items.push_back({x, on});
            x += 1 + spacing;
        }
    }
    if (items.empty())
        return;
    // Drops the spacing after the last digit and adds the room the leaning top needs: a single 8
    // gives 1.35 - 0.35 + 0.21 = 1.21.
    const double width = x - spacing + slant * cellHeight;
    const double unit = std::min(box.width() / width, box.height() / cellHeight);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.translate(box.center().x() - unit * width / 2,
                      box.center().y() - unit * cellHeight / 2);
    painter.scale(unit, unit);
    // Lean the glyphs forward: the top moves right.
    painter.setTransform(QTransform(1, 0, -slant, 1, slant * cellHeight, 0), true);

    const auto &shapes = segmentShapes();
    for (const Item &item : items) {
        if (item.dot) {
            const double r = thickness * 0.6;
            painter.setBrush(lit);
            painter.drawEllipse(QPointF(item.x, cellHeight - r), r, r);
            continue;
        }
        painter.save();
        painter.translate(item.x, 0);
        for (unsigned i = 0; i < shapes.size(); ++i) {
            painter.setBrush(unlit);
            painter.drawPolygon(shapes[i]);
            if (item.on & (1u << i)) {
                painter.setBrush(lit);
                painter.drawPolygon(shapes[i]);
            }
        }
        painter.restore();
    }
    painter.restore();
}
