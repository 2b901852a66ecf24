#pragma once

#ifdef _WIN32
#include <string>
#include <string_view>

namespace quarnel::host {

// The UTF-16 form of a UTF-8 text, as Windows' wide calls take texts; a byte
// that starts no valid UTF-8 character becomes U+FFFD, as Windows converts it.
// The way back is quarnel::utf8FromUtf16 (calc/Utf16.h).
std::wstring wideFromUtf8(std::string_view utf8);

} // namespace quarnel::host
#endif
