#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace quarnel {

// Moves the window of the pressed control with the mouse until the pressing
// button is released: by the window system's own move where it offers one,
// otherwise by following the mouse here. Call from the control's mouse press.
void moveWindowWithMouse(QWidget *pressed, Qt::MouseButton button, QPoint pressPosition);

// The move without the window system's help: watches the pressed control
// (which receives every mouse event until the release) and keeps the window
// at its start position plus the mouse's travel since the press. Ends, and
// deletes itself, at the release of the pressing button.
class MouseWindowDrag : public QObject {
    Q_OBJECT

public:
    MouseWindowDrag(QWidget *pressed, Qt::MouseButton button, QPoint globalPressPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish(QObject *watched);

    QPointer<QWidget> window_;
    Qt::MouseButton button_;
    QPoint globalStart_;
    QPoint windowStart_;
};

} // namespace quarnel
