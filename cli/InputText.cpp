/*
 * A stream buffer that gives the bytes of another one as UTF-8, whatever of UTF-8 or UTF-16 a
 * byte-order mark announces. underflow calls refill, which reads a block into raw_ and passes it
 * to one of two decoders: UTF-8 is checked and served in place, UTF-16 is converted into text_. A
 * character split by the block's end is carried over to the next block. At a fault, stopAt ends
 * the text with a NUL, at which a reader such as CsvReader stops.
 */
#include "cli/InputText.h"

#include "calc/Utf8.h"

#include <cstring>
#include <string_view>

namespace quarnel::cli {
namespace {

constexpr std::size_t blockBytes = 1 << 16;
constexpr std::size_t longestUtf8Character = 4;

// Tests eight bytes at once by their top bits, so eight must be readable; memcpy allows any
// alignment.
bool allAscii(const char *bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

// Writes one to four bytes and returns the place after them: U+20AC gives E2 82 AC. The caller
// sees to the room and passes no surrogates.
char *putUtf8(char *out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

InputText::InputText(std::streambuf &source)
    : source_(source)
    , raw_(blockBytes) {}

InputText::int_type InputText::underflow() {
    // A loop, because refill can succeed without giving a character, as when the block held only a
    // byte-order mark.
    while (gptr() == egptr()) {
        if (!refill()) {
            return traits_type::eof();
        }
    }
    return traits_type::to_int_type(*gptr());
}

bool InputText::refill() {
    if (ended_) {
        return false;
    }
    // The start of a character that the last block split is read again with the rest.
    rawOffset_ += rawSize_ - carried_;
    std::memmove(raw_.data(), raw_.data() + rawSize_ - carried_, carried_);
    rawSize_ = carried_;
    bool atEnd = false;
    // The first block holds at least the longest mark, unless the input is shorter.
    do {
        const std::streamsize read = source_.sgetn(
            raw_.data() + rawSize_, static_cast<std::streamsize>(raw_.size() - rawSize_));
        // A short read is not the end; only a read that gives nothing is.
        atEnd = read <= 0;
        rawSize_ += atEnd ? 0 : static_cast<std::size_t>(read);
    } while (!started_ && !atEnd && rawSize_ < 3);
    std::size_t start = 0;
    if (!started_) {
        started_ = true;
        start = readByteOrderMark();
    }
    carried_ = 0;
    if (encoding_ == InputEncoding::utf8) {
        decodeUtf8(start, atEnd);
    } else {
        decodeUtf16(start, atEnd);
    }
    if (atEnd && fault_ == TextFault::none) {
        ended_ = true;
    }
    // True even at the end of the input, since the last block's text is still to be served; the
    // next call returns false.
    return true;
}

std::size_t InputText::readByteOrderMark() {
    const auto byte = [this](std::size_t i) {
        // 0x100 equals no byte, so an input shorter than a mark cannot match it.
        return i < rawSize_ ? static_cast<unsigned char>(raw_[i]) : 0x100u;
    };
    if (byte(0) == 0xFF && byte(1) == 0xFE) {
        encoding_ = InputEncoding::utf16LittleEndian;
        return 2;
    }
    if (byte(0) == 0xFE && byte(1) == 0xFF) {
        encoding_ = InputEncoding::utf16BigEndian;
        return 2;
    }
    return byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF ? 3 : 0;
}

void InputText::stopAt(char *at, std::size_t rawIndex, TextFault fault) {
    *at = '\0';
    // The text before the fault stays readable, followed by the NUL. eback() must therefore
    // already be the start of the current block's text.
    setg(eback(), eback(), at + 1);
    fault_ = fault;
    faultOffset_ = rawOffset_ + rawIndex;
    ended_ = true;
    carried_ = 0;
}

void InputText::decodeUtf8(std::size_t start, bool atEnd) {
    char *const data = raw_.data();
    // The search for NUL only sets the limit; a malformed character before it is found first and
    // is the fault reported.
    const void *nul = std::memchr(data + start, 0, rawSize_ - start);
    const std::size_t limit =
        nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - data) : rawSize_;
    setg(data + start, data + start, data + limit);
    std::size_t i = start;
    while (i < limit) {
        while (i + 8 <= limit && allAscii(data + i)) {
            i += 8;
        }
        if (i < limit && static_cast<unsigned char>(data[i]) < 0x80) {
            ++i;
            continue;
        }
        if (i == limit) {
            break;
        }
        if (const auto character = firstUtf8Character(std::string_view(data + i, limit - i))) {
            i += character->size;
            continue;
        }
        // A character the block's end may have split is read with the next block.
        if (!atEnd && !nul && limit - i < longestUtf8Character) {
            // If a block ends in E2 82, both bytes are carried and the readable text stops before
            // them. With four bytes left a character would be complete, so a failure there is a
            // fault.
            carried_ = limit - i;
            setg(data + start, data + start, data + i);
            return;
        }
        stopAt(data + i, i, TextFault::notUtf8);
        return;
    }
    if (nul) {
        stopAt(data + limit, limit, TextFault::nulCharacter);
    }
}

void InputText::decodeUtf16(std::size_t start, bool atEnd) {
    // Each unit of two bytes gives at most three bytes of UTF-8, a pair of four bytes four.
    text_.resize(raw_.size() / 2 * 3 + longestUtf8Character);
    const auto *data = reinterpret_cast<const unsigned char *>(raw_.data());
    const bool bigEndian = encoding_ == InputEncoding::utf16BigEndian;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        return bigEndian ? (data[i] << 8 | data[i + 1]) : (data[i + 1] << 8 | data[i]);
    };
    char *const first = text_.data();
    char *out = first;
    setg(first, first, first);
    std::size_t i = start;
    for (; i + 2 <= rawSize_; i += 2) {
        const char32_t unit = unitAt(i);
        if (unit == 0) {
            setg(first, first, out);
            stopAt(out, i, TextFault::nulCharacter);
            return;
        }
        if (unit < 0xD800 || unit > 0xDFFF) {
            out = putUtf8(out, unit);
            continue;
        }
        if (unit <= 0xDBFF && i + 4 > rawSize_ && !atEnd) {
            break; // its pair is in the next block
        }
        // Zero stands for a missing partner and fails the range test below, as does a low
        // surrogate that comes first.
        const char32_t low = unit <= 0xDBFF && i + 4 <= rawSize_ ? unitAt(i + 2) : 0;
        if (low < 0xDC00 || low > 0xDFFF) {
            setg(first, first, out);
            stopAt(out, i, TextFault::notUtf16);
            return;
        }
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of two skips the
        // second unit.
        out = putUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
    }
    setg(first, first, out);
    // One to three bytes when a unit or pair was split, otherwise none. At the end of the input
    // only a single odd byte can be left, as an unpaired surrogate has already stopped the loop.
    carried_ = rawSize_ - i;
    if (atEnd && carried_ > 0) {
        stopAt(out, i, TextFault::notUtf16); // an odd byte at the end
    }
}

} // namespace quarnel::cli
