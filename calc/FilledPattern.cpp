/*
 * Fills the numbered places of a pattern in one pass from left to right. Inserted parts are not
 * scanned again, so a "%1" inside a part stays as it is.
 */
#include "calc/FilledPattern.h"

namespace quarnel {

std::string filledPattern(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    return filledPattern(pattern, std::span(parts.begin(), parts.size()));
}

std::string filledPattern(std::string_view pattern, std::span<const std::string_view> parts) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With two parts, "%3" gives 2, which is out of range, and is copied unchanged.
        const auto number = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number < parts.size()) {
            text.append(parts[number]);
            ++i;
        } else {
            text.push_back(pattern[i]);
        }
    }
    return text;
}

} // namespace quarnel
