/*
 * Propagates the inputs' standard uncertainties through the speed formula by its first derivatives
 * and compares the resulting interval with the trials' symmetric one. Sensitivities and
 * contributions are in km/h, while the estimate, the combined uncertainty and the interval are in
 * m/s, so the factor 3.6 is applied on the way in and taken out again. The check rounds both
 * intervals to hundredths of km/h first.
 */
#include "analysis/uncertainty/UncertaintyBudget.h"

#include "analysis/range/InputNames.h"
#include "analysis/range/WholePercents.h"
#include "analysis/uncertainty/MonteCarlo.h"
#include "calc/SpeedModel.h"

#include <array>
#include <cmath>

namespace quarnel::analysis {
namespace {

constexpr std::array<std::string_view, 4> inputUnits = {"m", "", "kg", "kg"};

// v ∝ sqrt(d mu m2 / m1): dv/dx = v / (2x) for d, mu, m2 and -v / (2 m1).
constexpr std::array<double, 4> halfPowers = {0.5, 0.5, -0.5, 0.5};

} // namespace

GumBudget gumBudget(const UncertaintySetup &setup) {
    GumBudget gum;
    std::array<double, 4> x{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = meanOf(setup.inputs[i]);
    }
    // As the trials compute it.
    gum.estimate = std::sqrt(squaredSpeed(x[0], x[1], x[2], x[3]));
    const double estimateKmh = gum.estimate * kmhPerMeterPerSecond<double>;

    std::vector<long double> squares;
    double variance = 0;
    double welchDenominator = 0; // Σ u_i(v)^4 / ν_i over the Student inputs
    bool student = false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const Distribution &input = setup.inputs[i];
        // The sensitivity is the half power times v / x, so no input's mean may be zero. At 50
        // km/h and a distance of 20 m it is 0.5 * 50 / 20 = 1.25 km/h per metre, and an
        // uncertainty of 2 m contributes 2.5 km/h.
        BudgetRow row{inputNames[i],
                      kindName(input.kind),
                      inputUnits[i],
                      standardUncertaintyOf(input),
                      halfPowers[i] * estimateKmh / x[i],
                      0,
                      std::nullopt,
                      0};
        row.contribution = std::fabs(row.sensitivity) * row.standardUncertainty;
        if (input.kind == Distribution::Kind::student) {
            row.degreesOfFreedom = input.c - 1;
            const double u2 = row.contribution * row.contribution;
            welchDenominator += u2 * u2 / *row.degreesOfFreedom;
            student = true;
        }
        variance += row.contribution * row.contribution;
        squares.push_back((long double)row.contribution * row.contribution);
        gum.rows.push_back(row);
    }
    if (setup.commonWeightError > 0) {
        // The factor multiplies m1 and m2 alike and cancels in m2 / m1.
        gum.rows.push_back(
            {"common-weight", "normal", "", setup.commonWeightError, 0, 0, std::nullopt, 0});
        // Keeps squares as long as rows, since the percents are matched to the rows by index.
        squares.push_back(0);
    }
    const std::vector<int> percents = wholePercents(squares);
    for (std::size_t i = 0; i < gum.rows.size(); ++i) {
        gum.rows[i].percent = percents[i];
    }
    const double combinedKmh = std::sqrt(variance);
    gum.combined = combinedKmh / kmhPerMeterPerSecond<double>;
    // The interval leaves out half of the rest at each end: a coverage of 0.95 asks for the 0.975
    // quantile.
    const double probability = (1 + setup.coverage) / 2;
    // Student inputs that contribute nothing leave the denominator at zero; the normal quantile
    // then serves and no division by zero occurs.
    if (student && welchDenominator > 0) {
        // Inputs with infinitely many degrees of freedom add nothing to the denominator.
        // Contributions of 3 (normal) and 2 (Student, 4 degrees) give 13² / (16 / 4) = 42.25, cut
        // to 42.
        const double effective = variance * variance / welchDenominator;
        gum.effectiveDegreesOfFreedom = std::max(1.0, std::floor(effective));
        gum.coverageFactor = studentTQuantile(probability, *gum.effectiveDegreesOfFreedom);
    } else {
        gum.coverageFactor = standardNormalQuantile(probability);
    }
    const double halfWidth = gum.coverageFactor * gum.combined;
    gum.interval = {gum.estimate - halfWidth, gum.estimate + halfWidth};
    return gum;
}

GumValidation validateGum(const GumBudget &gum, const CoverageInterval &monteCarlo,
                          double monteCarloStandardUncertainty) {
    // Hundredths of km/h as printed (halves to even), whole numbers exactly.
    const auto hundredths = [](double metersPerSecond) {
        return std::nearbyint(metersPerSecond * kmhPerMeterPerSecond<double> * 100);
    };
    GumValidation check;
    // Each end is rounded before subtracting, so the difference is that of the printed figures:
    // 49.994 and 50.006 km/h differ by 0.02, not 0.012.
    const double low = std::fabs(hundredths(gum.interval.low) - hundredths(monteCarlo.low));
    const double high = std::fabs(hundredths(gum.interval.high) - hundredths(monteCarlo.high));
    check.lowDifference = low / 100;
    check.highDifference = high / 100;
    check.tolerance =
        adaptiveTolerance(monteCarloStandardUncertainty * kmhPerMeterPerSecond<double>);
    // δ in hundredths: 0.5, 5, 50, … (a half, so no difference can equal it).
    const double toleranceHundredths = std::nearbyint(check.tolerance * 200) / 2;
    // Compared in hundredths, where both differences are whole numbers, rather than in km/h, where
    // the division by 100 would bring rounding into the test.
    check.valid = low <= toleranceHundredths && high <= toleranceHundredths;
    return check;
}

} // namespace quarnel::analysis
