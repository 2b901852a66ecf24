#include "SortDoubles.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarnel::cli {
namespace {

constexpr int digitBits = 11;
constexpr int digitCount = 6; // 6 x 11 bits cover the 64 of a key
constexpr std::size_t bucketCount = std::size_t(1) << digitBits;
constexpr std::uint64_t signBit = std::uint64_t(1) << 63;

// A key whose unsigned order is the numbers' order: a positive number's sign
// bit is set, a negative number's bits are all inverted.
std::uint64_t keyOf(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits & signBit) ? ~bits : bits | signBit;
}

double valueOf(std::uint64_t key) {
    return std::bit_cast<double>((key & signBit) ? key & ~signBit : ~key);
}

std::size_t digitOf(std::uint64_t key, int pass) {
    return std::size_t(key >> (pass * digitBits)) & (bucketCount - 1);
}

} // namespace

void sortDoubles(std::span<double> values) {
    const std::size_t n = values.size();
    if (n < 2) {
        return;
    }
    std::vector<std::uint64_t> keys(n);
    std::vector<std::uint64_t> spare(n);
    std::array<std::array<std::size_t, bucketCount>, digitCount> counts{};
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = keyOf(values[i]);
        for (int pass = 0; pass < digitCount; ++pass) {
            ++counts[pass][digitOf(keys[i], pass)];
        }
    }
    for (int pass = 0; pass < digitCount; ++pass) {
        auto &count = counts[pass];
        if (count[digitOf(keys[0], pass)] == n) {
            continue; // every key has this digit: the pass would move nothing
        }
        std::size_t start = 0;
        for (std::size_t &c : count) { // counts become each bucket's first place
            const std::size_t size = c;
            c = start;
            start += size;
        }
        for (const std::uint64_t key : keys) { // stable, as each pass must be
            spare[count[digitOf(key, pass)]++] = key;
        }
        keys.swap(spare);
    }
    for (std::size_t i = 0; i < n; ++i) {
        values[i] = valueOf(keys[i]);
    }
}

} // namespace quarnel::cli
