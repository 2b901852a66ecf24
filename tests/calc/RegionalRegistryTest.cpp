// Windows: the user's decimal symbol as the regional settings keep it in the
// registry, read again on every call (the program calls it after each notice).
#include "DecimalSeparator.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

using namespace quarnel;

namespace {

const wchar_t internationalKey[] = L"Control Panel\\International";

std::optional<std::wstring> userDecimalSymbol() {
    wchar_t value[64] = {};
    DWORD bytes = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, internationalKey, L"sDecimal", RRF_RT_REG_SZ, nullptr,
                     value, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

void setUserDecimalSymbol(const std::wstring &symbol) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, internationalKey, 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE *>(symbol.c_str()),
                   static_cast<DWORD>((symbol.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

struct Registry {
    const char *name;
    std::wstring symbol;
    char32_t codePoint;
};

void PrintTo(const Registry &row, std::ostream *out) {
    *out << row.name;
}

const Registry registrySymbols[] = {
    {"Point", L".", U'.'},
    {"Comma", L",", U','},
    {"ArabicDecimalSeparator", L"\u066B", U'\u066B'},
    {"TwoCharacters", L",,", U'.'},
    {"Empty", L"", U'.'},
};

class RegionalRegistryTest : public testing::TestWithParam<Registry> {
protected:
    void SetUp() override { saved_ = userDecimalSymbol(); }
    void TearDown() override {
        if (saved_)
            setUserDecimalSymbol(*saved_);
    }

private:
    std::optional<std::wstring> saved_;
};

TEST_P(RegionalRegistryTest, ReadsTheUsersSymbolAtEachCall) {
    const Registry &row = GetParam();
    setUserDecimalSymbol(row.symbol);
    EXPECT_EQ(readRegionalDecimalSeparator().codePoint(), row.codePoint);
}

INSTANTIATE_TEST_SUITE_P(UserSettings, RegionalRegistryTest, testing::ValuesIn(registrySymbols),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
