#pragma once

#include "analysis/uncertainty/CoverageInterval.h"
#include "analysis/uncertainty/UncertaintySetup.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quarnel::analysis {

// One row of the GUM's uncertainty budget (JCGM 100 8) of
// v = sqrt(m2 mu d 19.62 / m1) at the inputs' central values (their means).
struct BudgetRow {
    std::string_view name;      // "distance", "friction", "weight1", "weight2", "common-weight"
    std::string_view kind;      // "fixed", "rectangular", "normal", "triangular", "student"
    std::string_view unit;      // of the input: "m", "" (a friction), "kg"; "" for the factor
    double standardUncertainty; // u(x_i), in the input's unit
    double sensitivity;         // c_i = dv/dx_i at the central values, km/h per unit
    double contribution;        // u_i(v) = |c_i| u(x_i), km/h
    std::optional<double> degreesOfFreedom; // a Student input's N - 1; else infinitely many
    int percent = 0; // of u_c², whole percents adding up to 100 (as the shares)
};

// The GUM uncertainty framework's result for the coverage probability p: y at
// the central values, u_c(y) = sqrt(Σ u_i(v)²), the coverage factor k and the
// interval y ± k u_c. k is the normal distribution's (1 + p)/2-quantile, or,
// with a Student input, Student's t's for the effective degrees of freedom of
// the Welch–Satterthwaite formula (JCGM 100 G.4), cut to a whole number.
struct GumBudget {
    std::vector<BudgetRow> rows; // the four inputs, then the common weight factor if given
    double estimate = 0;         // m/s
    double combined = 0;         // u_c, m/s
    std::optional<double> effectiveDegreesOfFreedom; // with a Student input
    double coverageFactor = 0;                       // k
    CoverageInterval interval;                       // m/s
};

// JCGM 101 8.2: the GUM's interval against the Monte Carlo's probabilistically
// symmetric one, end by end, at the printed hundredths of km/h. The framework
// is valid for the case when both differences are within the numerical
// tolerance δ of two significant digits of the Monte Carlo's standard
// uncertainty (adaptiveTolerance).
struct GumValidation {
    double lowDifference = 0;  // km/h
    double highDifference = 0; // km/h
    double tolerance = 0;      // δ, km/h
    bool valid = false;
};

GumBudget gumBudget(const UncertaintySetup &setup);

GumValidation validateGum(const GumBudget &gum, const CoverageInterval &monteCarloSymmetric,
                          double monteCarloStandardUncertainty); // m/s

} // namespace quarnel::analysis
