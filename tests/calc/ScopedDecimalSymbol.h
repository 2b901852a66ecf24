#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

// A registry value as stored: its type and its bytes, unchanged.
struct RegistryValue {
    DWORD type = REG_SZ;
    std::vector<BYTE> bytes;

    friend bool operator==(const RegistryValue &, const RegistryValue &) = default;
};

// The user's decimal symbol as the regional settings keep it
// (HKEY_CURRENT_USER\Control Panel\International, sDecimal); nothing when the
// value is absent.
std::optional<RegistryValue> storedDecimalSymbol();

// Stores the value, or removes it for nothing; false when the registry refused.
bool storeDecimalSymbol(const std::optional<RegistryValue> &value);

// The text as the regional settings store it: REG_SZ with a terminating null.
RegistryValue decimalSymbolText(std::wstring_view symbol);

// For the tests that change the user's decimal symbol: whatever they store, the
// end of the object puts back exactly what it found, the value's absence, type
// and bytes included.
class ScopedDecimalSymbol {
public:
    ScopedDecimalSymbol();
    ~ScopedDecimalSymbol();
    ScopedDecimalSymbol(const ScopedDecimalSymbol &) = delete;
    ScopedDecimalSymbol &operator=(const ScopedDecimalSymbol &) = delete;

    bool set(std::wstring_view symbol) const {
        return storeDecimalSymbol(decimalSymbolText(symbol));
    }
    bool restore() const { return storeDecimalSymbol(found_); }

private:
    std::optional<RegistryValue> found_;
};
