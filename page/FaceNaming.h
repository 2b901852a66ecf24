#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quarnel::page {

// A TrueType face (an sfnt file) under another family name: its name table's
// family, full and PostScript names (every platform and language) give way
// to the family given, followed by the face's own style name ("Bold"), in
// Unicode and Macintosh records; its digital signature, no longer valid, is
// left out; the checksums are made again. Everything else, glyphs and
// metrics, stays as it is. Nothing when the bytes are not such a face.
std::optional<QByteArray> withFamilyName(const QByteArray &face, const QString &family);

} // namespace quarnel::page
