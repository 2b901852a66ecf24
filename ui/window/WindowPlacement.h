#pragma once

#include <QPoint>
#include <QSize>

namespace quarnel {

// Where a window of the given size goes so that it stands centred on a desktop
// of the given size counted from 0, 0: each coordinate is (desktop - window)
// div 2, raised to 0 when the window is larger.
QPoint desktopCenteredPosition(QSize desktop, QSize window);

} // namespace quarnel
