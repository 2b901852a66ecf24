#pragma once

#include <QDateTime>

namespace quarnel::page {

// When the page is made: now, or, when SOURCE_DATE_EPOCH holds a count of
// seconds (the reproducible-builds convention), that moment in UTC, so that a
// page can be made again byte for byte and tests can compare layouts whose
// time would otherwise differ in its digits' widths.
QDateTime reportTime();

} // namespace quarnel::page
