#include "PageAdapter.h"

#include "SpeedDial.h"
#include "UncertaintySection.h"
#include "Unit1.h"

namespace quarnel::informe {

void paintHistogram(QPainter &painter, QRectF area, const cli::SpeedUncertainty &uncertainty,
                    DecimalSeparator separator) {
    report::paintSpeedHistogram(painter, area, uncertainty, separator);
}

DialLook windowDialLook() {
    const TForm1 form;
    return form.findChild<SpeedDial *>(QStringLiteral("AdvSmoothGauge1"))->look();
}

} // namespace quarnel::informe
