#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace quarnel {

// The Qt platform asked for in the environment variable QT_QPA_PLATFORM:
// "windows:fontengine=freetype,darkmode=1" is the platform "windows" with the
// options "fontengine=freetype" and "darkmode=1". The one place that reads and
// writes that variable; set it before the application object exists.
struct QtPlatformRequest {
    QByteArray name; // empty when none is asked for: Qt's default platform
    QList<QByteArray> options;

    // Whether an option of that key ("fontengine") is given, with any value.
    bool hasOption(QByteArrayView key) const;
};

QtPlatformRequest requestedQtPlatform();
void requestQtPlatform(const QtPlatformRequest &request);

} // namespace quarnel
