#include "ShellQuote.h"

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

} // namespace

std::string shellQuoted(std::string_view argument) {
    if (standsAsItIs(argument))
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
    std::string text = "'";
    for (const char c : argument)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
#endif
}

} // namespace quarnel::report
