// Windows: the user's decimal symbol as the regional settings keep it in the
// registry, read again on every call (the program calls it after each notice).
#include "ScopedDecimalSymbol.h"
#include "calc/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace quarnel;

// Found by gtest next to RegistryValue: its type and bytes in hexadecimal.
void PrintTo(const RegistryValue &value, std::ostream *out) {
    *out << "type " << value.type << ", bytes";
    for (const BYTE byte : value.bytes)
        *out << ' ' << std::hex << unsigned{byte} << std::dec;
}

namespace {

// A value of type REG_SZ with exactly these characters, nulls included.
RegistryValue stored(std::wstring_view characters) {
    RegistryValue value = decimalSymbolText(characters);
    value.bytes.resize(characters.size() * sizeof(wchar_t)); // no null added
    return value;
}

struct Registry {
    const char *name;
    std::wstring characters;
    char32_t codePoint;
};

void PrintTo(const Registry &row, std::ostream *out) {
    *out << row.name;
}

using namespace std::string_literals;

const Registry registrySymbols[] = {
    {"Point", L".\0"s, U'.'},
    {"Comma", L",\0"s, U','},
    {"ArabicDecimalSeparator", L"\u066B\0"s, U'\u066B'},
    {"TwoCharacters", L",,\0"s, U'.'},
    {"Empty", L"\0"s, U'.'},
    // The symbol ends at its first null, however the value was stored.
    {"TrailingNulls", L",\0\0\0"s, U','},
    {"NoTerminatingNull", L","s, U','},
    {"NullInside", L",\0,\0"s, U','},
    // An unpaired surrogate is one replacement character.
    {"LoneSurrogate", {wchar_t{0xD835}, L'\0'}, U'\uFFFD'},
};

class RegionalRegistryTest : public testing::TestWithParam<Registry> {
protected:
    ScopedDecimalSymbol userSymbol_;
};

TEST_P(RegionalRegistryTest, ReadsTheUsersSymbolAtEachCall) {
    ASSERT_TRUE(storeDecimalSymbol(stored(GetParam().characters)));
    EXPECT_EQ(readRegionalDecimalSeparator().codePoint(), GetParam().codePoint);
}

INSTANTIATE_TEST_SUITE_P(UserSettings, RegionalRegistryTest, testing::ValuesIn(registrySymbols),
                         [](const auto &info) { return std::string(info.param.name); });

// The tests' own helper: what it found comes back whole.
struct FoundValue {
    const char *name;
    std::optional<RegistryValue> value;
};

void PrintTo(const FoundValue &row, std::ostream *out) {
    *out << row.name;
}

const FoundValue foundValues[] = {
    {"Absent", std::nullopt},
    {"Comma", stored(L",\0"s)},
    {"TrailingNulls", stored(L",\0\0"s)},
    {"ExpandableText", RegistryValue{REG_EXPAND_SZ, {'.', 0, 0, 0}}},
    {"OddByteCount", RegistryValue{REG_SZ, {',', 0, 0}}},
};

class ScopedDecimalSymbolTest : public testing::TestWithParam<FoundValue> {
protected:
    ScopedDecimalSymbol userSymbol_;
};

TEST_P(ScopedDecimalSymbolTest, PutsBackWhatItFound) {
    ASSERT_TRUE(storeDecimalSymbol(GetParam().value));
    // As the registry keeps it (wine stores an odd-sized text padded).
    const std::optional<RegistryValue> found = storedDecimalSymbol();
    ASSERT_EQ(found.has_value(), GetParam().value.has_value());
    {
        const ScopedDecimalSymbol scoped;
        ASSERT_TRUE(scoped.set(L"\u066B"));
        ASSERT_NE(storedDecimalSymbol(), found);
    }
    EXPECT_EQ(storedDecimalSymbol(), found);
}

INSTANTIATE_TEST_SUITE_P(UserSettings, ScopedDecimalSymbolTest, testing::ValuesIn(foundValues),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
