#pragma once

#include <QGroupBox>

// A group box that keeps the focus when it is given to it (by the arrow keys)
// instead of passing it on to its first child, as QGroupBox does. It is never
// a tab stop and a click does not focus it.
class FocusGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FocusGroupBox(QWidget *parent = nullptr)
        : QGroupBox(parent) {}

protected:
    void focusInEvent(QFocusEvent *event) override { QWidget::focusInEvent(event); }
};
