#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quarnel::analysis {

// The state of knowledge about one input of --uncertainty.
struct Distribution {
    enum class Kind { fixed, rectangular, normal, triangular, student };

    Kind kind = Kind::fixed;
    // fixed: a = the value. rectangular: a = LOW, b = HIGH. normal: a = MEAN,
    // b = SD. triangular: a = LOW, b = HIGH, c = MODE. student: a = MEAN, b = S,
    // c = N (the number of measurements; N - 1 degrees of freedom, scale S/√N).
    double a = 0;
    double b = 0;
    double c = 0;
    // The mean's text for the estimate: the typed text of a fixed value, of
    // MEAN, else the general-format text of the computed mean.
    std::string meanText;

    bool uncertain() const { return kind != Kind::fixed; }
};

// The kinds' names in machine-readable output, in the order of Distribution::Kind.
inline constexpr std::array<std::string_view, 5> distributionKindNames = {
    "fixed", "rectangular", "normal", "triangular", "student"};

inline std::string_view kindName(Distribution::Kind kind) {
    return distributionKindNames[static_cast<std::size_t>(kind)];
}

// The expectation of the distribution (before any cut at zero).
double meanOf(const Distribution &distribution);

// The standard uncertainty of the input as the GUM's law of propagation takes
// it (JCGM 100 4.2, 4.3): the standard deviation of a rectangular, normal or
// triangular distribution; for the mean of N measurements S/√N (the Type A
// evaluation, with N - 1 degrees of freedom); 0 for a fixed value.
double standardUncertaintyOf(const Distribution &distribution);

// Student's t with 2 degrees of freedom (N = 3) has no finite variance: its
// tails are heavy.
bool heavyTailed(const Distribution &distribution);

// The probability the distribution puts at or below zero, from its cumulative
// distribution function (for Student's t, through the regularized incomplete
// beta function).
double probabilityAtOrBelowZero(const Distribution &distribution);

// P(Z <= z) of the standard normal distribution.
double standardNormalCdf(double z);

// P(T <= t) of Student's t with nu > 0 degrees of freedom.
double studentTCdf(double t, double nu);

// The z with P(Z <= z) = probability, for 0 < probability < 1.
double standardNormalQuantile(double probability);

// The t with P(T <= t) = probability for Student's t with nu > 0 degrees of
// freedom, for 0 < probability < 1.
double studentTQuantile(double probability, double nu);

// The regularized incomplete beta function I_x(a, b), for 0 <= x <= 1, a, b > 0.
double regularizedIncompleteBeta(double x, double a, double b);

} // namespace quarnel::analysis
