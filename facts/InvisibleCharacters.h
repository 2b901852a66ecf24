#pragma once

#include <string>
#include <string_view>

namespace quarnel::facts {

// A character that shows as nothing or as a plain blank, or that changes how
// the text around it is shown: Unicode's format characters (Cf: U+200B zero
// width space, U+202E right-to-left override, U+FEFF, the tag characters …),
// its space separators other than the space itself (Zs: U+00A0 no-break
// space, U+3000 …) and its line and paragraph separators (Zl, Zp: U+2028,
// U+2029). As of Unicode 15.
bool isInvisibleCharacter(char32_t character);

// The command as a page shows it: in the order it is typed, whatever it
// holds. The whole line is shown left to right (right-to-left text in it, an
// Arabic name say, must not carry the numbers after it into its own
// direction), and a bidirectional embedding, override or isolate typed into
// an argument is ended where it starts, so that it turns nothing around. The
// marks added have no glyph: a PDF's text, copied, is the command as it was.
std::string shownInTypedOrder(std::string_view utf8Command);

} // namespace quarnel::facts
