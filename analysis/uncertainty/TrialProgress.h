#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace quarnel::analysis {

// What a caller waiting for a run sees of it, and how it stops it. Neither
// changes a result: the trials, their order and every sum stay the same.
struct TrialProgress {
    // Set (from any thread) to stop the run: each block of trials looks at it
    // before it starts, so once it is set no block starts and the run returns
    // after those already under way (at most one per thread), with no result.
    const std::atomic<bool> *cancel = nullptr;
    // Called after each block of trials (a stream's, at most streamTrials)
    // with the trials made so far and the most the run will make: the trials
    // asked for, or the adaptive procedure's cap; when the adaptive procedure
    // stops, once more with the trials it made as both. Called on the run's
    // threads, one call at a time.
    std::function<void(std::uint64_t done, std::uint64_t planned)> onBlock;

    bool cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_acquire); }
};

} // namespace quarnel::analysis
