/*
 * Writes the tab-separated lines for an uncertainty result: the one-sided bounds and cut masses in
 * one function, the budget with its interval and check in the other. Speeds held in m/s are
 * converted to km/h at full precision and rounded only as text, while the budget rows'
 * sensitivities and contributions are printed in km/h as they stand. Each line begins with a fixed
 * key and ends with a newline.
 */
#include "cli/BudgetOutput.h"

#include "analysis/uncertainty/DistributionText.h"
#include "analysis/uncertainty/SignificantText.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"
#include "cli/UncertaintyOutput.h"

namespace quarnel::cli {
namespace {

void writeBound(std::ostream &out, std::string_view key, double metersPerSecond,
                const analysis::SpeedUncertainty &result, DecimalSeparator separator) {
    // The km/h figure comes from the unrounded speed: 14.346 m/s is 51.6456 km/h and reads 51.65,
    // where the rounded 14.35 would give 51.66.
    out << key << '\t' << result.setup.coverageText << "%\t"
        << analysis::hundredthsText(metersPerSecond, separator) << " m/s\t"
        << analysis::hundredthsText(metersPerSecond * kmhPerMeterPerSecond<double>, separator)
        << " km/h\n";
}

std::string withUnit(std::string text, std::string_view unit) {
    // A quantity without a unit gets no trailing blank.
    return unit.empty() ? text : text.append(" ").append(unit);
}

std::string degreesText(const std::optional<double> &degrees, DecimalSeparator separator) {
    // An empty value stands for unlimited degrees of freedom.
    return degrees ? numberToText(*degrees, separator) : "inf";
}

} // namespace

void writeOneSidedAndCuts(std::ostream &out, const analysis::SpeedUncertainty &result,
                          DecimalSeparator separator) {
    writeBound(out, "at-least", result.oneSided.atLeast, result, separator);
    writeBound(out, "at-most", result.oneSided.atMost, result, separator);
    for (const analysis::CutMass &cut : result.cutMasses) {
        // A cut mass lies in (0, largestCutMass], which has its two digits.
        out << "truncated\t" << cut.name << '\t'
            << analysis::twoDigitProbabilityText(cut.mass, separator).value_or("") << '\n';
    }
}

void writeGumBudget(std::ostream &out, const analysis::SpeedUncertainty &result, DecimalSeparator separator) {
    const analysis::GumBudget &gum = result.gum;
    for (const analysis::BudgetRow &row : gum.rows) {
        // The sensitivity is speed per unit of the input, so a unit "m" gives "km/h/m" and an
        // input without a unit plain "km/h".
        const std::string perUnit = row.unit.empty() ? "km/h" : "km/h/" + std::string(row.unit);
        out << "budget\t" << row.name << '\t' << row.kind << '\t'
            << withUnit(analysis::significantText(row.standardUncertainty, budgetDigits, separator), row.unit)
            << '\t' << analysis::significantText(row.sensitivity, budgetDigits, separator) << ' ' << perUnit
            << '\t' << analysis::significantText(row.contribution, budgetDigits, separator) << " km/h\t"
            << row.percent << "%\tdof\t" << degreesText(row.degreesOfFreedom, separator) << '\n';
    }
    // gum.combined and the interval's ends are in m/s, unlike the rows' contributions, and so take
    // the factor here.
    out << "gum\tstdev\t" << analysis::hundredthsText(gum.combined, separator) << " m/s\t"
        << analysis::hundredthsText(gum.combined * kmhPerMeterPerSecond<double>, separator)
        << " km/h\n";
    out << "gum\tcoverage-factor\t" << analysis::significantText(gum.coverageFactor, budgetDigits, separator)
        << "\tdof\t" << degreesText(gum.effectiveDegreesOfFreedom, separator) << '\n';
    out << "gum\tinterval\t" << result.setup.coverageText << "%\t"
        << analysis::hundredthsText(gum.interval.low, separator) << " m/s\t"
        << analysis::hundredthsText(gum.interval.high, separator) << " m/s\t"
        << analysis::hundredthsText(gum.interval.low * kmhPerMeterPerSecond<double>, separator)
        << " km/h\t"
        << analysis::hundredthsText(gum.interval.high * kmhPerMeterPerSecond<double>, separator)
        << " km/h\n";
    const analysis::GumValidation &check = result.gumCheck;
    // The three figures are already in km/h and are written by numberToText, without the cut to
    // budgetDigits.
    out << "gum-check\t" << (check.valid ? "valid" : "not valid") << '\t'
        << numberToText(check.lowDifference, separator) << " km/h\t"
        << numberToText(check.highDifference, separator) << " km/h\t"
        << numberToText(check.tolerance, separator) << " km/h\n";
}

} // namespace quarnel::cli
