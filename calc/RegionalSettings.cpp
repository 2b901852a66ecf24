#include "DecimalSeparator.h"

#ifdef _WIN32
#include <iterator>
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace quarnel {

#ifdef _WIN32

namespace {

DecimalSeparator fromWide(const wchar_t *symbol, int length) {
    char utf8[64] = {};
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, symbol, length, utf8,
                                         static_cast<int>(sizeof utf8), nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    return DecimalSeparator::fromSymbol({utf8, static_cast<std::size_t>(size)});
}

} // namespace

DecimalSeparator readRegionalDecimalSeparator() {
    // The user's own decimal symbol is kept in the registry, where the regional
    // settings write it before they announce the change. It is read there first
    // because the locale functions may answer from a copy made when the process
    // started (wine's do); without it, the locale's own symbol.
    wchar_t symbol[16] = {};
    DWORD bytes = sizeof symbol;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                     nullptr, symbol, &bytes) == ERROR_SUCCESS) {
        const int length = static_cast<int>(bytes / sizeof(wchar_t)) - 1; // less the null
        return length > 0 ? fromWide(symbol, length) : DecimalSeparator{};
    }
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, std::size(symbol));
    if (length <= 1) { // the count includes the terminating null
        return {};
    }
    return fromWide(symbol, length - 1);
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
