#pragma once

#include "DialSettings.h"
#include "ReportFacts.h"

#include <QString>

class QPainter;

namespace quarnel::report {

// What the page says besides the facts of the computation.
struct PageHeader {
    QString program;     // "Quarnel v2.0 · quarnel-calc 2.0.0"
    QString generatedAt; // date and time of generation, as printed
};

// Lays out the report on one page of the given size, in the painter's units,
// which must be pixels at 96 per inch (the unit of the window's dial, whose
// fonts are given in points): heading, inputs, formula and result, the speed
// dial at the result (with the band from the lowest to the highest speed and
// each interval's share of the spread when there are intervals), and the
// command line that makes the page again with a note on the method.
void paintReportPage(QPainter &painter, QSizeF page, const ReportFacts &facts,
                     const DialLook &dialLook, const PageHeader &header);

} // namespace quarnel::report
