#include "ui/window/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace quarnel {

void moveWindowWithMouse(QWidget *pressed, Qt::MouseButton button, QPoint pressPosition) {
    QWindow *handle = pressed->window()->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // Refused, for instance with no window manager: one drag at a time.
    for (MouseWindowDrag *earlier :
         pressed->findChildren<MouseWindowDrag *>(Qt::FindDirectChildrenOnly)) {
        pressed->removeEventFilter(earlier);
        earlier->deleteLater();
    }
    new MouseWindowDrag(pressed, button, pressed->mapToGlobal(pressPosition));
}

MouseWindowDrag::MouseWindowDrag(QWidget *pressed, Qt::MouseButton button,
                                 QPoint globalPressPosition)
    : QObject(pressed)
    , window_(pressed->window())
    , button_(button)
    , globalStart_(globalPressPosition)
    , windowStart_(pressed->window()->pos()) {
    pressed->installEventFilter(this);
}

bool MouseWindowDrag::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release that never arrived (the press was taken away) ends it too.
        if (!mouse->buttons().testFlag(button_)) {
            finish(watched);
            return false;
        }
        if (window_)
            window_->move(windowStart_ + (mouse->globalPosition().toPoint() - globalStart_));
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == button_)
            finish(watched);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void MouseWindowDrag::finish(QObject *watched) {
    watched->removeEventFilter(this);
    deleteLater();
}

} // namespace quarnel
