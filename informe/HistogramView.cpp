/*
 * Shows the histogram from a cached pixmap, hiding itself when the findings have no uncertainty;
 * setFindings drops the cache and the next paint redraws it.
 */
#include "informe/HistogramView.h"

#include "informe/PageAdapter.h"

#include <QPainter>

HistogramView::HistogramView(QWidget *parent)
    : QWidget(parent) {
    setVisible(false);
}

void HistogramView::setFindings(std::shared_ptr<const quarnel::informe::Findings> findings) {
    findings_ = std::move(findings);
    drawn_ = QPixmap();
    setVisible(showsHistogram());
    update();
}

void HistogramView::paintEvent(QPaintEvent *) {
    if (!showsHistogram()) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The size is compared in device pixels, so resizing or moving to a screen with another scale
    // redraws it. At a ratio of 2, a 300 by 200 widget needs 600 by 400.
    if (drawn_.size() != size() * ratio || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::white);
        QPainter painter(&drawn_);
        quarnel::informe::paintHistogram(painter, QRectF(rect()).adjusted(4, 4, -4, -4),
                                         *findings_->uncertainty, findings_->separator);
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}
