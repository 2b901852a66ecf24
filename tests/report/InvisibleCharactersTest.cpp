// The characters the page's command writes as escapes (sh) or between quotes
// (cmd), against a second source: Qt's own Unicode tables, every code point.
// (That the page then shows the command in the order it was typed is read
// back from a page, in ReportTest.)
#include "facts/InvisibleCharacters.h"

#include <QChar>

#include <gtest/gtest.h>

#include <cstdint>

using quarnel::facts::isInvisibleCharacter;

namespace {

bool invisibleByQt(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

TEST(InvisibleCharactersTest, AreUnicodesFormatAndSeparatorCharacters) {
    int differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // A character assigned after Qt's Unicode version may differ.
        if (QChar::category(c) == QChar::Other_NotAssigned)
            continue;
        if (isInvisibleCharacter(c) != invisibleByQt(c) && ++differences <= 10)
            ADD_FAILURE() << std::hex << "U+" << std::uint32_t(c) << ": " << isInvisibleCharacter(c)
                          << " here, " << invisibleByQt(c) << " by Qt";
    }
    EXPECT_EQ(differences, 0);
}

} // namespace
