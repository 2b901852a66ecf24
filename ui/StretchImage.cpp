#include "StretchImage.h"

#include <QMouseEvent>
#include <QPainter>

StretchImage::StretchImage(QWidget *parent)
    : QWidget(parent) {}

void StretchImage::setPixmap(const QPixmap &pixmap) {
    pixmap_ = pixmap;
    update();
}

void StretchImage::paintEvent(QPaintEvent *) {
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), pixmap_);
}

void StretchImage::mousePressEvent(QMouseEvent *event) {
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}
