#pragma once

#include <QString>

namespace quarnel {

// Makes the font families that the form asks for ("Arial", "Tahoma",
// "MS Sans Serif") resolve to the closest metric-compatible faces. On Windows
// they are the system's own faces; MS Sans Serif, a bitmap face, gets outline
// substitutes for the sizes it was not drawn for. Elsewhere the regular
// Tahoma and MS Sans Serif faces of Debian's fonts-wine (outside fontconfig's
// folders) are registered, and the families map to Liberation Sans, then
// DejaVu Sans, where a face is missing. Call once, after the application
// object exists and before the form is created.
void installFontSubstitutes();

// The same set-up with the Tahoma and MS Sans Serif faces looked for in the
// given folder; a folder without them leaves only the sans-serif fallbacks.
void installFontSubstitutesFrom(const QString &faceFolder);

} // namespace quarnel
