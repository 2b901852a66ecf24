#include "ui/fonts/ScaledFaces.h"

namespace quarnel {
namespace {

// Whether Qt can draw the bitmap face's strike for the size asked for at all.
// Qt's Windows font databases (GDI and FreeType alike) list a bitmap face's
// strikes by their cell height (tmHeight: 13, 16, 20 for MS Sans Serif) and
// then ask for the matched number as the character height (a negative LOGFONT
// height) or as the em size: height -11, the 8-point strike of cell 13, comes
// out as the 10-point strike of cell 16. No QFont request reaches the 8-point
// strike there, so on Windows the outline face stands in at every size.
bool bitmapStrikeReachable(qreal devicePixelRatio) {
#ifdef Q_OS_WIN
    Q_UNUSED(devicePixelRatio);
    return false;
#else
    return qFuzzyCompare(devicePixelRatio, 1.0);
#endif
}

} // namespace

QFont fontForScale(QFont font, int pixelHeight, qreal devicePixelRatio) {
    font.setPixelSize(pixelHeight);
    // The designed width: a narrowing fitted to the faces of another scale
    // (TextFit.h) goes with them.
    font.setStretch(QFont::AnyStretch);
    const bool outline = font.bold() || !bitmapStrikeReachable(devicePixelRatio);
    font.setStyleStrategy(outline ? QFont::ForceOutline : QFont::PreferDefault);
    return font;
}

} // namespace quarnel
