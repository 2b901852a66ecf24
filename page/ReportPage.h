#pragma once

#include "dial/DialSettings.h"
#include "facts/ReportFacts.h"
#include "page/ReportFile.h"

#include <QString>

class QPainter;

namespace quarnel::page {

using facts::ReportFacts;

// What the page says besides the facts of the computation.
struct PageHeader {
    QString program;     // "Quarnel v2.0 · quarnel-calc 2.0.0"
    QString generatedAt; // date and time of generation, as printed
};

// The header of a page made now by this program.
PageHeader reportHeader();

// Lays out the report on pages of the given size, in the painter's units,
// which must be pixels at 96 per inch (the unit of the window's dial, whose
// fonts are given in points): heading, the case's identification, the inputs
// (each outside the values met in practice marked), the model, formula and
// result beside the speed dial at the result (with the band from the lowest
// to the highest speed and each interval's share of the spread when there are
// intervals), the conclusions, the signature, and the command line that makes
// the report again with notes on the method. It fills one page unless long
// texts need more; every page is numbered "Página n de N". Every text stays
// inside the page: wrapped, or, in the narrow column of the inputs, shortened
// with the whole text in the command line.
void paintReport(QPainter &painter, QSizeF page, const NewPage &newPage, const ReportFacts &facts,
                 const DialLook &dialLook, const PageHeader &header);

} // namespace quarnel::page
