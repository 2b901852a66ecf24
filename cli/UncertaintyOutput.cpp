/*
 * Turns a finished speed uncertainty result into tab-separated lines, and supplies the fixed words
 * and the rounded-up tolerance that those lines use. The main writer passes the stream to small
 * local helpers and to the writers of the cut and budget lines, so the order of the calls is the
 * order of the output. Means, deviations and interval ends are held in m/s and converted to km/h
 * as they are printed, while texts stored in the result are copied unchanged. The caller therefore
 * passes the decimal mark with which those texts were made.
 */
#include "cli/UncertaintyOutput.h"

#include "analysis/uncertainty/SignificantText.h"
#include "analysis/uncertainty/Xoshiro256.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"
#include "cli/BudgetOutput.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace quarnel::cli {

using analysis::hundredthsText;
namespace {

// The km/h figure comes from the unrounded m/s value, so rounding does not add up: 13.478 m/s
// gives 48.52 km/h, whereas the printed 13.48 would give 48.53. The line is left open, and the
// caller ends it.
void writeSpeeds(std::ostream &out, double metersPerSecond, DecimalSeparator separator) {
    out << hundredthsText(metersPerSecond, separator) << " m/s\t"
        << hundredthsText(metersPerSecond * kmhPerMeterPerSecond<double>, separator) << " km/h";
}

// Gives both ends in m/s and then both again in km/h, and ends the line itself. The percentage
// comes from the shared setup, so every interval of one result shows the same coverage.
void writeInterval(std::ostream &out, std::string_view key,
                   const analysis::CoverageInterval &interval,
                   const analysis::SpeedUncertainty &result, DecimalSeparator separator) {
    out << key << '\t' << result.setup.coverageText << "%\t"
        << hundredthsText(interval.low, separator) << " m/s\t"
        << hundredthsText(interval.high, separator) << " m/s\t"
        << hundredthsText(interval.low * kmhPerMeterPerSecond<double>, separator) << " km/h\t"
        << hundredthsText(interval.high * kmhPerMeterPerSecond<double>, separator) << " km/h\n";
}

} // namespace

// Two significant digits, rounded up (a tolerance reached is never shown
// smaller than it is): "0.05", "0.0031".
std::string toleranceText(double value, DecimalSeparator separator) {
    // The negated test also catches NaN. A negative value would keep the second loop below running
    // for ever, and zero would end in zero divided by zero.
    if (!(value > 0)) {
        return "0";
    }
    // The unit becomes the place value of the second significant digit, so that value / unit lies
    // from 10 up to 100. At most one of the two loops runs: 1234 gives a unit of 100, 0.00312 a
    // unit of 0.0001.
    double unit = 1;
    while (value >= 100 * unit) {
        unit *= 10;
    }
    while (value < 10 * unit) {
        unit /= 10;
    }
    // Rounding goes up to whole units: 0.00312 is 31.2 units and becomes 32, shown as 0.0032. The
    // small subtraction keeps a quotient that floating-point error has put just above a whole
    // number, such as 31.000000000000004, from being raised to 32.
    const double digits = std::ceil(value / unit - 1e-9);
    int decimals = 0;
    // Counts the decimals needed to show one unit, four for 0.0001. Repeated division and
    // multiplication by 10 may leave u slightly below 1, and comparing with 0.99 avoids an extra
    // decimal then. The limit of 20 bounds the length for tiny values.
    for (double u = unit; u < 0.99 && decimals < 20; u *= 10) {
        ++decimals;
    }
    std::ostringstream text;
    // The global locale could group digits or write another decimal mark; the classic one ensures
    // the point that the replacement below looks for.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << digits * unit;
    std::string written = text.str();
    // A value shown without decimals has no point to replace. The mark is inserted as a string
    // because one character may take several bytes in UTF-8.
    if (written.find('.') != std::string::npos) {
        written.replace(written.find('.'), 1, separator.utf8());
    }
    return written;
}

// These words are output keys and do not pass through the translations. Whatever is neither of the
// two settled verdicts reads as inconclusive, including a verdict added to the enumeration later.
std::string_view verdictKey(analysis::LimitVerdict verdict) {
    switch (verdict) {
    case analysis::LimitVerdict::exceeded:
        return "exceeded";
    case analysis::LimitVerdict::notExceeded:
        return "not exceeded";
    default:
        return "inconclusive";
    }
}

// The default stands for a run that ended at the trial cap, so a new way of stopping needs its own
// case here or it will be reported as the cap.
std::string_view stoppingKey(analysis::Stopping stopping) {
    switch (stopping) {
    case analysis::Stopping::fixed:
        return "fixed";
    case analysis::Stopping::adaptive:
        return "adaptive";
    default:
        return "adaptive-cap";
    }
}

void writeSpeedUncertainty(std::ostream &out, const analysis::SpeedUncertainty &result,
                           DecimalSeparator separator) {
    // Both texts already carry their units, so none is added here, unlike in the lines that
    // follow.
    out << "estimate\t" << result.estimate.metersPerSecondText << '\t'
        << result.estimate.kilometersPerHourText << '\n';
    out << "mean\t";
    writeSpeeds(out, result.mean, separator);
    out << "\nstdev\t";
    writeSpeeds(out, result.stdev, separator);
    out << '\n';
    writeInterval(out, "interval", result.symmetric, result, separator);
    writeInterval(out, "shortest", result.shortest, result, separator);
    writeOneSidedAndCuts(out, result, separator); // at-least, at-most, truncated
    for (const analysis::InputShare &share : result.shares) {
        out << "share\t" << share.name << '\t' << share.percent << "%\n";
    }
    writeGumBudget(out, result, separator); // budget, gum, gum-check
    // The limit is optional, and without one neither line appears. The undecided line depends on
    // the limit check as well, so it can only follow a limit line.
    if (result.limit) {
        const analysis::LimitCheck &limit = *result.limit;
        out << "limit\t" << limit.limitText << " km/h\t" << limit.probabilityText << '\t'
            << limit.uncertaintyText << '\t' << verdictKey(limit.verdict) << '\n';
        if (limit.undecided) {
            out << "undecided\ttrials-needed\t" << limit.trialsNeeded << '\n';
        }
    }
    // The number of trials, the seed and the generator's name stand together because a repeated
    // run needs all of them to draw the same numbers.
    out << "trials\t" << result.trials << "\tseed\t" << result.setup.seed << "\tgenerator\t"
        << analysis::Xoshiro256::name << "\tredraws\t" << result.redraws << "\tprocedure\t"
        << stoppingKey(result.stopping) << '\n';
    // A fixed number of trials has no tolerance to meet. Both adaptive endings get the line, so a
    // run stopped at the cap shows how far it came.
    if (result.stopping != analysis::Stopping::fixed) {
        out << "tolerance\t" << numberToText(result.tolerance, separator) << " km/h\treached\t"
            << toleranceText(result.reached, separator) << " km/h\n";
    }
}

std::string uncertaintyLines(const analysis::SpeedUncertainty &uncertainty) {
    std::ostringstream lines;
    // The mark given here reaches only the numbers formatted during this call. Texts stored in the
    // result keep theirs, so the result must have been computed with the point for the lines to be
    // uniform.
    writeSpeedUncertainty(lines, uncertainty, DecimalSeparator());
    return lines.str();
}

} // namespace quarnel::cli
