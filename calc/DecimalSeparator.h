#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnel {

// The one character that separates the integer and fractional digits in every
// conversion between numbers and texts. A value type: the program keeps the
// process-wide one where it starts and hands it down.
class DecimalSeparator {
public:
    constexpr DecimalSeparator() = default; // "."

    // A code point that is not a Unicode scalar value, or U+0000, gives ".".
    explicit DecimalSeparator(char32_t codePoint);

    // The one character a UTF-8 text consists of; nothing when the text is
    // empty, not valid UTF-8 or longer than one character.
    static std::optional<DecimalSeparator> fromCharacter(std::string_view utf8);

    // The first character of a regional decimal symbol (UTF-8), or "." when the
    // symbol is empty, not valid UTF-8 or longer than one character.
    static DecimalSeparator fromSymbol(std::string_view utf8Symbol);

    char32_t codePoint() const { return codePoint_; }
    std::string_view utf8() const { return {utf8_, utf8Size_}; }

    friend bool operator==(const DecimalSeparator &a, const DecimalSeparator &b) {
        return a.codePoint_ == b.codePoint_;
    }

private:
    char32_t codePoint_ = U'.';
    char utf8_[4] = {'.', 0, 0, 0};
    unsigned char utf8Size_ = 1;
};

// Reads the decimal symbol of the user's regional settings: LC_NUMERIC of the
// environment on POSIX systems, the user's default locale on Windows.
DecimalSeparator readRegionalDecimalSeparator();

} // namespace quarnel
