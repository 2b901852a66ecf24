#include "dial/DialFaceCache.h"

#include <QPaintEngine>
#include <QPainter>

void DialFaceCache::paint(QPainter &painter, QSize size,
                          const std::function<void(QPainter &)> &draw) {
    // The device actually painted on: the window's backing store, or the
    // image that render() draws into; its pixel ratio decides the cache's.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatio();
    if (face_.isNull() || face_.devicePixelRatio() != ratio ||
        face_.deviceIndependentSize().toSize() != size) {
        face_ = QPixmap(size * ratio);
        face_.setDevicePixelRatio(ratio);
        face_.fill(Qt::transparent);
        QPainter facePainter(&face_);
        facePainter.setRenderHint(QPainter::Antialiasing);
        facePainter.setRenderHint(QPainter::TextAntialiasing);
        facePainter.translate(size.width() / 2.0, size.height() / 2.0);
        draw(facePainter);
        ++builds_;
    }
    painter.drawPixmap(0, 0, face_);
}
