#include "calc/NumberSyntax.h"

namespace quarnel {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class Cursor {
public:
    explicit Cursor(std::string_view text)
        : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }
    bool peekIs(char c) const { return !atEnd() && text_[position_] == c; }
    bool peekIsDigit() const { return !atEnd() && isDigit(text_[position_]); }

    bool skip(char c) {
        if (!peekIs(c)) {
            return false;
        }
        ++position_;
        return true;
    }

    bool skip(std::string_view word) {
        if (text_.substr(position_).substr(0, word.size()) != word) {
            return false;
        }
        position_ += word.size();
        return true;
    }

    void skipBlanks() {
        while (skip(' ')) {
        }
    }

    char take() { return text_[position_++]; }

    std::string_view takeDigits() {
        const std::size_t start = position_;
        while (peekIsDigit()) {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Reads the exponent digits with the 500 cut-off; false when a digit follows
// once the exponent has reached 500.
bool readExponentDigits(Cursor &cursor, int &exponent) {
    exponent = 0;
    while (cursor.peekIsDigit()) {
        if (exponent >= 500) {
            return false;
        }
        exponent = exponent * 10 + (cursor.take() - '0');
    }
    return true;
}

} // namespace

std::optional<NumberParts> scanNumber(std::string_view text, DecimalSeparator separator) {
    Cursor cursor(text);
    NumberParts parts;

    cursor.skipBlanks();
    if (cursor.skip('-')) {
        parts.negative = true;
    } else {
        cursor.skip('+');
    }

    parts.integerDigits = cursor.takeDigits();
    const bool hasSeparator = cursor.skip(separator.utf8());
    if (hasSeparator) {
        parts.fractionDigits = cursor.takeDigits();
    }
    if (parts.integerDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }

    if (cursor.skip('E') || cursor.skip('e')) {
        const bool negativeExponent = cursor.skip('-');
        if (!negativeExponent) {
            cursor.skip('+');
        }
        if (!readExponentDigits(cursor, parts.exponent)) {
            return std::nullopt;
        }
        if (negativeExponent) {
            parts.exponent = -parts.exponent;
        }
    }

    cursor.skipBlanks();
    if (!cursor.atEnd()) {
        return std::nullopt;
    }
    return parts;
}

} // namespace quarnel
