#include "informe/PageAdapter.h"

#include "dial/SpeedDial.h"
#include "facts/FactsGathering.h"
#include "page/UncertaintySection.h"
#include "ui/form/Unit1.h"

namespace quarnel::informe {

void paintHistogram(QPainter &painter, QRectF area, const analysis::SpeedUncertainty &uncertainty,
                    DecimalSeparator separator) {
    // The page's histogram of the same trials; the inputs' words are not drawn.
    page::paintSpeedHistogram(painter, area, facts::uncertaintyFacts(uncertainty, {}, separator),
                              separator);
}

DialLook windowDialLook() {
    const TForm1 form;
    return form.findChild<SpeedDial *>(QStringLiteral("AdvSmoothGauge1"))->look();
}

} // namespace quarnel::informe
