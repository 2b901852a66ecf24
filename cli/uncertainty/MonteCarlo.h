#pragma once

#include "UncertaintySetup.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quarnel::cli {

enum class Stopping {
    fixed,         // --trials M
    adaptive,      // the adaptive procedure reached its tolerance
    adaptiveAtCap, // it stopped at adaptiveTrialCap without reaching it
};

// The trials of one run.
struct TrialRun {
    std::vector<double> speeds; // m/s, one per trial, sorted ascending
    // The variance of ln x over the draws of each input (0 for a fixed one).
    std::array<double, 4> logVariances{};
    std::uint64_t redraws = 0; // draws at or below zero, drawn again
    Stopping stopping = Stopping::fixed;
    bool overflowed = false; // some trial's speed is not a finite number
};

// Runs the trials: each draws distance, friction, weight 1, weight 2 in that
// order from one generator (and then the common weight factor 1 + R z, which
// multiplies both weights), drawing again any value at or below zero, and
// computes v = sqrt(m2 mu d 19.62 / m1) in double precision, step by step in
// that order. With setup.trials that many trials; otherwise the adaptive
// procedure of JCGM 101 7.9 (see adaptiveTolerance).
TrialRun runTrials(const UncertaintySetup &setup);

// The numerical tolerance of the adaptive procedure for a standard uncertainty
// u (km/h): u written with two significant digits as c 10^l gives 10^l / 2;
// never below 0.005 km/h, half the last digit printed.
double adaptiveTolerance(double standardUncertainty);

// The trials of one block of the adaptive procedure: 10^4, or 100 / (1 - p)
// when that is more.
std::uint64_t adaptiveBlockSize(double coverage);

} // namespace quarnel::cli
