#include "informe/PageAdapter.h"

#include "dial/SpeedDial.h"
#include "page/UncertaintySection.h"
#include "ui/form/Unit1.h"

namespace quarnel::informe {

void paintHistogram(QPainter &painter, QRectF area, const analysis::SpeedUncertainty &uncertainty,
                    DecimalSeparator separator) {
    page::paintSpeedHistogram(painter, area, uncertainty, separator);
}

DialLook windowDialLook() {
    const TForm1 form;
    return form.findChild<SpeedDial *>(QStringLiteral("AdvSmoothGauge1"))->look();
}

} // namespace quarnel::informe
