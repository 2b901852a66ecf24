#pragma once

#include "dial/DialSettings.h"
#include "informe/PageSource.h"

#include <QPicture>
#include <QWidget>

#include <memory>

// The report page of the case as the report's own code draws it, recorded
// once and shown page below page at the width of the view.
class PagePreview : public QWidget {
    Q_OBJECT
public:
    explicit PagePreview(QWidget *parent = nullptr);

    void setLook(const DialLook &look) { look_ = look; }
    // Nothing: an empty view (the page of inputs that are not yet a case).
    void setSource(std::shared_ptr<const quarnel::informe::PageSource> source);
    int pages() const { return pages_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {400, heightForWidth(400)}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DialLook look_;
    std::shared_ptr<const quarnel::informe::PageSource> source_;
    QPicture picture_;
    int pages_ = 0;
};
