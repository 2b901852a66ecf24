/*
 * Works out how to name the sibling program and the report so that a printed command can be run
 * later. On Windows both functions ask the system in UTF-16 and return UTF-8; elsewhere they
 * return a fixed name and the given text.
 */
#include "host/CommandPlace.h"

#ifdef _WIN32
#include "calc/Utf16.h"
#include "host/WideText.h"

#include <windows.h>
#endif

namespace quarnel::host {

#ifdef _WIN32

std::string commandProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (size == 0)
            return "quarnel-calc.exe"; // the command then runs from its folder only
        if (size < path.size()) {
            path.resize(size);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the folder part is
    // empty.
    return utf8FromUtf16(std::wstring_view(path).substr(0, path.find_last_of(L"\\/") + 1)) +
           "quarnel-calc.exe";
}

std::string commandReportPath(std::string_view given) {
    const std::wstring path = wideFromUtf8(given);
    // This length counts the terminating null, while the second call's result does not.
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring whole(size, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), size, whole.data(), nullptr);
    if (size == 0 || written == 0 || written >= size)
        return std::string(given);
    whole.resize(written);
    return utf8FromUtf16(std::wstring_view(whole));
}

#else

std::string commandProgram() {
    return "quarnel-calc";
}

std::string commandReportPath(std::string_view given) {
    return std::string(given);
}

#endif

} // namespace quarnel::host
