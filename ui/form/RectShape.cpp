#include "RectShape.h"

#include <QEvent>
#include <QPainter>

RectShape::RectShape(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectShape::setPenColor(const QColor &color) {
    if (penColor_ == color)
        return;
    penColor_ = color;
    update();
}

void RectShape::setBrushColor(const QColor &color) {
    if (brushColor_ == color)
        return;
    brushColor_ = color;
    update();
}

void RectShape::setFillsParent(bool fills) {
    if (fillsParent_ == fills)
        return;
    fillsParent_ = fills;
    if (QWidget *owner = parentWidget()) {
        if (fills)
            owner->installEventFilter(this);
        else
            owner->removeEventFilter(this);
    }
    followParent();
}

void RectShape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(penColor_, 1));
    painter.setBrush(brushColor_);
    // The outline's pixels are the outermost row and column on every side.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool RectShape::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

void RectShape::followParent() {
    if (fillsParent_ && parentWidget())
        setGeometry(parentWidget()->rect());
}
