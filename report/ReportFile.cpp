#include "ReportFile.h"

#include "PdfSoftMasks.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace quarnel::report {

std::optional<QString> writePdfPage(const QString &path, const QString &title,
                                    const QString &creator,
                                    const std::function<void(QPainter &, QSizeF)> &paint) {
    // QSaveFile would write the page beside a folder and fail only at the
    // rename; say it at once.
    if (QFileInfo(path).isDir())
        return QStringLiteral("it is a folder");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&page);
        writer.setTitle(title);
        writer.setCreator(creator);
        // One unit a pixel of the window at 96 per inch, where fonts given
        // in points have the sizes they have on the screen.
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return QStringLiteral("the PDF page could not be started");
        }
        const QRectF area = writer.pageLayout().fullRectPixels(writer.resolution());
        paint(painter, area.size());
        painter.end();
    }
    const QByteArray bytes = withLuminositySoftMasks(page.data());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace quarnel::report
