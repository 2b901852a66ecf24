#pragma once

#include <optional>
#include <string_view>

namespace quarnel::analysis {

// An input of range mode as typed: one number text, or two joined by "..".
struct IntervalText {
    std::string_view low;
    std::string_view high; // the same text as low for a single number
    bool isInterval = false;
};

// Splits "LOW..HIGH" at its "..", or gives the whole text as a single number
// when it holds no "..". No number text holds "..", whatever the separator, so
// one ".." can only be the interval mark; a text with more than one, counting
// overlapping ones ("1...5" could be 1 to .5 or 1. to 5), gives nothing. The
// parts are not checked to be numbers.
std::optional<IntervalText> splitInterval(std::string_view text);

} // namespace quarnel::analysis
