#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"

#include <QRectF>

class QPainter;

namespace quarnel::informe {

// The report page's own drawing, for the workbench's views.

// The histogram of the trials with the intervals, the estimate and the limit.
void paintHistogram(QPainter &painter, QRectF area, const analysis::SpeedUncertainty &uncertainty,
                    DecimalSeparator separator);

} // namespace quarnel::informe
