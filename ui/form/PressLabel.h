#pragma once

#include <QLabel>

// A label that reports every mouse button press on it.
class PressLabel : public QLabel {
    Q_OBJECT

public:
    explicit PressLabel(QWidget *parent = nullptr);

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
