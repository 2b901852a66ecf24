#include "page/ReportFile.h"

#include "host/FileReplacement.h"
#include "page/PdfSoftMasks.h"
#include "page/ReportTime.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace quarnel::page {

std::optional<std::string>
writePdf(std::string_view path, const DocumentProperties &properties,
         const std::function<void(QPainter &, QSizeF, const NewPage &)> &paint) {
    const QDateTime created = reportTime().toUTC();
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&page);
        // PDF 1.6 keeps the page's transparency; PdfVersion_A1b would draw
        // every translucent colour opaque. asPdfA2b makes the file archival.
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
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
    const auto archival = asPdfA2b(withLuminositySoftMasks(page.data()), properties, created);
    if (!archival)
        return "the PDF could not be made a PDF/A document";
    return host::replaceFile(
        path, std::string_view(archival->constData(), std::size_t(archival->size())));
}

} // namespace quarnel::page
