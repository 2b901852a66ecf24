#include "informe/PageAdapter.h"

#include "page/UncertaintySection.h"

namespace quarnel::informe {

void paintHistogram(QPainter &painter, QRectF area, const analysis::SpeedUncertainty &uncertainty,
                    DecimalSeparator separator) {
    page::paintSpeedHistogram(painter, area, uncertainty, separator);
}

} // namespace quarnel::informe
