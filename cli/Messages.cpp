#include "Messages.h"

#include "MessageCatalogue.h"

namespace quarnel::cli {

void openMessageCatalogue() {
    MessageCatalogue::open();
}

std::string translated(const char *english) {
    return std::string(MessageCatalogue::lookUp(english));
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return filled(pattern, std::span(arguments.begin(), arguments.size()));
}

std::string filled(std::string_view pattern, std::span<const std::string_view> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number < arguments.size()) {
            text.append(arguments[number]);
            ++i;
        } else {
            text.push_back(pattern[i]);
        }
    }
    return text;
}

std::string message(const char *english, std::initializer_list<std::string_view> arguments) {
    return filled(translated(english), arguments);
}

} // namespace quarnel::cli
