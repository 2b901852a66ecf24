#include "ScopedDecimalSymbol.h"

namespace {

const wchar_t internationalKey[] = L"Control Panel\\International";
const wchar_t decimalSymbolName[] = L"sDecimal";

} // namespace

std::optional<RegistryValue> storedDecimalSymbol() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, internationalKey, 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    RegistryValue value;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, decimalSymbolName, nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.bytes.resize(size);
        status = RegQueryValueExW(key, decimalSymbolName, nullptr, &value.type, value.bytes.data(),
                                  &size);
        value.bytes.resize(size);
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool storeDecimalSymbol(const std::optional<RegistryValue> &value) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, internationalKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    LSTATUS status = ERROR_SUCCESS;
    if (value) {
        status = RegSetValueExW(key, decimalSymbolName, 0, value->type, value->bytes.data(),
                                static_cast<DWORD>(value->bytes.size()));
    } else {
        status = RegDeleteValueW(key, decimalSymbolName);
        if (status == ERROR_FILE_NOT_FOUND)
            status = ERROR_SUCCESS; // absent already
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

RegistryValue decimalSymbolText(std::wstring_view symbol) {
    const auto *first = reinterpret_cast<const BYTE *>(symbol.data());
    RegistryValue value{REG_SZ, {first, first + symbol.size() * sizeof(wchar_t)}};
    value.bytes.insert(value.bytes.end(), sizeof(wchar_t), 0); // the terminating null
    return value;
}

ScopedDecimalSymbol::ScopedDecimalSymbol()
    : found_(storedDecimalSymbol()) {}

ScopedDecimalSymbol::~ScopedDecimalSymbol() {
    restore();
}
