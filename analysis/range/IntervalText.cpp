#include "analysis/range/IntervalText.h"

namespace quarnel::analysis {

std::optional<IntervalText> splitInterval(std::string_view text) {
    constexpr std::string_view mark = "..";
    const auto at = text.find(mark);
    if (at == std::string_view::npos) {
        return IntervalText{text, text, false};
    }
    // Searching again from the second dot also finds an overlapping "...".
    if (text.find(mark, at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return IntervalText{text.substr(0, at), text.substr(at + mark.size()), true};
}

} // namespace quarnel::analysis
