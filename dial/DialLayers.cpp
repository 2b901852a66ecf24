/*
 * Joins the geometry, the number texts and the painters into two passes: the face, which needs no
 * value, and the layers that follow the value. Each pass builds its own DialLayout, so both must
 * be given the same side and look for the needle to meet the ticks.
 */
#include "dial/DialLayers.h"

#include "calc/NumberText.h"
#include "dial/DialGeometry.h"
#include "dial/DialPainters.h"
#include "dial/ReadoutText.h"

#include <QPainter>

namespace {

QStringList scaleLabels(const DialScale &scale, const quarnel::DecimalSeparator &separator) {
    QStringList labels;
    // The values run from the minimum up, one for each major tick, so a label's index is also its
    // tick's index.
    for (const double value : scaleLabelValues(scale))
        labels.append(QString::fromStdString(quarnel::numberToText(value, separator)));
    return labels;
}

} // namespace

void paintDialFaceLayers(QPainter &painter, const DialLook &look, double side,
                         const quarnel::DecimalSeparator &separator) {
    const DialLayout layout(side, look);
    paintDialFace(painter, look, layout, scaleLabels(look.scale, separator));
}

void paintDialValueLayers(QPainter &painter, const DialLook &look, double side, double value,
                          const QString &separatorText) {
    const DialLayout layout(side, look);
    // The order of the calls is the stacking order: the needle passes over the readout and the
    // gloss covers both. separatorText must not be empty, as its first character is taken.
    paintDialReadout(painter, look, layout, formatReadout(value, look.valueFormat, separatorText),
                     separatorText.front());
    paintDialNeedle(painter, look, layout, angleOfValue(look, value));
    paintDialGloss(painter, look, layout);
}

QString dialSeparatorText(const quarnel::DecimalSeparator &separator) {
    const auto utf8 = separator.utf8();
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
