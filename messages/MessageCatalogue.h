#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quarnel::messages {

// Where the translations of the program's messages come from on each system:
// the C library's gettext and the installed quarnel-calc.mo on Linux; on
// Windows, which has no gettext, the same catalogue compiled into the program
// and chosen by the user's interface language.
struct MessageCatalogue {
    // Finds the catalogue for the user's language: on Linux the locale's
    // LC_MESSAGES (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), looked up in
    // share/locale beside the program's folder, so that the build folder, an
    // unpacked package and an installation all find their own; on Windows the
    // user's default interface language.
    static void open(const std::optional<std::filesystem::path> &programPath);

    // The translation of the English message, or the message itself.
    static std::string_view lookUp(const char *english);
};

} // namespace quarnel::messages
