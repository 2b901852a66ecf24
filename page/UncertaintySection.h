#pragma once

#include "calc/DecimalSeparator.h"
#include "facts/ReportFacts.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace quarnel::page {

// The findings of --uncertainty on the page, in Spanish, with the digits
// quarnel-calc prints, in two blocks, each drawn from the area's top left and
// giving the height it used: the estimate (the mean and standard uncertainty,
// the two coverage intervals, the one-sided bounds), then, with a limit, the
// verdict with P(v > L) and the decision rule, and the remarks on the draws
// (nothing without either).
double paintUncertaintyEstimate(QPainter &painter, QRectF area,
                                const facts::UncertaintyFacts &uncertainty,
                                DecimalSeparator separator);
double paintUncertaintyVerdict(QPainter &painter, QRectF area,
                               const facts::UncertaintyFacts &uncertainty,
                               DecimalSeparator separator);

// A histogram of the trials' speeds in km/h with the probabilistically
// symmetric coverage interval (a band), the shortest one (dashed lines), the
// estimate and the limit marked, and a line of legend below; fills the area.
// Every number with the given decimal mark.
void paintSpeedHistogram(QPainter &painter, QRectF area, const facts::UncertaintyFacts &uncertainty,
                         DecimalSeparator separator);

// The heading of the shares' bars and the note on the method (JCGM 101, the
// trials, the seed and the generator).
QString uncertaintySharesHeading();
QString uncertaintyMethodNote(const facts::UncertaintyFacts &uncertainty,
                              DecimalSeparator separator);

} // namespace quarnel::page
