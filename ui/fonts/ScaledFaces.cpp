#include "ScaledFaces.h"

namespace quarnel {

QFont fontForScale(QFont font, int pixelHeight, qreal devicePixelRatio) {
    font.setPixelSize(pixelHeight);
    const bool drawnAtThisSize = qFuzzyCompare(devicePixelRatio, 1.0);
    font.setStyleStrategy(font.bold() || !drawnAtThisSize ? QFont::ForceOutline
                                                          : QFont::PreferDefault);
    return font;
}

} // namespace quarnel
