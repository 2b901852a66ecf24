/*
 * Turns English texts into the user's language and puts arguments into their numbered places.
 * Translation comes first, so a translated pattern may hold the places in another order than the
 * English one.
 */
#include "messages/Messages.h"

#include "calc/FilledPattern.h"
#include "messages/MessageCatalogue.h"

#include <string>
#include <vector>

namespace quarnel::messages {

void openMessageCatalogue(const std::optional<std::filesystem::path> &programPath) {
    MessageCatalogue::open(programPath);
}

std::string translated(const char *english) {
    // Copied, because the catalogue may hand back a view of `english` itself, which can end before
    // the result is used.
    return std::string(MessageCatalogue::lookUp(english));
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return filled(pattern, std::span(arguments.begin(), arguments.size()));
}

std::string filled(std::string_view pattern, std::span<const std::string_view> arguments) {
    return filledPattern(pattern, arguments);
}

std::string message(const char *english, std::initializer_list<std::string_view> arguments) {
    return filled(translated(english), arguments);
}

std::string message(const Notice &notice) {
    std::vector<std::string> texts;
    texts.reserve(notice.parts.size());
    for (const NoticePart &part : notice.parts) {
        texts.push_back(
            partText(part, [](const std::string &english) { return translated(english.c_str()); }));
    }
    // Views are taken only once `texts` is complete: they point into its strings, which must
    // outlive the call to filled.
    const std::vector<std::string_view> parts(texts.begin(), texts.end());
    return filled(translated(notice.pattern), parts);
}

} // namespace quarnel::messages
