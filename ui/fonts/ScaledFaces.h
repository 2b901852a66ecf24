#pragma once

#include <QFont>

namespace quarnel {

// The font of a control at a height in pixels of the form, for a screen of the
// given device pixel ratio, at the width the form was designed with.
//
// A bitmap face (the stand-in for MS Sans Serif) has glyphs only at the sizes
// it was drawn for, and Qt draws them only at the size the font asks for in
// logical pixels: under a ratio other than 1 the glyphs keep their 100 % size
// while the advances between them scale, so the letters come out tiny and
// spread apart. On Windows Qt cannot reach the strike for the size asked for
// at any ratio (ScaledFaces.cpp). A bitmap face also cannot be emboldened.
// All these take an outline face: the family's substitutes (FontSubstitutes.h),
// which have the same metrics, so the text scales with the window like every
// other control.
QFont fontForScale(QFont font, int pixelHeight, qreal devicePixelRatio);

} // namespace quarnel
