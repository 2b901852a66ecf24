#include "messages/Messages.h"

#include "calc/FilledPattern.h"
#include "messages/MessageCatalogue.h"

#include <vector>

namespace quarnel::messages {

void openMessageCatalogue(const std::optional<std::filesystem::path> &programPath) {
    MessageCatalogue::open(programPath);
}

std::string translated(const char *english) {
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
    const std::vector<std::string_view> parts(notice.parts.begin(), notice.parts.end());
    return filled(translated(notice.pattern), parts);
}

} // namespace quarnel::messages
