#include "DecimalSeparator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace quarnel {

#ifdef _WIN32

DecimalSeparator readRegionalDecimalSeparator() {
    wchar_t symbol[LOCALE_NAME_MAX_LENGTH] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, LOCALE_NAME_MAX_LENGTH);
    if (length <= 1) { // the count includes the terminating null
        return {};
    }
    char utf8[4 * LOCALE_NAME_MAX_LENGTH] = {};
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, symbol, length - 1, utf8,
                                         static_cast<int>(sizeof utf8), nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    return DecimalSeparator::fromSymbol({utf8, static_cast<std::size_t>(size)});
}

#else

DecimalSeparator readRegionalDecimalSeparator() {
    // A locale of its own, so that the process's current locale is neither
    // consulted nor changed.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (numeric == locale_t{}) {
        return {};
    }
    const char *symbol = nl_langinfo_l(RADIXCHAR, numeric);
    const DecimalSeparator separator =
        symbol != nullptr ? DecimalSeparator::fromSymbol(symbol) : DecimalSeparator{};
    freelocale(numeric);
    return separator;
}

#endif

} // namespace quarnel
