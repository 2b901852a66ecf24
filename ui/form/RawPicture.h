#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace quarnel {

// The pictures built into the program (title strip, window icon) are stored
// as raw 8-bit RGBA pixels, row by row, beside the PNGs they are made from.
// Decoding a PNG would make Qt's image reader load every image-format plugin
// there is (GIF, ICO, JPEG, and SVG with the Qt SVG library): about 1 MiB and
// 5 % of the start-up, for a few hundred pixels.
//
// Gives a null image when the file is missing or does not hold exactly
// size.width() × size.height() pixels.
QImage rawPicture(const QString &path, QSize size);

} // namespace quarnel
