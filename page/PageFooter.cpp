/*
 * Draws the line at the foot of a page. The page number is measured first, and the case and
 * program share what remains to its left. When they don't fit, the case text is shortened before
 * the program's name is touched.
 */
#include "page/PageFooter.h"

#include "page/PageStyle.h"
#include "validation/BuildIdentity.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quarnel::page {

QString programIdentity() {
    const validation::BuildIdentity build = validation::buildIdentity();
    return text(build.program) + QStringLiteral(" · revisión ") + text(build.revision);
}

void paintPageFooter(QPainter &painter, QRectF area, const PageIdentity &identity, int number,
                     int count) {
    const QFont font = sans(8.5);
    // Saved and restored so that the caller's font and pen survive the foot.
    painter.save();
    painter.setFont(font);
    painter.setPen(quiet);
    const QString pageText = QStringLiteral("Página %1 de %2").arg(number).arg(count);
    painter.drawText(area, Qt::AlignRight | Qt::AlignTop, pageText);
    const QFontMetricsF metrics(font, painter.device());
    // The 16 keeps the two texts apart: in an area 674 wide with a page text of 80, the left part
    // gets 578.
    const double room = area.width() - metrics.horizontalAdvance(pageText) - 16;
    QString left = identity.program;
    if (!identity.caseText.isEmpty())
        left = identity.caseText + QStringLiteral(" · ") + left;
    // The case text may be of any length: the program's part stays whole
    // when it can.
    if (metrics.horizontalAdvance(left) > room && !identity.caseText.isEmpty()) {
        const double caseRoom =
            room - metrics.horizontalAdvance(QStringLiteral(" · ") + identity.program);
        // With 40 or less for the case, the joined text stays as it is and the last elidedText
        // cuts it at its end, program included.
        left = caseRoom > 40 ? metrics.elidedText(identity.caseText, Qt::ElideRight, caseRoom) +
                                   QStringLiteral(" · ") + identity.program
                             : left;
    }
    // Left to right whatever script the case is written in.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop,
                     QChar(0x202D) + metrics.elidedText(left, Qt::ElideRight, room) +
                         QChar(0x202C));
    painter.restore();
}

} // namespace quarnel::page
