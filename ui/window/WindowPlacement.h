#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace quarnel {

// Where a window of the given size goes so that it stands centred on a desktop
// of the given size counted from 0, 0: each coordinate is (desktop - window)
// div 2, raised to 0 when the window is larger.
QPoint desktopCenteredPosition(QSize desktop, QSize window);

// The centred position, moved as little as possible so that the window lies
// within the work area (the screen without the taskbar and docks) where it
// fits; where it is wider or taller than the work area, its left or top edge
// sits at the work area's, so that the title strip stays on the screen and as
// much of the window as fits is seen.
QPoint placedInWorkArea(QPoint centred, QRect workArea, QSize window);

// A screen of the desktop: all of it, and its work area.
struct ScreenArea {
    QRect geometry;
    QRect workArea;
};

// Where the window goes at its first showing, among screens of any sizes and
// places (the primary screen first). Centred on the desktop, the box around
// all screens counted from 0, 0, where every pixel of it then lies on some
// screen's work area (two equal screens side by side: across the seam).
// Where part of it would lie where no screen is, or under a taskbar (a portrait
// screen beside a landscape one), it is kept whole on one real screen: the one
// that holds the middle of that box, or else the primary screen, moved into
// its work area by placedInWorkArea.
QPoint firstPlacement(const std::vector<ScreenArea> &screens, QSize window);

} // namespace quarnel
