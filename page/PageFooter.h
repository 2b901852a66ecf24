#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace quarnel::page {

// What every page of a document says of itself at its foot, so that a page
// taken out of the document still names its case and what made it.
struct PageIdentity {
    QString caseText; // the case number or title; empty when none was given
    QString program;  // "quarnel-calc 2.0.0 · revisión a5506fe9ac85"
};

// This build's program, version and source revision, as the foot shows them.
QString programIdentity();

// The case and the program on the left (shortened to the room left), "Página
// n de N" on the right, in the area's first line.
void paintPageFooter(QPainter &painter, QRectF area, const PageIdentity &identity, int number,
                     int count);

} // namespace quarnel::page
