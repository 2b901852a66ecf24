#pragma once

#include "page/PageFooter.h"
#include "page/PageStyle.h"
#include "page/ReportFile.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QPainter;

namespace quarnel::page {

// Writes down the pages of every page kind, one block below the other within
// the pages' margins (PageStyle.h), starting a new page where the next block
// would cross the bottom margin; every page ends with its foot (PageFooter.h).
// Laid out twice: once to count the pages (nothing drawn, no new page
// started), then to draw them numbered "Página n de N".
class PageFlow {
public:
    // Drawn on each new page before anything else (a continuation line).
    using PageStart = std::function<void(PageFlow &)>;

    // newPage: nullptr to count; pageCount: the pages counted, for the feet.
    PageFlow(QPainter &painter, QSizeF page, const NewPage *newPage, int pageCount,
             PageIdentity identity, PageStart pageStart = {});

    bool drawing() const { return newPage_ != nullptr; }
    QPainter &painter() { return painter_; }
    double y() const { return y_; }
    double left() const { return pageMargins.side; }
    double width() const { return page_.width() - 2 * pageMargins.side; }
    int pages() const { return pageNumber_; }
    void skip(double height) { y_ += height; }
    // Nothing written yet below the start of this page (its continuation line).
    bool atTop() const { return y_ <= pageTop_ + 0.5; }
    double room() const { return page_.height() - pageMargins.bottom - y_; }

    // Starts a new page unless the height fits below (or the page is still
    // empty: a block taller than a page goes where it is).
    void ensureRoom(double height);

    QFontMetricsF metrics(const QFont &font) const;

    // A paragraph wrapped at word boundaries (or anywhere in a word longer
    // than the line) within the given indent and width (0: to the right
    // margin), line by line across pages; line breaks in the text are kept.
    void paragraph(const QString &content, const QFont &font, const QColor &color = ink,
                   double indent = 0, double width = 0);

    // A paragraph kept whole on one page; gives its height.
    double block(const QString &content, const QFont &font, const QColor &color = ink,
                 double indent = 0);

    // Texts side by side on one line, at the given offsets from the left.
    void columns(std::initializer_list<std::pair<double, QString>> cells, const QFont &font,
                 const QColor &color = ink);

    // Cells side by side from the left margin, each wrapped in its width;
    // drawn (and the flow moved below them) only with draw. Gives the row's
    // height.
    double row(const std::vector<std::pair<QString, double>> &cells,
               const std::vector<QFont> &fonts, const std::vector<QColor> &colors, bool draw,
               int flags = Qt::TextWordWrap);

    // A heading, kept on the page with the given height of its block.
    void heading(const QString &title, double keepWith = 40);

    // A rule across the page at the flow's place (or at y), and an area
    // filled.
    void ruleLine();
    void thinRule(double y);
    void fill(const QRectF &area, const QColor &color);

    // Numbers the last page.
    void finish() { drawFooter(); }

private:
    void breakPage();
    void drawFooter();
    double heightOf(const QString &content, const QFont &font, double width, int flags) const;

    QPainter &painter_;
    QSizeF page_;
    const NewPage *newPage_;
    int pageCount_;
    PageIdentity identity_;
    PageStart pageStart_;
    int pageNumber_ = 1;
    double pageTop_ = pageMargins.top;
    double y_ = pageMargins.top;
};

// Lays the pages out with the layout function, once to count them and once
// to draw them.
void paintPages(QPainter &painter, QSizeF page, const NewPage &newPage,
                const PageIdentity &identity, const std::function<void(PageFlow &)> &layOut,
                const PageFlow::PageStart &pageStart = {});

} // namespace quarnel::page
