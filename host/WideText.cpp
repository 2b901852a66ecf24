/*
 * Asks MultiByteToWideChar twice, first without a buffer to learn the length, then to fill it; an
 * empty text gives 0 and stays empty.
 */
#include "host/WideText.h"

#ifdef _WIN32
#include <windows.h>

namespace quarnel::host {

std::wstring wideFromUtf8(std::string_view utf8) {
    const int bytes = static_cast<int>(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, text.data(), size);
    return text;
}

} // namespace quarnel::host
#endif
