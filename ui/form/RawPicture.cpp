#include "ui/form/RawPicture.h"

#include <QFile>

namespace quarnel {

QImage rawPicture(const QString &path, QSize size) {
    constexpr qsizetype bytesPerPixel = 4;
    QFile file(path);
    if (size.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pixels = file.readAll();
    const qsizetype bytesPerLine = size.width() * bytesPerPixel;
    if (pixels.size() != bytesPerLine * size.height())
        return {};
    // The image only borrows the bytes: copy() gives it its own.
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), size.width(), size.height(),
                  bytesPerLine, QImage::Format_RGBA8888)
        .copy();
}

} // namespace quarnel
