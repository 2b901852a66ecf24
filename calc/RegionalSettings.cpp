#include "calc/DecimalSeparator.h"

#ifdef _WIN32
#include "calc/Utf16.h"

#include <iterator>
#include <optional>
#include <string>
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace quarnel {

#ifdef _WIN32

namespace {

// The user's decimal symbol as the regional settings keep it, up to its first
// null: a value may be stored with trailing nulls, which do not belong to it.
std::optional<std::wstring> registryDecimalSymbol() {
    const wchar_t *const key = L"Control Panel\\International";
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key, L"sDecimal", RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, key, L"sDecimal", RRF_RT_REG_SZ, nullptr, value.data(),
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(value.find(L'\0'));
    return value;
}

DecimalSeparator fromWide(std::wstring_view symbol) {
    return DecimalSeparator::fromSymbol(utf8FromUtf16(symbol));
}

} // namespace

DecimalSeparator readRegionalDecimalSeparator() {
    // The user's own decimal symbol is kept in the registry, where the regional
    // settings write it before they announce the change. It is read there first
    // because the locale functions may answer from a copy made when the process
    // started (wine's do); without it, the locale's own symbol.
    if (const auto symbol = registryDecimalSymbol()) {
        return fromWide(*symbol);
    }
    wchar_t symbol[16] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, std::size(symbol));
    if (length <= 1) { // the count includes the terminating null
        return {};
    }
    return fromWide({symbol, static_cast<std::size_t>(length - 1)});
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
