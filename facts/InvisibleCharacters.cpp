#include "facts/InvisibleCharacters.h"

#include "calc/Utf8.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace quarnel::facts {
namespace {

using Range = std::pair<char32_t, char32_t>; // first and last

// Unicode 15's Cf, Zs (but U+0020), Zl and Zp, in order.
constexpr std::array<Range, 24> invisibleRanges = {{
    {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x1680, 0x1680},   {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}};

// The character that ends what this one starts: PDF (U+202C) after an
// embedding or override (U+202A, U+202B, U+202D, U+202E), PDI (U+2069) after
// an isolate (U+2066 to U+2068); nothing for any other.
char32_t closing(char32_t character) {
    if ((character >= 0x202A && character <= 0x202B) ||
        (character >= 0x202D && character <= 0x202E))
        return 0x202C;
    if (character >= 0x2066 && character <= 0x2068)
        return 0x2069;
    return 0;
}

void appendUtf8(std::string &text, char32_t c) {
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

} // namespace

bool isInvisibleCharacter(char32_t character) {
    const auto after =
        std::upper_bound(invisibleRanges.begin(), invisibleRanges.end(), character,
                         [](char32_t c, const Range &range) { return c < range.first; });
    return after != invisibleRanges.begin() && character <= std::prev(after)->second;
}

std::string shownInTypedOrder(std::string_view utf8Command) {
    std::string shown;
    appendUtf8(shown, 0x202D); // left-to-right override
    for (std::size_t at = 0; at < utf8Command.size();) {
        const auto character = firstUtf8Character(utf8Command.substr(at));
        const std::size_t size = character ? character->size : 1;
        shown.append(utf8Command.substr(at, size));
        if (character && closing(character->codePoint) != 0)
            appendUtf8(shown, closing(character->codePoint));
        at += size;
    }
    appendUtf8(shown, 0x202C);
    return shown;
}

} // namespace quarnel::facts
