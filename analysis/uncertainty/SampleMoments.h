#pragma once

#include <cmath>
#include <cstddef>
#include <span>

namespace quarnel::analysis {

// The mean of values and the sum of their squared deviations from it, in two
// passes (the second about the mean, so that nothing cancels), summed in
// `Real` (long double for the few test skids, double for the many trials).
template<typename Real> struct SampleMoments {
    std::size_t count = 0;
    Real mean = 0;
    Real squares = 0;

    // The sample standard deviation (n − 1 in the divisor); needs two values.
    Real standardDeviation() const { return std::sqrt(squares / Real(count - 1)); }
};

template<typename Real> SampleMoments<Real> sampleMoments(std::span<const double> values) {
    SampleMoments<Real> moments;
    moments.count = values.size();
    Real sum = 0;
    for (const double value : values) {
        sum += value;
    }
    moments.mean = sum / Real(moments.count);
    for (const double value : values) {
        const Real deviation = value - moments.mean;
        moments.squares += deviation * deviation;
    }
    return moments;
}

} // namespace quarnel::analysis
