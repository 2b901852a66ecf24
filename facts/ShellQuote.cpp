#include "facts/ShellQuote.h"

#include "calc/Utf8.h"
#include "facts/InvisibleCharacters.h"

#include <algorithm>

namespace quarnel::facts {
namespace {

// A character that the command must not hold as it is: one that is not
// UTF-8 (a byte of a Latin-1 name), or one that shows as nothing or as a
// plain blank, or turns the text around it (U+202E, U+00A0, U+200B …).
bool isHidden(std::string_view text) {
    const auto character = firstUtf8Character(text);
    return !character || isInvisibleCharacter(character->codePoint);
}

std::size_t characterSize(std::string_view text) {
    const auto character = firstUtf8Character(text);
    return character ? character->size : 1;
}

bool holdsHidden(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += characterSize(text.substr(at)))
        if (isHidden(text.substr(at)))
            return true;
    return false;
}

bool standsAsItIs(std::string_view text, std::string_view harmlessMarks) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
               (byte >= 'A' && byte <= 'Z') || harmlessMarks.find(c) != std::string_view::npos;
    }) && !holdsHidden(text);
}

// The length of the run at the start of the text whose characters are all
// hidden, or all shown.
std::size_t sameKindRun(std::string_view text) {
    const bool hidden = isHidden(text);
    std::size_t end = 0;
    while (end < text.size() && isHidden(text.substr(end)) == hidden)
        end += characterSize(text.substr(end));
    return end;
}

std::string singleQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Bytes that are not UTF-8 (a name from a Latin-1 folder), and invisible
// characters, as printf's octal escapes, which sh turns back into those bytes:
// the page's text stays text, and shows every one of them. (sh has no escape
// inside quotes; $'\u202e' is not in dash.)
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
    if (standsAsItIs(argument, "._-+,:/=@%"))
        return std::string(argument);
    if (argument.empty())
        return "''";
    std::string text;
    for (std::size_t at = 0; at < argument.size();) {
        const std::string_view run = argument.substr(at, sameKindRun(argument.substr(at)));
        text += isHidden(run) ? printedBytes(run) : singleQuoted(run);
        at += run.size();
    }
    return text;
}

constexpr std::string_view cmdHarmlessMarks = "._-+:/\\@";

// On Windows an argument is UTF-16 made UTF-8: it is UTF-8 throughout. cmd
// has no escape for a character: an invisible one stays as it is, inside
// the quotes that an argument holding one always gets.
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

} // namespace quarnel::facts
