/*
 * Makes the fonts the pages share, sized in points, and turns UTF-8 text into QString.
 */
#include "page/PageStyle.h"

#include "page/PageFaces.h"

namespace quarnel::page {

QString text(std::string_view utf8) {
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QFont sans(double points, bool bold) {
    QFont font = inPageFace(QFont(), pageSansFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont mono(double points) {
    QFont font = inPageFace(QFont(), pageMonoFamily);
    font.setPointSizeF(points);
    return font;
}

} // namespace quarnel::page
