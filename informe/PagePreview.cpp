#include "informe/PagePreview.h"

#include "page/PageFaces.h"
#include "page/ReportPage.h"

#include <QPageSize>
#include <QPainter>

namespace {

// A4 in pixels at 96 per inch, the unit the page is drawn in (as on the PDF).
QSizeF a4() {
    return QPageSize(QPageSize::A4).sizePixels(96);
}
constexpr double gap = 16; // between two pages, in page pixels

} // namespace

PagePreview::PagePreview(QWidget *parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PagePreview::setSource(std::shared_ptr<const quarnel::informe::PageSource> source) {
    source_ = std::move(source);
    picture_ = QPicture();
    pages_ = 0;
    if (source_ && source_->facts()) {
        // The page's own faces, as the printed page has them (once, at the
        // first page shown rather than at start).
        static const bool facesRegistered = quarnel::page::registerPageFaces();
        static_cast<void>(facesRegistered);
        const quarnel::page::PageHeader header = quarnel::page::reportHeader();
        QPainter painter(&picture_);
        pages_ = 1;
        // Each new page is drawn below the last on the one recording.
        const auto newPage = [this, &painter] {
            painter.translate(0, a4().height() + gap);
            ++pages_;
        };
        quarnel::page::paintReport(painter, a4(), newPage, *source_->facts(), look_, header);
    }
    updateGeometry();
    update();
}

int PagePreview::heightForWidth(int width) const {
    const double scale = width / a4().width();
    return int(std::ceil(std::max(pages_, 1) * (a4().height() + gap) * scale));
}

void PagePreview::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const double scale = width() / a4().width();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int page = 0; page < pages_; ++page) {
        painter.fillRect(QRectF(QPointF(0, page * (a4().height() + gap)), a4()), Qt::white);
    }
    if (pages_ > 0) {
        painter.drawPicture(0, 0, picture_);
    } else {
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(
            QRectF(QPointF(0, 0), a4()), Qt::AlignCenter | Qt::TextWordWrap,
            source_ ? source_->failure()
                    : QStringLiteral("El informe aparece cuando el caso da un resultado."));
    }
}
