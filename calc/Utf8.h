#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quarnel {

struct Utf8Character {
    char32_t codePoint;
    std::size_t size; // in bytes, 1 to 4
};

// The character a UTF-8 text starts with, decoded strictly: no overlong forms,
// no surrogates, nothing above U+10FFFF. Nothing when the text is empty or
// does not start with a whole valid character (a Latin-1 "ñ", the byte 0xF1,
// is the start of a four-byte form without its continuation bytes).
std::optional<Utf8Character> firstUtf8Character(std::string_view text);

} // namespace quarnel
