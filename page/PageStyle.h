#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

namespace quarnel::page {

// What every page kind (the speed report, the validation statement) draws
// with alike: its margins, its ink, the grey of its notes, the dial's navy
// for headings, the rules' colour, its two fonts. Each page keeps its further
// colours to itself.

// In pixels at 96 per inch (A4 is 794 x 1123).
struct PageMargins {
    double side = 60;      // about 16 mm
    double top = 52;       // about 14 mm
    double bottom = 64;    // room for the page's foot below the text
    double footerGap = 24; // from the bottom margin to the foot's line
};
inline constexpr PageMargins pageMargins;

inline constexpr QColor ink(0x20, 0x20, 0x20);
inline constexpr QColor quiet(0x55, 0x55, 0x55); // notes, labels, the foot
inline constexpr QColor accent(0, 45, 150);      // the dial's own navy
inline constexpr QColor rule(190, 200, 215);
inline constexpr QColor paleFill(227, 239, 255); // the dial's ice blue: table heads, bars' ground

// A UTF-8 text of the plain C++ side, for the painter.
QString text(std::string_view utf8);

// The page's sans-serif face (PageFaces.h), which the report carries itself.
QFont sans(double points, bool bold = false);

// The command line's font: the page's monospaced face.
QFont mono(double points);

} // namespace quarnel::page
