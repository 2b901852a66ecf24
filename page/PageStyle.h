#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

namespace quarnel::page {

// What every page of the report draws with alike: its ink, the dial's navy for
// headings, its two fonts. Each page keeps its further colours to itself.

inline constexpr QColor ink(0x20, 0x20, 0x20);
inline constexpr QColor accent(0, 45, 150); // the dial's own navy

// A UTF-8 text of the plain C++ side, for the painter.
QString text(std::string_view utf8);

// The page's sans-serif face (PageFaces.h), which the report carries itself.
QFont sans(double points, bool bold = false);

// The command line's font: the page's monospaced face.
QFont mono(double points);

} // namespace quarnel::page
