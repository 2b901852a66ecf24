/*
 * Gives the page its date: reportTime picks the moment, from the environment or the clock, and
 * reportTimeText prints it with its offset from UTC.
 */
#include "page/ReportTime.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>

namespace quarnel::page {

QDateTime reportTime() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool number = false;
    const qlonglong seconds = epoch.toLongLong(&number);
    // Only digits: a sign or blanks are no time of this convention.
    const bool digits = !epoch.isEmpty() && std::all_of(epoch.begin(), epoch.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    // Both tests are needed: digits alone would let through a count too large for 64 bits, which
    // number refuses.
    if (number && digits)
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return QDateTime::currentDateTime();
}

QString reportTimeText() {
    const QDateTime now = reportTime();
    // An offset of -12600 s gives -210 minutes, written UTC-03:30. The sign is written apart
    // because an offset of -00:30 has zero hours to carry it.
    const int minutes = now.offsetFromUtc() / 60;
    const QString offset = QStringLiteral("UTC%1%2:%3")
                               .arg(QChar(minutes < 0 ? u'-' : u'+'))
                               .arg(std::abs(minutes) / 60, 2, 10, QChar(u'0'))
                               .arg(std::abs(minutes) % 60, 2, 10, QChar(u'0'));
    return now.toString(QStringLiteral("dd/MM/yyyy 'a las' HH:mm:ss")) + QStringLiteral(" (") +
           offset + u')';
}

} // namespace quarnel::page
