#include "HistogramView.h"

#include "PageAdapter.h"

#include <QPainter>

HistogramView::HistogramView(QWidget *parent)
    : QWidget(parent) {
    setVisible(false);
}

void HistogramView::setFindings(std::shared_ptr<const quarnel::informe::Findings> findings) {
    findings_ = std::move(findings);
    setVisible(showsHistogram());
    update();
}

void HistogramView::paintEvent(QPaintEvent *) {
    if (!showsHistogram()) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    quarnel::informe::paintHistogram(painter, QRectF(rect()).adjusted(4, 4, -4, -4),
                                     *findings_->uncertainty);
}
