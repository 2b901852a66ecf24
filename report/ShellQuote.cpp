#include "ShellQuote.h"

#include "Utf8.h"

#include <algorithm>

namespace quarnel::report {
namespace {

bool standsAsItIs(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
               (byte >= 'A' && byte <= 'Z') ||
               std::string_view("._-+,:/=@%").find(c) != std::string_view::npos;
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

#ifndef _WIN32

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

#endif

} // namespace

std::string shellQuoted(std::string_view argument) {
    if (standsAsItIs(argument) && isUtf8(argument))
        return std::string(argument);
#ifdef _WIN32
    // cmd.exe and CommandLineToArgvW: backslashes are literal except before a
    // quote; a quote inside is written \".
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, '\\');
    return text + "\"";
#else
    if (argument.empty())
        return "''";
    std::string text;
    for (std::size_t at = 0; at < argument.size();) {
        const std::string_view run = argument.substr(at, sameKindRun(argument.substr(at)));
        text += isUtf8(run) ? singleQuoted(run) : printedBytes(run);
        at += run.size();
    }
    return text;
#endif
}

} // namespace quarnel::report
