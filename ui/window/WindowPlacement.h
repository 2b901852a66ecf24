#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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

} // namespace quarnel
