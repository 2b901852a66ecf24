#pragma once

namespace quarnel {

// Chooses the engine that turns the window's faces into pixels; call before
// the application object exists.
//
// On Windows that is Qt's FreeType engine (the platform option
// fontengine=freetype, added to QT_QPA_PLATFORM unless it names an engine
// already): it draws the same font files that GDI would, but with the same
// rasterizer and the same bitmap-strike choice as on Linux, so the window is
// drawn alike on both systems. Through GDI, Qt asks for a bitmap face's cell
// height as its character height and gets the next larger strike, and wine's
// GDI drops glyphs at their edge and draws small bold text in the regular
// weight. Elsewhere nothing is done.
void chooseFontEngine();

} // namespace quarnel
