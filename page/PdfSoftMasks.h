#pragma once

#include <QByteArray>

namespace quarnel::page {

// Qt 6.4's PDF engine draws the transparency of a gradient (the dial's glass
// highlight) as a soft mask whose group paints the gradient's alpha values as
// grey levels (a DeviceGray shading, painted opaquely), but declares it an
// /Alpha mask: readers then take the group's coverage, which is opaque
// everywhere, and the highlight hides the needle in solid white. Declared
// /Luminosity, the grey levels are the alpha they stand for.
//
// Only masks of exactly that make are changed: an /Alpha mask whose group
// paints anything else (its own transparency, an image, colours) is a correct
// one and stays, as does every mask a later Qt may declare /Luminosity itself.
// The dictionaries keep their length, so the file's cross-reference offsets
// stay right.
QByteArray withLuminositySoftMasks(QByteArray pdf);

} // namespace quarnel::page
