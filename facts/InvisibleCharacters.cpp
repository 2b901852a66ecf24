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

// UTF-8 of the bidirectional controls the shown command is wrapped in.
constexpr std::string_view leftToRightOverride = "\u202D";
constexpr std::string_view popDirectionalFormatting = "\u202C";
constexpr std::string_view popDirectionalIsolate = "\u2069";

// The character that ends what this one starts: PDF (U+202C) after an
// embedding or override (U+202A, U+202B, U+202D, U+202E), PDI (U+2069) after
// an isolate (U+2066 to U+2068); nothing for any other.
std::string_view closing(char32_t character) {
    if ((character >= 0x202A && character <= 0x202B) ||
        (character >= 0x202D && character <= 0x202E))
        return popDirectionalFormatting;
    if (character >= 0x2066 && character <= 0x2068)
        return popDirectionalIsolate;
    return {};
}

} // namespace

bool isInvisibleCharacter(char32_t character) {
    const auto after =
        std::upper_bound(invisibleRanges.begin(), invisibleRanges.end(), character,
                         [](char32_t c, const Range &range) { return c < range.first; });
    return after != invisibleRanges.begin() && character <= std::prev(after)->second;
}

std::string shownInTypedOrder(std::string_view utf8Command) {
    std::string shown(leftToRightOverride);
    for (std::size_t at = 0; at < utf8Command.size();) {
        const auto character = firstUtf8Character(utf8Command.substr(at));
        const std::size_t size = character ? character->size : 1;
        shown.append(utf8Command.substr(at, size));
        if (character)
            shown.append(closing(character->codePoint));
        at += size;
    }
    shown.append(popDirectionalFormatting);
    return shown;
}

} // namespace quarnel::facts
