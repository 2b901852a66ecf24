#pragma once

#include "informe/UncertaintyAdapter.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

// The histogram of the Monte Carlo's speeds with its intervals, the estimate
// and the limit, drawn by the report page's own code.
class HistogramView : public QWidget {
    Q_OBJECT
public:
    explicit HistogramView(QWidget *parent = nullptr);

    void setFindings(std::shared_ptr<const quarnel::informe::Findings> findings);
    bool showsHistogram() const { return findings_ && findings_->uncertainty.has_value(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const quarnel::informe::Findings> findings_;
    // The drawing goes over every trial's speed (millions): made once for a
    // size and findings, and shown from here on every later frame.
    QPixmap drawn_;
};
