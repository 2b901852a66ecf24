#include "calc/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using namespace quarnel;

namespace {

struct Symbol {
    const char *name;
    std::string symbol;
    char32_t codePoint;
    std::string utf8;
};

void PrintTo(const Symbol &row, std::ostream *out) {
    *out << row.name;
}

const Symbol symbols[] = {
    {"Point", ".", U'.', "."},
    {"Comma", ",", U',', ","},
    {"ArabicDecimalSeparator", "\u066B", U'\u066B', "\u066B"},
    {"FourByteCharacter", "\U0001D7D9", U'\U0001D7D9', "\U0001D7D9"},
    {"Empty", "", U'.', "."},
    {"TwoCharacters", ",,", U'.', "."},
    {"CharacterAndBlank", ", ", U'.', "."},
    {"TruncatedSequence", "\xC3", U'.', "."},
    {"StrayContinuationByte", "\x80", U'.', "."},
    {"OverlongPoint", "\xC0\xAE", U'.', "."},
    {"Surrogate", "\xED\xA0\x80", U'.', "."},
    {"BeyondUnicode", "\xF4\x90\x80\x80", U'.', "."},
    {"Nul", std::string(1, '\0'), U'.', "."},
};

class FromSymbolTest : public testing::TestWithParam<Symbol> {};

TEST_P(FromSymbolTest, TakesTheOneCharacterOrPoint) {
    const Symbol &row = GetParam();
    const DecimalSeparator separator = DecimalSeparator::fromSymbol(row.symbol);
    EXPECT_EQ(separator.codePoint(), row.codePoint);
    EXPECT_EQ(separator.utf8(), row.utf8);
}

INSTANTIATE_TEST_SUITE_P(Symbols, FromSymbolTest, testing::ValuesIn(symbols),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DecimalSeparatorTest, DefaultIsPointAndEqualityFollowsCharacter) {
    EXPECT_EQ(DecimalSeparator{}.utf8(), ".");
    EXPECT_EQ(DecimalSeparator{}, DecimalSeparator(U'.'));
    EXPECT_FALSE(DecimalSeparator(U',') == DecimalSeparator{});
    EXPECT_EQ(DecimalSeparator(char32_t{0xD800}), DecimalSeparator{}); // not a character
}

#ifndef _WIN32 // Windows keeps the symbol in the registry: RegionalRegistryTest.cpp

// Locales generated into the build folder from tests/calc/locales.
struct Regional {
    const char *name;
    const char *locale;
    char32_t codePoint;
    bool generated; // made by localedef into the build folder
};

void PrintTo(const Regional &row, std::ostream *out) {
    *out << row.name;
}

const Regional regionals[] = {
    {"CLocale", "C", U'.', false},
    {"NotInstalled", "xx_NOWHERE.UTF-8", U'.', false},
    {"CommaLocale", "comma", U',', true},
    {"ArabicLocale", "arabic", U'\u066B', true},
    {"TwoCharacterSymbol", "twochars", U'.', true},
};

class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const char *value)
        : name_(name) {
        if (const char *old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *name_;
    std::optional<std::string> old_;
};

class RegionalSeparatorTest : public testing::TestWithParam<Regional> {};

TEST_P(RegionalSeparatorTest, ReadsNumericLocaleOfEnvironment) {
    const Regional &row = GetParam();
    const std::filesystem::path generated =
        std::filesystem::path(QUARNEL_TEST_LOCALE_DIR) / row.locale / "LC_NUMERIC";
    // Without it the C library falls back to "." and a row expecting "."
    // would pass for the wrong reason.
    if (row.generated) {
        ASSERT_TRUE(std::filesystem::exists(generated)) << "localedef did not make " << generated;
    }
    const ScopedEnvironment locales("LOCPATH", QUARNEL_TEST_LOCALE_DIR);
    const ScopedEnvironment all("LC_ALL", row.locale);
    EXPECT_EQ(readRegionalDecimalSeparator().codePoint(), row.codePoint);
}

INSTANTIATE_TEST_SUITE_P(Locales, RegionalSeparatorTest, testing::ValuesIn(regionals),
                         [](const auto &info) { return std::string(info.param.name); });

#endif

} // namespace
