#pragma once

#include "analysis/uncertainty/CoverageProbability.h"
#include "calc/DecimalSeparator.h"

#include <cstdint>
#include <string>

namespace quarnel::analysis {

enum class LimitVerdict { exceeded, notExceeded, inconclusive };

// P = P(v > L) from C of M trials, its standard uncertainty
// u(P) = sqrt(P (1 - P) / M) and the verdict for the coverage probability p,
// all from the figures as printed: u(P) with two significant digits (halves
// up; "0" when C is 0 or M), P with the decimals of u(P)'s second digit and at
// least four (halves up). With k = 2: exceeded when P - 2 u(P) >= p, not
// exceeded when P + 2 u(P) <= 1 - p, else inconclusive. Every comparison is
// between whole numbers.
struct LimitFigures {
    double probability = 0;      // C / M
    double uncertainty = 0;      // u(P)
    std::string probabilityText; // "0.9456"
    std::string uncertaintyText; // "0.00072"
    LimitVerdict verdict = LimitVerdict::inconclusive;
    // Inconclusive only for want of trials: P itself beyond p (or below
    // 1 - p), 2 u(P) reaching back across it.
    bool undecided = false;
    // With undecided: the trials at which 2 u(P) would equal the distance of
    // the printed P from p (or from 1 - p), 4 P (1 - P) / (P - p)^2 rounded up.
    std::string trialsNeeded;
    // No outcome of more trials is in sight: P +- 2 u(P) holds neither p nor
    // 1 - p (the adaptive procedure runs until this holds).
    bool settled = false;
};

LimitFigures limitFigures(std::uint64_t above, std::uint64_t trials,
                          const CoverageProbability &coverage, DecimalSeparator separator);

} // namespace quarnel::analysis
