#include "calc/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace quarnel;

namespace {

// The Unicode standard's well-formed byte sequences (Table 3-7) and the
// classic ill-formed ones.
struct FirstCharacter {
    const char *name;
    std::string text;
    char32_t codePoint; // 0 with size 0: no character
    std::size_t size;
};

void PrintTo(const FirstCharacter &row, std::ostream *out) {
    *out << row.name;
}

const FirstCharacter cases[] = {
    {"Ascii", "9.81", U'9', 1},
    {"NullCharacter", std::string(1, '\0'), 0, 1},
    {"TwoBytes", "\xC3\xB1.pdf", 0xF1, 2},
    {"ThreeBytes", "\xE2\x82\xAC", 0x20AC, 3},
    {"FourBytes", "\xF0\x9D\x9F\x8F", 0x1D7CF, 4},
    {"Highest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    {"Empty", "", 0, 0},
    {"Latin1Enye", "\xF1.pdf", 0, 0},
    {"Latin1EnyeAtTheEnd", "\xF1", 0, 0},
    {"LoneContinuation", "\x80x", 0, 0},
    {"OverlongSlash", "\xC0\xAF", 0, 0},
    {"OverlongThreeBytes", "\xE0\x80\xAF", 0, 0},
    {"Surrogate", "\xED\xA0\x80", 0, 0},
    {"AboveTheLast", "\xF4\x90\x80\x80", 0, 0},
    {"CutShort", "\xE2\x82", 0, 0},
    {"FiveByteLead", "\xF8\x88\x80\x80\x80", 0, 0},
};

class FirstUtf8CharacterTest : public testing::TestWithParam<FirstCharacter> {};

TEST_P(FirstUtf8CharacterTest, DecodesStrictly) {
    const FirstCharacter &row = GetParam();
    const auto found = firstUtf8Character(row.text);
    if (row.size == 0) {
        EXPECT_FALSE(found.has_value());
        return;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->codePoint, row.codePoint);
    EXPECT_EQ(found->size, row.size);
}

INSTANTIATE_TEST_SUITE_P(Texts, FirstUtf8CharacterTest, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
