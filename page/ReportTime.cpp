#include "page/ReportTime.h"

#include <QByteArray>

#include <algorithm>

namespace quarnel::page {

QDateTime reportTime() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool number = false;
    const qlonglong seconds = epoch.toLongLong(&number);
    // Only digits: a sign or blanks are no time of this convention.
    const bool digits = !epoch.isEmpty() && std::all_of(epoch.begin(), epoch.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (number && digits)
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return QDateTime::currentDateTime();
}

} // namespace quarnel::page
