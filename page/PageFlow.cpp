/*
 * Places text downwards from the top margin, with y_ as the one cursor the calls share. paintPages
 * runs the caller's layout on two flows: one without a NewPage callback, which only counts pages,
 * then one that draws with that count in the feet. Text methods measure first, paint only when
 * drawing(), and move y_ in both passes, so that pages break at the same places. Breaks go through
 * breakPage, which closes the old page before the cursor returns to the top.
 */
#include "page/PageFlow.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace quarnel::page {

// The first page is taken as already open: neither newPage nor pageStart is called for it. newPage
// is kept as a pointer and must outlive the flow.
PageFlow::PageFlow(QPainter &painter, QSizeF page, const NewPage *newPage, int pageCount,
                   PageIdentity identity, PageStart pageStart)
    : painter_(painter)
    , page_(page)
    , newPage_(newPage)
    , pageCount_(pageCount)
    , identity_(std::move(identity))
    , pageStart_(std::move(pageStart)) {}

void PageFlow::ensureRoom(double height) {
    // The second test stops a block taller than the page from leaving a blank page behind. On A4
    // (1123 high) a page has 1123 - 64 - 52 = 1007 to fill; a block of 1200 at the top stays there
    // and runs over. At most one page is broken per call.
    if (height > room() && y_ > pageMargins.top + 1)
        breakPage();
}

QFontMetricsF PageFlow::metrics(const QFont &font) const {
    return {font, painter_.device()};
}

void PageFlow::paragraph(const QString &content, const QFont &font, const QColor &color,
                         double indent, double width) {
    QString shown = content;
    // QTextLayout breaks a line at the separator character, not at a plain newline.
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font, painter_.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Keeps the shaped glyphs, since the lines are drawn after the layout has ended.
    layout.setCacheEnabled(true);
    const double lineWidth = width > 0 ? width : this->width() - indent;
    // The whole text is laid out as one tall column first; the second loop then deals its lines
    // out to pages.
    std::vector<QTextLine> lines;
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines.push_back(line);
    }
    layout.endLayout();
    for (const QTextLine &line : lines) {
        ensureRoom(line.height());
        // Set for every line: a new page on the way draws its own heading
        // and rule, in their colours.
        if (drawing()) {
            painter_.setPen(color);
            // draw() adds the line's own place in the column, so that is taken off. A line at 30
            // in the column that opens a page at y_ = 52 is drawn from 22, and 22 + 30 = 52.
            line.draw(&painter_, QPointF(left() + indent, y_ - line.y()));
        }
        y_ += line.height();
    }
}

double PageFlow::heightOf(const QString &content, const QFont &font, double width,
                          int flags) const {
    // Sets the painter's font even while counting, so callers set the font they need again before
    // drawing. The height of 1e4 only leaves the text room to wrap.
    painter_.setFont(font);
    return painter_.boundingRect(QRectF(0, 0, width, 1e4), flags, content).height();
}

double PageFlow::block(const QString &content, const QFont &font, const QColor &color,
                       double indent) {
    const double height = heightOf(content, font, width() - indent, Qt::TextWordWrap);
    ensureRoom(height);
    if (drawing()) {
        // Set after ensureRoom, because a page start may have left another font and pen.
        painter_.setFont(font);
        painter_.setPen(color);
        painter_.drawText(QRectF(left() + indent, y_, width() - indent, height), Qt::TextWordWrap,
                          content);
    }
    y_ += height;
    return height;
}

void PageFlow::columns(std::initializer_list<std::pair<double, QString>> cells, const QFont &font,
                       const QColor &color) {
    const QFontMetricsF fontMetrics = metrics(font);
    ensureRoom(fontMetrics.lineSpacing());
    if (drawing()) {
        painter_.setFont(font);
        painter_.setPen(color);
        // Drawing at a point places the baseline, hence the ascent added to y_. Nothing wraps
        // here: a long text runs into the next column.
        for (const auto &[x, content] : cells)
            painter_.drawText(QPointF(left() + x, y_ + fontMetrics.ascent()), content);
    }
    y_ += fontMetrics.lineSpacing();
}

// Never breaks the page itself: a caller can ask for the height with draw false, make room, then
// call again with draw true. fonts and colors need an entry for each cell.
double PageFlow::row(const std::vector<std::pair<QString, double>> &cells,
                     const std::vector<QFont> &fonts, const std::vector<QColor> &colors, bool draw,
                     int flags) {
    double height = 0;
    // The tallest cell sets the row's height. Each cell keeps 2 free on both sides, so one 100
    // wide wraps its text at 96.
    for (std::size_t i = 0; i < cells.size(); ++i)
        height = std::max(height, heightOf(cells[i].first, fonts[i], cells[i].second - 4, flags));
    if (!draw)
        return height;
    if (drawing()) {
        double x = left();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            painter_.setFont(fonts[i]);
            painter_.setPen(colors[i]);
            painter_.drawText(QRectF(x + 2, y_, cells[i].second - 4, height), flags,
                              cells[i].first);
            x += cells[i].second;
        }
    }
    y_ += height;
    return height;
}

void PageFlow::heading(const QString &title, double keepWith) {
    const QFont font = sans(12, true);
    // Room for the gap, one title line and the start of the block is asked for at once, so that a
    // break comes before the heading and not between it and its text.
    ensureRoom(10 + metrics(font).lineSpacing() + 3 + keepWith);
    skip(10);
    paragraph(title, font, accent);
    skip(3);
}

void PageFlow::ruleLine() {
    if (drawing()) {
        painter_.setPen(QPen(rule, 1));
        painter_.drawLine(QPointF(left(), y_), QPointF(left() + width(), y_));
    }
}

void PageFlow::thinRule(double y) {
    if (drawing()) {
        painter_.setPen(QPen(rule, 0.5));
        painter_.drawLine(QPointF(left(), y), QPointF(left() + width(), y));
    }
}

void PageFlow::fill(const QRectF &area, const QColor &color) {
    if (drawing())
        painter_.fillRect(area, color);
}

// The foot comes first, while the painter is still on the old page and pageNumber_ is still its
// number.
void PageFlow::breakPage() {
    drawFooter();
    if (drawing())
        (*newPage_)();
    ++pageNumber_;
    y_ = pageMargins.top;
    // Set before pageStart_ so that atTop() holds inside it, and again afterwards so that a page
    // with only its continuation line still counts as empty.
    pageTop_ = y_;
    if (pageStart_)
        pageStart_(*this);
    pageTop_ = y_;
}

void PageFlow::drawFooter() {
    if (drawing())
        paintPageFooter(painter_,
                        QRectF(left(), page_.height() - pageMargins.bottom + pageMargins.footerGap,
                               width(), 20),
                        identity_, pageNumber_, pageCount_);
}

void paintPages(QPainter &painter, QSizeF page, const NewPage &newPage,
                const PageIdentity &identity, const std::function<void(PageFlow &)> &layOut,
                const PageFlow::PageStart &pageStart) {
    // layOut must place the same content on both calls, or the total in the feet will not match
    // the pages drawn. finish() adds the last page's foot, which no page break would draw.
    PageFlow counting(painter, page, nullptr, 0, identity, pageStart);
    layOut(counting);
    counting.finish();
    PageFlow drawing(painter, page, &newPage, counting.pages(), identity, pageStart);
    layOut(drawing);
    drawing.finish();
}

} // namespace quarnel::page
