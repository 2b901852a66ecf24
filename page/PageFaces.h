#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace quarnel::page {

// The report's own faces (res/fonts/README.md), under family names that no
// installed font has, so that every machine lays the page out alike.
inline constexpr auto pageSansFamily = "Quarnel Page Sans"; // Arimo, regular and bold
inline constexpr auto pageMonoFamily = "Quarnel Page Mono"; // Cousine

// Registers the faces with Qt, from the program's resources. Call once, after
// the application object exists; false when a face could not be loaded.
bool registerPageFaces();

// The font as given, drawn in the page's face of the family and never in
// another: a character the face lacks is not looked for in the system's fonts.
QFont inPageFace(QFont font, const char *family);

// A text as the page draws it in the font's face: each character the face
// lacks becomes U+25A1 WHITE SQUARE "□" (drawn by the face itself, the same
// on every machine), listed in missing as "U+XXXX". Controls and format
// characters, which are not drawn, stay.
struct PageText {
    std::string utf8;
    std::vector<std::string> missing;
};
PageText drawableText(std::string_view utf8, const QFont &font);

} // namespace quarnel::page
