#include "ShellQuote.h"

#include "Utf8.h"

#include <algorithm>

namespace quarnel::report {
namespace {

bool standsAsItIs(std::string_view text, std::string_view harmlessMarks) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
               (byte >= 'A' && byte <= 'Z') || harmlessMarks.find(c) != std::string_view::npos;
    });
}

// The length of the run at the start of the text that is UTF-8 throughout,
// or, when the text does not start with UTF-8, of the run that is not.
std::size_t sameKindRun(std::string_view text) {
    const bool utf8 = firstUtf8Character(text).has_value();
    std::size_t end = 0;
    while (end < text.size()) {
        const auto character = firstUtf8Character(text.substr(end));
        if (character.has_value() != utf8)
            break;
        end += character ? character->size : 1;
    }
    return end;
}

bool isUtf8(std::string_view text) {
    return sameKindRun(text) == text.size() && firstUtf8Character(text).has_value();
}

std::string singleQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Bytes that are not UTF-8 (a name from a Latin-1 folder) as printf's octal
// escapes, which sh turns back into those bytes: the page's text stays text.
std::string printedBytes(std::string_view bytes) {
    std::string text = "\"$(printf '";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text +=
            {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)), char('0' + (byte & 7))};
    }
    return text + "')\"";
}

std::string posixQuoted(std::string_view argument) {
    if (standsAsItIs(argument, "._-+,:/=@%") && isUtf8(argument))
        return std::string(argument);
    if (argument.empty())
        return "''";
    std::string text;
    for (std::size_t at = 0; at < argument.size();) {
        const std::string_view run = argument.substr(at, sameKindRun(argument.substr(at)));
        text += isUtf8(run) ? singleQuoted(run) : printedBytes(run);
        at += run.size();
    }
    return text;
}

constexpr std::string_view cmdHarmlessMarks = "._-+:/\\@";

// On Windows an argument is UTF-16 made UTF-8: it is UTF-8 throughout.
std::string cmdQuoted(std::string_view argument) {
    if (standsAsItIs(argument, cmdHarmlessMarks))
        return std::string(argument);
    std::string text = "\"";
    std::size_t backslashes = 0;
    // Backslashes are literal except in a run before a quote, where each one
    // is written twice.
    const auto closeQuote = [&] {
        text.append(2 * backslashes, '\\');
        backslashes = 0;
        text += '"';
    };
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
        } else if (c == '%') {
            closeQuote();
            text += "%\"";
        } else if (c == '"') {
            closeQuote();
            text += "\\^\"\"";
        } else {
            text.append(backslashes, '\\');
            backslashes = 0;
            text += c;
        }
    }
    closeQuote();
    return text;
}

} // namespace

CommandShell hostShell() {
#ifdef _WIN32
    return CommandShell::cmd;
#else
    return CommandShell::posix;
#endif
}

std::string shellQuoted(std::string_view argument, CommandShell shell) {
    return shell == CommandShell::cmd ? cmdQuoted(argument) : posixQuoted(argument);
}

std::string shellQuotedProgram(std::string_view path, CommandShell shell) {
    if (shell != CommandShell::cmd || standsAsItIs(path, cmdHarmlessMarks))
        return shellQuoted(path, shell);
    std::string text = "\"";
    return text.append(path).append("\"");
}

} // namespace quarnel::report
