#include "ui/form/PressLabel.h"

#include <QMouseEvent>

PressLabel::PressLabel(QWidget *parent)
    : QLabel(parent) {}

void PressLabel::mousePressEvent(QMouseEvent *event) {
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}
