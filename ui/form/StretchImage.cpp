#include "ui/form/StretchImage.h"

#include "ui/form/RawPicture.h"

#include <QMouseEvent>
#include <QPainter>

StretchImage::StretchImage(QWidget *parent)
    : QWidget(parent) {}

void StretchImage::setPictureSize(QSize size) {
    if (size == pictureSize_)
        return;
    pictureSize_ = size;
    loadPicture();
}

void StretchImage::setPicture(const QString &path) {
    if (path == picture_)
        return;
    picture_ = path;
    loadPicture();
}

void StretchImage::setFrameInset(int devicePixels) {
    if (devicePixels == frameInset_)
        return;
    frameInset_ = devicePixels;
    update();
}

void StretchImage::loadPicture() {
    pixmap_ = picture_.isEmpty() ? QPixmap()
                                 : QPixmap::fromImage(quarnel::rawPicture(picture_, pictureSize_));
    update();
}

void StretchImage::paintEvent(QPaintEvent *) {
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (frameInset_ == 0) {
        painter.drawPixmap(rect(), pixmap_);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    const QSize device = (QSizeF(size()) * ratio).toSize();
    painter.drawPixmap(QRect(frameInset_, frameInset_, device.width() - 2 * frameInset_,
                             device.height() - frameInset_),
                       pixmap_);
}

void StretchImage::mousePressEvent(QMouseEvent *event) {
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}
