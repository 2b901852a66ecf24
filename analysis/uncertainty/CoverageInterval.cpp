/*
 * Finds the T smallest and T largest of many values without sorting them all, and reads coverage
 * intervals off those two tails. Values are handled as integer sort keys, and the method relies on
 * the keys having the order of the values. sortedTails finds the least and greatest key, then
 * counts keys into bins again and again, narrowing one window for each tail around its T-th value.
 * Only the keys beyond and within the final windows are gathered and sorted. The interval
 * functions expect both tails in ascending order, equally long and not empty.
 */
#include "analysis/uncertainty/CoverageInterval.h"

#include "analysis/uncertainty/SortDoubles.h"
#include "analysis/uncertainty/WorkerPool.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace quarnel::analysis {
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

    // Finds the smallest shift that leaves at most binCount bins, so binOf stays within the count
    // arrays. For last - first = 1,000,000 that is 8: 1,000,000 >> 7 is 7812, >> 8 is 3906. It has
    // to run again whenever first or last changes.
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
        // Near the top of the 64-bit range this sum can wrap around to a value below the bin's
        // first key; the bin then ends at last. The final bin is cut to last in the same way.
        const std::uint64_t end = binFirst(bin) + ((std::uint64_t(1) << shift) - 1);
        return std::min(end < binFirst(bin) ? last : end, last);
    }
};

template<class Visit>
void forEachKey(std::span<const std::span<const double>> ranges, Visit visit) {
    for (const std::span<const double> range : ranges) {
        for (const double value : range) {
            visit(sortKeyOf(value));
        }
    }
}

// The values split into a slice for each thread of the pool (one without).
std::vector<std::vector<std::span<const double>>>
slicesOf(std::span<const std::span<const double>> ranges, std::uint64_t count, unsigned parts) {
    std::vector<std::vector<std::span<const double>>> slices(parts);
    std::uint64_t at = 0; // values before the current range
    for (const std::span<const double> range : ranges) {
        for (unsigned k = 0; k < parts; ++k) {
            // The end of one part is computed as the start of the next, so no value is lost or
            // taken twice. Ranges of 3 and 5 values in two parts give the first part all 3 and 1
            // of the second range, and the second part the other 4.
            const std::uint64_t from = count * k / parts;
            const std::uint64_t to = count * (k + 1) / parts;
            const std::uint64_t first = std::max(from, at);
            const std::uint64_t last = std::min<std::uint64_t>(to, at + range.size());
            if (first < last) {
                slices[k].push_back(range.subspan(first - at, last - first));
            }
        }
        at += range.size();
    }
    return slices;
}

// The callers read what the tasks wrote right after this, so all tasks must have finished when it
// returns.
template<class Task> void onSlices(WorkerPool *pool, std::size_t parts, Task task) {
    if (pool) {
        pool->run(parts, task);
    } else {
        for (std::size_t k = 0; k < parts; ++k) {
            task(k);
        }
    }
}

// Narrows the window to the bin holding the tail's T-th value, counted from
// the low end (fromLow) or the high end.
void narrow(Window &window, const std::array<std::uint64_t, binCount> &counts, std::uint64_t tail,
            bool fromLow) {
    // Needs outside < T ≤ outside + inside, and keeps it so. With outside 10, T = 25 and counts 8
    // and 9, the first bin reaches 18 and the second 27: the second becomes the window, with
    // outside 18 and inside 9.
    const std::size_t bins = window.binOf(window.last) + 1;
    std::uint64_t beyond = window.outside;
    for (std::size_t k = 0; k < bins; ++k) {
        const std::size_t bin = fromLow ? k : bins - 1 - k;
        if (beyond + counts[bin] >= tail) {
            // Both ends are worked out before either is stored, because binLast still needs the
            // old first.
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
    // A window this small is cheaper to sort than to count again: up to 4096 values, or T ⁄ 16
    // when that is more, as 62,500 for T = 1,000,000.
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
        // Erasing from the front keeps the order ascending, so the first key left is the T-th
        // largest.
        keys.erase(keys.begin(), keys.end() - std::ptrdiff_t(tail));
    }
}

} // namespace

// T must be at least 1 and at most the number of values, or no window can hold the T-th value.
SortedTails sortedTails(std::span<const std::span<const double>> ranges, std::uint64_t tail,
                        WorkerPool *pool) {
    SortedTails tails;
    for (const std::span<const double> range : ranges) {
        tails.count += range.size();
    }
    const unsigned parts = pool && tails.count >= 100'000 ? pool->threads() : 1;
    const auto slices = slicesOf(ranges, tails.count, parts);
    // These starting values are neutral, so a slice without values does not disturb the overall
    // least and greatest key.
    std::vector<std::uint64_t> leasts(parts, std::numeric_limits<std::uint64_t>::max());
    std::vector<std::uint64_t> mosts(parts, 0);
    onSlices(parts > 1 ? pool : nullptr, parts, [&](std::size_t k) {
        std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t most = 0;
        forEachKey(slices[k], [&](std::uint64_t key) {
            least = std::min(least, key);
            most = std::max(most, key);
        });
        leasts[k] = least;
        mosts[k] = most;
    });
    const std::uint64_t least = *std::min_element(leasts.begin(), leasts.end());
    const std::uint64_t most = *std::max_element(mosts.begin(), mosts.end());
    Window low{least, most, 0, 0, tails.count};
    low.setShift();
    Window high = low;
    using Counts = std::array<std::uint64_t, binCount>;
    std::vector<Counts> lowCounts(parts);
    std::vector<Counts> highCounts(parts);
    // Ends after six passes at the latest: from a shift of at most 52, each narrowing takes off up
    // to 12 bits (40, 28, 16, 4, 0), and at shift 0 a bin is a single key.
    while (!settled(low, tail) || !settled(high, tail)) {
        // One pass over the values serves both tails; a tail that has settled is neither counted
        // nor narrowed while the other goes on.
        const bool lowOpen = !settled(low, tail);
        const bool highOpen = !settled(high, tail);
        onSlices(parts > 1 ? pool : nullptr, parts, [&](std::size_t k) {
            // Each task writes only to the arrays of its own slice, so the threads need no lock;
            // the sums are formed afterwards.
            Counts &lows = lowCounts[k];
            Counts &highs = highCounts[k];
            lows.fill(0);
            highs.fill(0);
            forEachKey(slices[k], [&](std::uint64_t key) {
                if (lowOpen && low.holds(key)) {
                    ++lows[low.binOf(key)];
                }
                if (highOpen && high.holds(key)) {
                    ++highs[high.binOf(key)];
                }
            });
        });
        for (std::size_t k = 1; k < parts; ++k) {
            for (std::size_t b = 0; b < binCount; ++b) {
                lowCounts[0][b] += lowCounts[k][b];
                highCounts[0][b] += highCounts[k][b];
            }
        }
        if (lowOpen) {
            narrow(low, lowCounts[0], tail, true);
        }
        if (highOpen) {
            narrow(high, highCounts[0], tail, false);
        }
    }
    lowCounts = {};
    highCounts = {};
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
    // Adds the copies left out above. With T = 25,000 and 24,990 keys below the window, 10 copies
    // of its key are appended, however many the values hold.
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

// The last key of the low tail is the r-th smallest value and the first of the high tail the r-th
// largest; r = 1 gives the least and the greatest.
OrderStatistics orderStatistics(std::span<const double> values, std::uint64_t r, WorkerPool *pool) {
    const std::span<const double> ranges[] = {values};
    const SortedTails tails = sortedTails(ranges, r, pool);
    return {valueOfSortKey(tails.low.back()), valueOfSortKey(tails.high.front())};
}

CoverageInterval symmetricInterval(const SortedTails &tails) {
    // Equal indexes in the two tails are always count − T places apart in the full order. With 100
    // values and T = 5, r is 3, and the interval runs from the 3rd to the 98th value.
    const std::size_t r = (tails.low.size() + 1) / 2; // one-based
    return {valueOfSortKey(tails.low[r - 1]), valueOfSortKey(tails.high[r - 1])};
}

CoverageInterval shortestInterval(const SortedTails &tails) {
    std::size_t best = 0; // zero-based r - 1
    double narrowest = valueOfSortKey(tails.high[0]) - valueOfSortKey(tails.low[0]);
    for (std::size_t i = 1; i < tails.low.size(); ++i) {
        const double width = valueOfSortKey(tails.high[i]) - valueOfSortKey(tails.low[i]);
        // Strictly less, so the lowest of equally narrow intervals wins. Lows 1, 2, 5 and highs 9,
        // 9.5, 13 give widths 8, 7.5 and 8, and the result is 2 to 9.5.
        if (width < narrowest) {
            narrowest = width;
            best = i;
        }
    }
    return {valueOfSortKey(tails.low[best]), valueOfSortKey(tails.high[best])};
}

} // namespace quarnel::analysis
