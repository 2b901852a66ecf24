/*
 * Builds notices and renders them in English: each part is flattened to a string, then the strings
 * fill the pattern. A term's catalogue key is already its English text, so it passes through
 * unchanged.
 */
#include "calc/Notice.h"

#include "calc/FilledPattern.h"

namespace quarnel {

NoticePart &NoticePart::append(const NoticePart &more) {
    pieces.insert(pieces.end(), more.pieces.begin(), more.pieces.end());
    return *this;
}

Notice notice(const char *pattern, std::initializer_list<NoticePart> parts) {
    return {pattern, std::vector<NoticePart>(parts)};
}

std::string englishText(const NoticePart &part) {
    return partText(part, [](const std::string &english) { return english; });
}

std::string englishText(const Notice &notice) {
    std::vector<std::string> texts;
    texts.reserve(notice.parts.size());
    for (const NoticePart &part : notice.parts) {
        texts.push_back(englishText(part));
    }
    // These views point into texts, which must stay unchanged until the pattern is filled.
    const std::vector<std::string_view> parts(texts.begin(), texts.end());
    return filledPattern(notice.pattern, parts);
}

} // namespace quarnel
