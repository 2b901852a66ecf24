#pragma once

#include <bit>
#include <cstdint>
#include <span>

namespace quarnel::analysis {

// A double's sort key: an unsigned number whose order is the numbers' order
// (a positive number's sign bit set, a negative number's bits all inverted),
// -inf first, +inf last and each NaN at the end of its sign.
inline std::uint64_t sortKeyOf(double value) {
    constexpr std::uint64_t signBit = std::uint64_t(1) << 63;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits & signBit) ? ~bits : bits | signBit;
}

inline double valueOfSortKey(std::uint64_t key) {
    constexpr std::uint64_t signBit = std::uint64_t(1) << 63;
    return std::bit_cast<double>((key & signBit) ? key & ~signBit : ~key);
}

// Sorts keys ascending (a least-significant-digit radix sort, stable), using
// spare, as long as keys, for its passes. For a few hundred thousand keys it
// takes a fraction of std::sort's time, whose comparisons the processor
// cannot predict.
void sortKeys(std::span<std::uint64_t> keys, std::span<std::uint64_t> spare);

// Sorts doubles ascending by their keys: the order of std::sort for every
// number (so a NaN shows at either end, where a finiteness check looks).
void sortDoubles(std::span<double> values);

} // namespace quarnel::analysis
