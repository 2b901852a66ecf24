#pragma once

#include <cwchar>
#include <string>
#include <string_view>

namespace quarnel {

// The UTF-8 form of a UTF-16 text, as the system hands texts over on Windows
// (registry values, the command line). Every unpaired surrogate (a high one not
// followed by a low one, or a low one not preceded by a high one) becomes one
// U+FFFD REPLACEMENT CHARACTER, as Windows' own conversion does; everything else
// converts exactly, including null characters inside the text.
std::string utf8FromUtf16(std::u16string_view text);

#if WCHAR_MAX == 0xFFFF
// Windows' wide texts are UTF-16.
std::string utf8FromUtf16(std::wstring_view text);
#endif

} // namespace quarnel
