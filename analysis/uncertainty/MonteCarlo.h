#pragma once

#include "analysis/uncertainty/CoverageInterval.h"
#include "analysis/uncertainty/OneSidedBounds.h"
#include "analysis/uncertainty/UncertaintySetup.h"
#include "analysis/uncertainty/TrialProgress.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace quarnel::analysis {

enum class Stopping {
    fixed,         // --trials M
    adaptive,      // the adaptive procedure reached its tolerance (and settled the verdict)
    adaptiveAtCap, // it stopped at adaptiveTrialCap without that
};

// Storage whose new elements are left as they are (a double is not zeroed):
// the threads that write the speeds touch their pages first, at once.
template<class T> struct UnsetAllocator {
    using value_type = T;
    UnsetAllocator() = default;
    template<class U> UnsetAllocator(const UnsetAllocator<U> &) {}
    T *allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T *p, std::size_t n) { std::allocator<T>().deallocate(p, n); }
    template<class U> void construct(U *p) { ::new (static_cast<void *>(p)) U; }
    template<class U, class... A> void construct(U *p, A &&...a) {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
    bool operator==(const UnsetAllocator &) const { return true; }
};

using SpeedValues = std::vector<double, UnsetAllocator<double>>;

// The trials of one run and what is printed of them; speeds in m/s.
struct TrialRun {
    SpeedValues speeds; // every trial's speed, in the order of the trials
    double mean = 0;
    double stdev = 0;
    CoverageInterval symmetric;
    CoverageInterval shortest;
    OneSidedBounds oneSided;   // for the coverage probability, by the same threads
    std::uint64_t above = 0;   // trials whose speed in km/h exceeds the limit (with one)
    std::uint64_t redraws = 0; // draws at or below zero, drawn again
    Stopping stopping = Stopping::fixed;
    bool overflowed = false; // some trial's speed is not a finite number
    bool cancelled = false;  // stopped through TrialProgress::cancel: no figures, no speeds
    // The adaptive procedure's numerical tolerance and what the run reached:
    // twice the largest estimated standard deviation of a printed figure, in
    // km/h (both 0 for a fixed run).
    double tolerance = 0;
    double reached = 0;
};

// The trials of one stream: each block of trials (streamTrials, or what is
// left of the procedure's block) draws from its own stream of the generator,
// the seeded one jumped once per block before it, so that every trial is the
// same whichever thread makes it.
inline constexpr std::uint64_t streamTrials = 5'000;

// Runs the trials on setup.threads threads: each draws distance, friction,
// weight 1, weight 2 in that order from its block's stream (and then the
// common weight factor 1 + R z, which multiplies both weights), drawing again
// any value at or below zero, and computes v = sqrt(m2 mu d 19.62 / m1) in
// double precision, step by step in that order. Every sum is taken block by
// block in the blocks' order, every interval from the sorted tails of the
// speeds, so the results do not depend on the threads. With setup.trials that
// many trials; otherwise the adaptive procedure of JCGM 101 7.9 (see
// adaptiveTolerance), which with a limit also runs until its verdict is
// settled (limitSettled). Throws std::bad_alloc when the speeds do not fit in
// memory. The progress is told of every block and may stop the run.
TrialRun runTrials(const UncertaintySetup &setup, const TrialProgress &progress = {});

// The numerical tolerance of the adaptive procedure for a standard uncertainty
// u (km/h): u written with two significant digits as c 10^l gives 10^l / 2;
// never below 0.005 km/h, half the last digit printed.
double adaptiveTolerance(double standardUncertainty);

// The trials of one block of the adaptive procedure: max(J, 10^4), J the
// fewest trials for the coverage probability (JCGM 101 7.9.4 b).
std::uint64_t adaptiveBlockSize(const CoverageProbability &coverage);

// The bytes a run of M trials needs for its speeds and their tails, about.
std::uint64_t bytesForTrials(std::uint64_t trials, const CoverageProbability &coverage);

} // namespace quarnel::analysis
