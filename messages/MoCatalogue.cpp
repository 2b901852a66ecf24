/*
 * Looks messages up in the bytes of a .mo file without copying them. The constructor settles the
 * byte order and checks both tables before it sets the count, so a catalogue it rejects keeps a
 * count of 0 and lookUp gives the message back as it came. Results point into the bytes or into
 * the caller's own text, so both must outlive them.
 */
#include "messages/MoCatalogue.h"

#include <cstdint>

namespace quarnel::messages {
namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;

} // namespace

MoCatalogue::MoCatalogue(std::span<const unsigned char> bytes)
    : bytes_(bytes) {
    if (bytes_.size() < 20)
        return;
    const std::uint32_t first = word(0);
    // A big-endian file reads as swappedMagic at first; word(0) is then read again the other way
    // round.
    if (first != magic) {
        swapped_ = true;
        if (word(0) != magic || first != swappedMagic) {
            swapped_ = false;
            return;
        }
    }
    const std::size_t count = word(8);
    const std::size_t originals = word(12);
    const std::size_t translations = word(16);
    // Both tables of (length, offset) pairs must lie inside the bytes.
    const auto fits = [&](std::size_t table) {
        // Dividing the room left, rather than multiplying count, cannot overflow: 100 bytes with a
        // table at 28 leave room for 9 pairs.
        return table <= bytes_.size() && count <= (bytes_.size() - table) / 8;
    };
    if (!fits(originals) || !fits(translations))
        return;
    count_ = count;
    originals_ = originals;
    translations_ = translations;
}

std::uint32_t MoCatalogue::word(std::size_t offset) const {
    if (offset > bytes_.size() || bytes_.size() - offset < 4)
        return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // The most significant byte goes in first: offsets 3, 2, 1, 0 in a little-endian file, 0
        // to 3 when swapped.
        const std::size_t at = offset + std::size_t(swapped_ ? i : 3 - i);
        value = (value << 8) | bytes_[at];
    }
    return value;
}

std::string_view MoCatalogue::entry(std::size_t table, std::size_t index) const {
    const std::size_t length = word(table + 8 * index);
    const std::size_t offset = word(table + 8 * index + 4);
    if (offset > bytes_.size() || length > bytes_.size() - offset)
        return {};
    return {reinterpret_cast<const char *>(bytes_.data() + offset), length};
}

std::string_view MoCatalogue::lookUp(std::string_view english) const {
    // msgfmt sorts the originals by their bytes.
    std::size_t low = 0;
    std::size_t high = count_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::string_view original = entry(originals_, middle);
        // A plural entry's original holds its two forms separated by a null.
        const std::string_view singular = original.substr(0, original.find('\0'));
        if (singular == english) {
            const std::string_view translation = entry(translations_, middle);
            const std::string_view form = translation.substr(0, translation.find('\0'));
            // An entry left untranslated has an empty form; the English stands in for it.
            return form.empty() ? english : form;
        }
        if (singular < english)
            low = middle + 1;
        else
            high = middle;
    }
    return english;
}

} // namespace quarnel::messages
