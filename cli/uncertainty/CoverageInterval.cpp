#include "CoverageInterval.h"

#include "SortDoubles.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace quarnel::cli {
namespace {

constexpr int binBits = 12;
constexpr std::uint64_t binCount = std::uint64_t(1) << binBits;

// The keys from first to last split into bins of 2^shift keys each.
struct Window {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    int shift = 0;
    std::uint64_t outside = 0; // values beyond the window on the tail's side
    std::uint64_t inside = 0;  // values within it

    void setShift() {
        shift = 0;
        while (((last - first) >> shift) >= binCount) {
            ++shift;
        }
    }
    bool holds(std::uint64_t key) const { return key >= first && key <= last; }
    std::size_t binOf(std::uint64_t key) const { return std::size_t((key - first) >> shift); }
    std::uint64_t binFirst(std::size_t bin) const { return first + (std::uint64_t(bin) << shift); }
    std::uint64_t binLast(std::size_t bin) const {
        const std::uint64_t end = binFirst(bin) + ((std::uint64_t(1) << shift) - 1);
        return std::min(end < binFirst(bin) ? last : end, last);
    }
};

template<class Visit> void forEachKey(std::span<const std::span<const double>> ranges, Visit visit) {
    for (const std::span<const double> range : ranges) {
        for (const double value : range) {
            visit(sortKeyOf(value));
        }
    }
}

// Narrows the window to the bin holding the tail's T-th value, counted from
// the low end (fromLow) or the high end.
void narrow(Window &window, const std::array<std::uint64_t, binCount> &counts, std::uint64_t tail,
            bool fromLow) {
    const std::size_t bins = window.binOf(window.last) + 1;
    std::uint64_t beyond = window.outside;
    for (std::size_t k = 0; k < bins; ++k) {
        const std::size_t bin = fromLow ? k : bins - 1 - k;
        if (beyond + counts[bin] >= tail) {
            const std::uint64_t first = window.binFirst(bin);
            const std::uint64_t last = window.binLast(bin);
            window.first = first;
            window.last = last;
            window.outside = beyond;
            window.inside = counts[bin];
            window.setShift();
            return;
        }
        beyond += counts[bin];
    }
}

bool settled(const Window &window, std::uint64_t tail) {
    const std::uint64_t slack = std::max<std::uint64_t>(binCount, tail / 16);
    return window.first == window.last || window.inside <= slack;
}

// The tail's keys: those beyond the window and those within it (all of them,
// or copies of its one key), sorted; then the T nearest the end kept.
void sortTail(std::vector<std::uint64_t> &keys, std::vector<std::uint64_t> &spare,
              std::uint64_t tail, bool fromLow) {
    spare.resize(keys.size());
    sortKeys(keys, spare);
    if (fromLow) {
        keys.resize(tail);
    } else {
        keys.erase(keys.begin(), keys.end() - std::ptrdiff_t(tail));
    }
}

} // namespace

SortedTails sortedTails(std::span<const std::span<const double>> ranges, std::uint64_t tail) {
    SortedTails tails;
    std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t most = 0;
    forEachKey(ranges, [&](std::uint64_t key) {
        least = std::min(least, key);
        most = std::max(most, key);
        ++tails.count;
    });
    Window low{least, most, 0, 0, tails.count};
    low.setShift();
    Window high = low;
    auto lowCounts = std::make_unique<std::array<std::uint64_t, binCount>>();
    auto highCounts = std::make_unique<std::array<std::uint64_t, binCount>>();
    while (!settled(low, tail) || !settled(high, tail)) {
        lowCounts->fill(0);
        highCounts->fill(0);
        const bool lowOpen = !settled(low, tail);
        const bool highOpen = !settled(high, tail);
        forEachKey(ranges, [&](std::uint64_t key) {
            if (lowOpen && low.holds(key)) {
                ++(*lowCounts)[low.binOf(key)];
            }
            if (highOpen && high.holds(key)) {
                ++(*highCounts)[high.binOf(key)];
            }
        });
        if (lowOpen) {
            narrow(low, *lowCounts, tail, true);
        }
        if (highOpen) {
            narrow(high, *highCounts, tail, false);
        }
    }
    lowCounts.reset();
    highCounts.reset();
    // A window of one key need not be copied value by value: its values are equal.
    const bool lowSingle = low.first == low.last;
    const bool highSingle = high.first == high.last;
    tails.low.reserve(low.outside + (lowSingle ? tail - low.outside : low.inside));
    tails.high.reserve(high.outside + (highSingle ? tail - high.outside : high.inside));
    forEachKey(ranges, [&](std::uint64_t key) {
        if (key < low.first || (!lowSingle && key <= low.last)) {
            tails.low.push_back(key);
        }
        if (key > high.last || (!highSingle && key >= high.first)) {
            tails.high.push_back(key);
        }
    });
    if (lowSingle) {
        tails.low.resize(tail, low.first);
    }
    if (highSingle) {
        tails.high.resize(tail, high.first);
    }
    std::vector<std::uint64_t> spare;
    sortTail(tails.low, spare, tail, true);
    sortTail(tails.high, spare, tail, false);
    return tails;
}

CoverageInterval symmetricInterval(const SortedTails &tails) {
    const std::size_t r = (tails.low.size() + 1) / 2; // one-based
    return {valueOfSortKey(tails.low[r - 1]), valueOfSortKey(tails.high[r - 1])};
}

CoverageInterval shortestInterval(const SortedTails &tails) {
    std::size_t best = 0; // zero-based r - 1
    double narrowest = valueOfSortKey(tails.high[0]) - valueOfSortKey(tails.low[0]);
    for (std::size_t i = 1; i < tails.low.size(); ++i) {
        const double width = valueOfSortKey(tails.high[i]) - valueOfSortKey(tails.low[i]);
        if (width < narrowest) {
            narrowest = width;
            best = i;
        }
    }
    return {valueOfSortKey(tails.low[best]), valueOfSortKey(tails.high[best])};
}

} // namespace quarnel::cli
