#include "ui/messages/MessageBoxText.h"

#include <QList>

namespace quarnel {
namespace {

constexpr QChar zeroWidthSpace(0x200B);

// Moves a cut off the middle of a surrogate pair.
qsizetype headEnd(const QString &text, qsizetype end) {
    return end > 0 && text.at(end - 1).isHighSurrogate() ? end - 1 : end;
}

qsizetype tailStart(const QString &text, qsizetype start) {
    return start < text.size() && text.at(start).isLowSurrogate() ? start + 1 : start;
}

QString elideMiddle(const QString &text) {
    if (text.size() <= maxShownCharacters)
        return text;
    const qsizetype head = headEnd(text, elidedEndCharacters);
    const qsizetype tail = tailStart(text, text.size() - elidedEndCharacters);
    return text.left(head) + QStringLiteral(" \u2026 ") + text.mid(tail);
}

bool isLineBreak(QChar c) {
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString elideMiddleLines(const QString &text) {
    QList<qsizetype> breaks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i)))
            breaks.append(i);
    }
    if (breaks.size() < maxShownLines)
        return text;
    // Up to and including the break that ends line elidedEndLines; from the
    // break before the last elidedEndLines lines on.
    const qsizetype headEnd = breaks.at(elidedEndLines - 1) + 1;
    const qsizetype tailStart = breaks.at(breaks.size() - elidedEndLines);
    return text.left(headEnd) + u'\u2026' + text.mid(tailStart);
}

QString breakLongRuns(const QString &text) {
    QString broken;
    broken.reserve(text.size() + text.size() / maxUnbrokenRun);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        broken.append(c);
        if (c.isSpace() || c == zeroWidthSpace) {
            run = 0;
            continue;
        }
        // A surrogate pair is one character: no break between its halves.
        if (c.isHighSurrogate())
            continue;
        if (++run == maxUnbrokenRun && i + 1 < text.size() && !text.at(i + 1).isSpace()) {
            broken.append(zeroWidthSpace);
            run = 0;
        }
    }
    return broken;
}

} // namespace

QString withFinalFullStop(const QString &message) {
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

QString linesFromCarriageReturns(const QString &text) {
    QString lines = text;
    if (lines.endsWith(u'\r'))
        lines.chop(1);
    lines.replace(u'\r', u'\n');
    return lines;
}

QString fitForMessageBox(const QString &message) {
    return breakLongRuns(elideMiddleLines(elideMiddle(message)));
}

} // namespace quarnel
