#include "informe/PageAdapter.h"

#include "dial/SpeedDial.h"
#include "facts/FactsGathering.h"
#include "page/UncertaintySection.h"

namespace quarnel::informe {

void paintHistogram(QPainter &painter, QRectF area, const analysis::SpeedUncertainty &uncertainty,
                    DecimalSeparator separator) {
    // The page's histogram of the same trials; the inputs' words are not drawn.
    page::paintSpeedHistogram(painter, area, facts::uncertaintyFacts(uncertainty, {}, separator),
                              separator);
}

} // namespace quarnel::informe
