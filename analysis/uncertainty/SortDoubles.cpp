/*
 * Sorts doubles by turning each into an unsigned key, radix-sorting the keys from the lowest digit
 * up and turning them back. One walk over the input fills the counts for all six passes, which
 * works because a pass reorders keys without changing how many share a digit. The passes alternate
 * between the caller's keys and the spare buffer.
 */
#include "analysis/uncertainty/SortDoubles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace quarnel::analysis {
namespace {

constexpr int digitBits = 11;
// The last pass shifts by 55, so its digit has only 9 bits and stays below 512.
constexpr int digitCount = 6; // 6 x 11 bits cover the 64 of a key
constexpr std::size_t bucketCount = std::size_t(1) << digitBits;

std::size_t digitOf(std::uint64_t key, int pass) {
    return std::size_t(key >> (pass * digitBits)) & (bucketCount - 1);
}

} // namespace

void sortKeys(std::span<std::uint64_t> keys, std::span<std::uint64_t> spare) {
    const std::size_t n = keys.size();
    if (n < 2) {
        return;
    }
    std::array<std::array<std::size_t, bucketCount>, digitCount> counts{};
    for (const std::uint64_t key : keys) {
        for (int pass = 0; pass < digitCount; ++pass) {
            ++counts[pass][digitOf(key, pass)];
        }
    }
    std::span<std::uint64_t> from = keys;
    std::span<std::uint64_t> to = spare.first(n);
    for (int pass = 0; pass < digitCount; ++pass) {
        auto &count = counts[pass];
        if (count[digitOf(from[0], pass)] == n) {
            continue; // every key has this digit: the pass would move nothing
        }
        std::size_t start = 0;
        for (std::size_t &c : count) { // counts become each bucket's first place
            const std::size_t size = c;
            c = start;
            start += size;
        }
        for (const std::uint64_t key : from) { // stable, as each pass must be
            to[count[digitOf(key, pass)]++] = key;
        }
        std::swap(from, to);
    }
    // A skipped pass does not swap, so after an odd number of passes made the sorted keys lie in
    // spare.
    if (from.data() != keys.data()) {
        std::copy(from.begin(), from.end(), keys.begin());
    }
}

void sortDoubles(std::span<double> values) {
    std::vector<std::uint64_t> keys(values.size());
    std::vector<std::uint64_t> spare(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        keys[i] = sortKeyOf(values[i]);
    }
    sortKeys(keys, spare);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = valueOfSortKey(keys[i]);
    }
}

} // namespace quarnel::analysis
