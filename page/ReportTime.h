#pragma once

#include <QDateTime>
#include <QString>

namespace quarnel::page {

// When the page is made: now, or, when SOURCE_DATE_EPOCH holds a count of
// seconds (the reproducible-builds convention), that moment in UTC, so that a
// page can be made again byte for byte and tests can compare layouts whose
// time would otherwise differ in its digits' widths.
QDateTime reportTime();

// That time as the page states it: "01/01/2027 a las 01:50:42 (UTC+00:00)".
QString reportTimeText();

} // namespace quarnel::page
