#include "WindowPlacement.h"

#include <algorithm>

namespace quarnel {

QPoint desktopCenteredPosition(QSize desktop, QSize window) {
    return {std::max(0, (desktop.width() - window.width()) / 2),
            std::max(0, (desktop.height() - window.height()) / 2)};
}

} // namespace quarnel
