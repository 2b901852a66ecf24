#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Slanted seven-segment digits. Every digit position shows all its segments
// in the unlit colour first, then the lit ones; the separator is no glyph of
// its own but a round dot after the digit before it. Digits and "-" are
// glyphs, any other character is skipped.
struct SegmentDisplay {
    QColor lit;
    QColor unlit;
    QChar separator = u'.';

    // Draws the text centred in the box, as large as fits.
    void paint(QPainter &painter, const QRectF &box, const QString &text) const;
};

// Bit i set: segment i lit, in the order top, upper right, lower right,
// bottom, lower left, upper left, middle. Zero for anything that is no glyph.
unsigned segmentsOf(QChar glyph);
