#include "WindowPlacement.h"

#include <algorithm>

namespace quarnel {

QPoint desktopCenteredPosition(QSize desktop, QSize window) {
    return {std::max(0, (desktop.width() - window.width()) / 2),
            std::max(0, (desktop.height() - window.height()) / 2)};
}

namespace {

// One axis: the window's start, kept within [areaStart, areaEnd) where it fits
// and at areaStart where it does not.
int keptWithin(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint placedInWorkArea(QPoint centred, QRect workArea, QSize window) {
    return {keptWithin(centred.x(), window.width(), workArea.x(), workArea.width()),
            keptWithin(centred.y(), window.height(), workArea.y(), workArea.height())};
}

} // namespace quarnel
