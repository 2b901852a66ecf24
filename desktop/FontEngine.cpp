#include "desktop/FontEngine.h"

#include "desktop/QtPlatformRequest.h"

namespace quarnel {

void chooseFontEngine() {
#ifdef Q_OS_WIN
    QtPlatformRequest platform = requestedQtPlatform();
    if (platform.name.isEmpty())
        platform.name = "windows";
    // Only the Windows platform has the option, and one given is kept.
    if (platform.name != "windows" || platform.hasOption("fontengine"))
        return;
    platform.options.append("fontengine=freetype");
    requestQtPlatform(platform);
#endif
}

} // namespace quarnel
