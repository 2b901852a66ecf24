#pragma once

#include "DialSettings.h"
#include "SpeedUncertainty.h"

#include <QRectF>

class QPainter;

namespace quarnel::informe {

// The report page's own drawing, for the workbench's views.

// The histogram of the trials with the intervals, the estimate and the limit.
void paintHistogram(QPainter &painter, QRectF area, const cli::SpeedUncertainty &uncertainty,
                    DecimalSeparator separator);

// The dial exactly as the window's form sets it up (the page takes the same).
DialLook windowDialLook();

} // namespace quarnel::informe
