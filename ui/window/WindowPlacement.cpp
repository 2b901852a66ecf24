#include "ui/window/WindowPlacement.h"

#include <QRegion>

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

QPoint firstPlacement(const std::vector<ScreenArea> &screens, QSize window) {
    if (screens.empty())
        return {0, 0};
    QRect desktop;
    QRegion workAreas;
    for (const ScreenArea &screen : screens) {
        desktop |= screen.geometry;
        workAreas += screen.workArea;
    }
    const QPoint centred = desktopCenteredPosition(desktop.size(), window);
    if (QRegion(QRect(centred, window)).subtracted(workAreas).isEmpty())
        return centred;
    const auto holdsMiddle =
        std::find_if(screens.begin(), screens.end(), [&](const ScreenArea &screen) {
            return screen.geometry.contains(desktop.center());
        });
    const ScreenArea &chosen = holdsMiddle != screens.end() ? *holdsMiddle : screens.front();
    return placedInWorkArea(centred, chosen.workArea, window);
}

} // namespace quarnel
