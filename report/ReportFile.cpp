#include "ReportFile.h"

#include "DocumentInfo.h"
#include "FileReplacement.h"
#include "PdfSoftMasks.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace quarnel::report {

std::optional<std::string>
writePdf(std::string_view path, const DocumentProperties &properties,
         const std::function<void(QPainter &, QSizeF, const NewPage &)> &paint) {
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&page);
        writer.setTitle(properties.title);
        writer.setCreator(properties.creator);
        // One unit a pixel of the window at 96 per inch, where fonts given
        // in points have the sizes they have on the screen.
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            return "the PDF page could not be started";
        const QRectF area = writer.pageLayout().fullRectPixels(writer.resolution());
        paint(painter, area.size(), [&writer] { writer.newPage(); });
        painter.end();
    }
    const QByteArray pdf = withDocumentInfo(withLuminositySoftMasks(page.data()),
                                            properties.author, properties.subject);
    return cli::replaceFile(path, std::string_view(pdf.constData(), std::size_t(pdf.size())));
}

std::optional<std::string> writePdfPage(std::string_view path, const QString &title,
                                        const QString &creator,
                                        const std::function<void(QPainter &, QSizeF)> &paint) {
    return writePdf(
        path, {title, creator, {}, {}},
        [&paint](QPainter &painter, QSizeF page, const NewPage &) { paint(painter, page); });
}

} // namespace quarnel::report
