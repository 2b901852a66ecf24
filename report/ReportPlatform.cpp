#include "ReportPlatform.h"

#include "QtPlatformRequest.h"

namespace quarnel::report {

void chooseWindowlessPlatform() {
#ifdef Q_OS_WIN
    // Options of the windows platform ("windows:fontengine=freetype") stay.
    if (requestedQtPlatform().name != "windows")
        requestQtPlatform({"windows", {}});
#else
    requestQtPlatform({"offscreen", {}});
#endif
}

} // namespace quarnel::report
