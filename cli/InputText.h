#pragma once

#include <cstdint>
#include <streambuf>
#include <vector>

namespace quarnel::cli {

// The encodings of rows that --batch reads. UTF-16 comes with its byte-order
// mark (Windows PowerShell 5.1's ">" and "Out-File" write UTF-16 LE with one).
enum class InputEncoding { utf8, utf16LittleEndian, utf16BigEndian };

// Why the text of the input ended before the input did.
enum class TextFault {
    none,
    nulCharacter, // a NUL byte (UTF-8) or character (UTF-16): binary data, or UTF-16 without its
                  // mark
    notUtf8,      // a byte that starts no valid UTF-8 character
    notUtf16,     // a surrogate without its pair, or an odd byte at the end
};

// The UTF-8 text of an input given in UTF-8 (with or without its byte-order
// mark) or in UTF-16 with its byte-order mark, which is left out. The source
// is read in blocks of 64 KiB and never more than one block ahead. Where the
// input is not text the reading stops: a NUL byte stands for the fault (the
// CSV reader ends there), fault() says which it was and faultOffset() at which
// byte of the input (its mark included), and nothing more is read (/dev/zero
// has no end).
class InputText final : public std::streambuf {
public:
    explicit InputText(std::streambuf &source);

    InputEncoding encoding() const { return encoding_; }
    TextFault fault() const { return fault_; }
    std::uint64_t faultOffset() const { return faultOffset_; }

protected:
    int_type underflow() override;

private:
    // Reads the next block; false at the end of the text.
    bool refill();
    // Takes the encoding from the mark at the start; gives the mark's size.
    std::size_t readByteOrderMark();
    // The bytes of raw_ that are text; the incomplete character at the end kept for the next block.
    void decodeUtf8(std::size_t start, bool atEnd);
    void decodeUtf16(std::size_t start, bool atEnd);
    // Ends the text with a NUL byte written at `at`, for the fault at that byte of raw_.
    void stopAt(char *at, std::size_t rawIndex, TextFault fault);

    std::streambuf &source_;
    std::vector<char> raw_;  // the block read, with the bytes carried from the last one
    std::vector<char> text_; // the UTF-8 of a UTF-16 block
    std::size_t rawSize_ = 0;
    std::size_t carried_ = 0;     // bytes of raw_ from before: a character split between blocks
    std::uint64_t rawOffset_ = 0; // the input's bytes before raw_[0]
    InputEncoding encoding_ = InputEncoding::utf8;
    TextFault fault_ = TextFault::none;
    std::uint64_t faultOffset_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

} // namespace quarnel::cli
