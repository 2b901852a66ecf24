#include "calc/Notice.h"

#include "calc/FilledPattern.h"

namespace quarnel {

Notice notice(const char *pattern, std::initializer_list<std::string_view> parts) {
    Notice made{pattern, {}};
    made.parts.reserve(parts.size());
    for (const std::string_view part : parts) {
        made.parts.emplace_back(part);
    }
    return made;
}

std::string englishText(const Notice &notice) {
    const std::vector<std::string_view> parts(notice.parts.begin(), notice.parts.end());
    return filledPattern(notice.pattern, parts);
}

} // namespace quarnel
