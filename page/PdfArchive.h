#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace quarnel::page {

// The document's properties, as the PDF's information and its XMP metadata
// both state them; an empty text is left out.
struct DocumentProperties {
    QString title;
    QString author;
    QString subject;
    QString creator; // the program that made the content
};

// Makes a PDF that Qt 6.4 wrote (PDF 1.6, with its transparency) an archival
// one, PDF/A-2b (ISO 19005-2, level B): PDF/A-2 keeps the page's
// transparency, which PDF/A-1 forbids and Qt's own PDF/A-1b mode removes by
// drawing every translucent colour opaque. Adds the XMP metadata that names
// the conformance and repeats the properties, the sRGB output intent with its
// ICC profile (the one Qt itself embeds), the file identifier, and the
// blending colour space of each luminosity soft mask's group, and each subset
// face's tagged name in its font dictionaries as in its descriptor; the document
// information is written again from the properties. Nothing when the bytes are
// not a PDF as Qt writes it or Qt's colour profile is missing.
std::optional<QByteArray> asPdfA2b(const QByteArray &pdf, const DocumentProperties &properties,
                                   const QDateTime &created);

} // namespace quarnel::page
