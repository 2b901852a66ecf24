#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quarnel {

// The parts one after another. Building messages by appending to one string
// also keeps clear of GCC 12's false -Wrestrict report on chains of
// "literal" + std::string at -O3.
inline std::string joinedText(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

} // namespace quarnel
