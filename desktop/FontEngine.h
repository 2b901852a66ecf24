#pragma once

namespace quarnel {

// Chooses the engine that turns the window's faces into pixels; call before
// the application object exists.
//
// On Windows that is Qt's FreeType engine (the platform option
// fontengine=freetype, added to QT_QPA_PLATFORM unless it names an engine
// already, so "windows:fontengine=native" still gives GDI): it draws the font
// files that GDI would use with the rasterizer that draws them on Linux, so
// the window looks alike on both systems. Drawn through GDI, wine loses the
// capital I of 11-pixel Arial and draws 12- and 13-pixel bold Arial in the
// regular weight (tests/windows/gdi-text-probe.cpp). Elsewhere nothing is done.
void chooseFontEngine();

} // namespace quarnel
