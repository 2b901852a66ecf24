#include "ReportPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace quarnel::report {

void chooseWindowlessPlatform() {
#ifdef Q_OS_WIN
    // Options of the windows platform ("windows:fontengine=freetype") stay.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("windows"))
        qputenv("QT_QPA_PLATFORM", "windows");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

} // namespace quarnel::report
