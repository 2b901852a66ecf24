/*
 * Splits the platform variable at its first colon into a name and comma-separated options, and
 * joins the two again, so that a caller can read the request, change it and write it back.
 */
#include "desktop/QtPlatformRequest.h"

#include <QtGlobal>

#include <algorithm>

namespace quarnel {

namespace {

constexpr const char *variable = "QT_QPA_PLATFORM";

} // namespace

bool QtPlatformRequest::hasOption(QByteArrayView key) const {
    return std::any_of(options.begin(), options.end(), [key](const QByteArray &option) {
        // The '=' is part of the comparison so that "font" does not match "fontengine=native".
        return option == key || option.startsWith(key.toByteArray() + '=');
    });
}

QtPlatformRequest requestedQtPlatform() {
    const QByteArray value = qgetenv(variable);
    const qsizetype colon = value.indexOf(':');
    if (colon < 0)
        return {value, {}};
    QList<QByteArray> options = value.mid(colon + 1).split(',');
    // Splitting "windows:" or "windows:a,,b" yields empty pieces, which would be written back as
    // stray separators.
    options.removeAll(QByteArray());
    return {value.left(colon), options};
}

void requestQtPlatform(const QtPlatformRequest &request) {
    QByteArray value = request.name;
    if (!request.options.isEmpty())
        value += ':' + request.options.join(',');
    qputenv(variable, value);
}

} // namespace quarnel
