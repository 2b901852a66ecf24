#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quarnel::messages {

// Reads a compiled gettext catalogue (a .mo file, as msgfmt writes it) held
// in memory. Either byte order; an entry with plural forms gives its first
// form. A catalogue whose tables lie outside its bytes holds nothing.
class MoCatalogue {
public:
    explicit MoCatalogue(std::span<const unsigned char> bytes);

    // The translation of the message, or the message itself when the catalogue
    // has none.
    std::string_view lookUp(std::string_view english) const;

    std::size_t size() const { return count_; }

private:
    std::uint32_t word(std::size_t offset) const;
    // The string of table entry `index`; empty when it lies outside the bytes.
    std::string_view entry(std::size_t table, std::size_t index) const;

    std::span<const unsigned char> bytes_;
    bool swapped_ = false;
    std::size_t count_ = 0;
    std::size_t originals_ = 0;
    std::size_t translations_ = 0;
};

} // namespace quarnel::messages
