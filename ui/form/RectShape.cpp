#include "ui/form/RectShape.h"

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

// The pen is one pixel of the screen at every scale: the outermost row and
// column of device pixels on every side, and the brush fills every device pixel
// within, up to the window's edge even where the scaled size is fractional.
void RectShape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    const QSize device = (QSizeF(size()) * ratio).toSize();
    painter.fillRect(QRect(QPoint(0, 0), device), brushColor_);
    for (const QRect &edge :
         {QRect(0, 0, device.width(), 1), QRect(0, device.height() - 1, device.width(), 1),
          QRect(0, 0, 1, device.height()), QRect(device.width() - 1, 0, 1, device.height())})
        painter.fillRect(edge, penColor_);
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
