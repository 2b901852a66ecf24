#include "calc/DecimalSeparator.h"

#include "calc/Utf8.h"

namespace quarnel {
namespace {

bool isScalarValue(char32_t c) {
    return c != 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

} // namespace

DecimalSeparator::DecimalSeparator(char32_t codePoint) {
    if (!isScalarValue(codePoint)) {
        return;
    }
    codePoint_ = codePoint;
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        utf8_[0] = byte(codePoint);
        utf8Size_ = 1;
    } else if (codePoint < 0x800) {
        utf8_[0] = byte(0xC0 | (codePoint >> 6));
        utf8_[1] = byte(0x80 | (codePoint & 0x3F));
        utf8Size_ = 2;
    } else if (codePoint < 0x10000) {
        utf8_[0] = byte(0xE0 | (codePoint >> 12));
        utf8_[1] = byte(0x80 | ((codePoint >> 6) & 0x3F));
        utf8_[2] = byte(0x80 | (codePoint & 0x3F));
        utf8Size_ = 3;
    } else {
        utf8_[0] = byte(0xF0 | (codePoint >> 18));
        utf8_[1] = byte(0x80 | ((codePoint >> 12) & 0x3F));
        utf8_[2] = byte(0x80 | ((codePoint >> 6) & 0x3F));
        utf8_[3] = byte(0x80 | (codePoint & 0x3F));
        utf8Size_ = 4;
    }
}

std::optional<DecimalSeparator> DecimalSeparator::fromCharacter(std::string_view utf8) {
    const auto decoded = firstUtf8Character(utf8);
    if (!decoded || decoded->size != utf8.size()) {
        return std::nullopt;
    }
    return DecimalSeparator(decoded->codePoint);
}

DecimalSeparator DecimalSeparator::fromSymbol(std::string_view utf8Symbol) {
    return fromCharacter(utf8Symbol).value_or(DecimalSeparator{});
}

} // namespace quarnel
