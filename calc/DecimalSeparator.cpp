#include "DecimalSeparator.h"

namespace quarnel {
namespace {

bool isScalarValue(char32_t c) {
    return c != 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the first character of a UTF-8 text strictly (no overlong forms,
// no surrogates); gives it with its length in bytes, or nothing.
struct Decoded {
    char32_t codePoint;
    std::size_t size;
};

std::optional<Decoded> decodeFirst(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return Decoded{lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        size = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < size) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || !isScalarValue(codePoint)) {
        return std::nullopt;
    }
    return Decoded{codePoint, size};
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
    const auto decoded = decodeFirst(utf8);
    if (!decoded || decoded->size != utf8.size()) {
        return std::nullopt;
    }
    return DecimalSeparator(decoded->codePoint);
}

DecimalSeparator DecimalSeparator::fromSymbol(std::string_view utf8Symbol) {
    return fromCharacter(utf8Symbol).value_or(DecimalSeparator{});
}

} // namespace quarnel
