#include "report/ReportPlatform.h"

#include "desktop/FontEngine.h"
#include "desktop/QtPlatformRequest.h"

namespace quarnel::report {

void chooseWindowlessPlatform() {
#ifdef Q_OS_WIN
    // Options of the windows platform ("windows:fontengine=freetype") stay.
    if (requestedQtPlatform().name != "windows")
        requestQtPlatform({"windows", {}});
    // The page's faces through FreeType, as on Linux: the same unhinted
    // widths, so the same layout. Unhinted faces would otherwise go to
    // DirectWrite, which under wine gives Qt no font tables to embed (the
    // text then becomes outlines).
    chooseFontEngine();
#else
    requestQtPlatform({"offscreen", {}});
#endif
}

} // namespace quarnel::report
