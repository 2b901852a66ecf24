#pragma once

namespace quarnel {

// Makes the font families that the form asks for ("Arial", "Tahoma",
// "MS Sans Serif") resolve to the closest metric-compatible faces where they
// are missing: registers the regular Tahoma and MS Sans Serif faces of Debian's
// fonts-wine (outside fontconfig's folders) and otherwise maps the families to
// Liberation Sans, then DejaVu Sans. Call once, after the application object
// exists and before the form is created.
void installFontSubstitutes();

} // namespace quarnel
