#include "calc/Utf16.h"

#include <gtest/gtest.h>

#include <string>

using namespace quarnel;

namespace {

struct Conversion {
    const char *name;
    std::u16string utf16;
    std::string utf8; // the bytes as the Unicode standard gives them
};

void PrintTo(const Conversion &row, std::ostream *out) {
    *out << row.name;
}

const Conversion conversions[] = {
    {"Empty", u"", ""},
    {"Ascii", u"9.81", "9.81"},
    {"TwoBytes", u"\u00F1", "\xC3\xB1"},
    {"ThreeBytes", u"\u20AC", "\xE2\x82\xAC"},
    {"ArabicDecimalSeparator", u"\u066B", "\xD9\xAB"},
    {"LastOfTheBasicPlane", u"\uFFFF", "\xEF\xBF\xBF"},
    {"SurrogatePair", {0xD835, 0xDFCF}, "\xF0\x9D\x9F\x8F"},
    {"NullInside",
     {u'1', 0, u'2'},
     std::string("1\0"
                 "2",
                 3)},
    // Each unpaired surrogate is one replacement character.
    {"LoneHighSurrogate", {0xD835}, "\xEF\xBF\xBD"},
    {"LoneLowSurrogate", {0xDFCF}, "\xEF\xBF\xBD"},
    {"HighSurrogateBeforeLetter", {0xD835, u'x'}, "\xEF\xBF\xBDx"},
    {"PairInWrongOrder", {0xDFCF, 0xD835}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"TwoHighThenLow", {0xD835, 0xD835, 0xDFCF}, "\xEF\xBF\xBD\xF0\x9D\x9F\x8F"},
};

class Utf16Test : public testing::TestWithParam<Conversion> {};

TEST_P(Utf16Test, GivesUtf8) {
    EXPECT_EQ(utf8FromUtf16(GetParam().utf16), GetParam().utf8);
#if WCHAR_MAX == 0xFFFF
    const std::wstring wide(GetParam().utf16.begin(), GetParam().utf16.end());
    EXPECT_EQ(utf8FromUtf16(wide), GetParam().utf8);
#endif
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16Test, testing::ValuesIn(conversions),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
