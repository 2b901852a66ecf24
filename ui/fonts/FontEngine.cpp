#include "FontEngine.h"

#include <QByteArray>
#include <QtGlobal>

namespace quarnel {

void chooseFontEngine() {
#ifdef Q_OS_WIN
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        platform = "windows";
    // Only the Windows platform has the option, and one given is kept.
    if (platform != "windows" && !platform.startsWith("windows:"))
        return;
    if (platform.contains("fontengine="))
        return;
    platform += platform.contains(':') ? ",fontengine=freetype" : ":fontengine=freetype";
    qputenv("QT_QPA_PLATFORM", platform);
#endif
}

} // namespace quarnel
