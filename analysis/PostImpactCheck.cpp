/*
 * Checks a computed impact speed against the speed at which both vehicles slid off together, and
 * words the warning when it lies below. The typed texts are turned into doubles, the slide speed
 * is computed from friction and distance, and the weights alone decide speedBelow. An interval
 * computation runs this once for each corner, and postImpactRangeWarning picks at most one notice
 * from the two results. A slide speed that cannot be computed gives an empty optional, which leads
 * to no warning rather than to an error.
 */
#include "analysis/PostImpactCheck.h"

#include "analysis/range/SpeedRange.h"
#include "calc/CalcErrors.h"
#include "calc/ExtendedArithmetic.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"

namespace quarnel::analysis {
namespace {

double storedValue(std::string_view text, DecimalSeparator separator) {
    return static_cast<double>(textToNumber(text, separator));
}

} // namespace

std::optional<PostImpactCheck> postImpactCheck(const BrakingInputs &inputs,
                                               DecimalSeparator separator) {
    PostImpactCheck check;
    try {
        // The environment lasts to the end of the try block: the products, the root and both
        // roundings run within it, and the texts are written after it has gone.
        const ExtendedEnvironment environment;
        // μ × d × 19.62, each step rounded to a double, as the speed's own product.
        const double q = productAsDouble(productAsDouble(inputs.friction, inputs.distance),
                                         twiceGravity<double>);
        const long double root = extendedSquareRoot(q);
        check.slide.metersPerSecond = hundredthsAsDouble(root);
        // The km/h come from the unrounded root, not from the rounded m/s. With μ = 0.7 and d = 20
        // the root of 274.68 is 16.5735, which gives 59.66 km/h; 16.57 · 3.6 would give 59.65.
        check.slide.kilometersPerHour =
            hundredthsAsDouble(extendedProduct(root, kmhPerMeterPerSecond<long double>));
    } catch (const CalcError &) {
        return std::nullopt;
    }
    check.slide.metersPerSecondText = numberToText(check.slide.metersPerSecond, separator) + " m/s";
    check.slide.kilometersPerHourText =
        numberToText(check.slide.kilometersPerHour, separator) + " km/h";
    // v = √(m2 ⁄ m1)·w exactly: the weights decide, with no rounding of two
    // roots that could part equal weights.
    check.speedBelow = inputs.weight2 < inputs.weight1;
    return check;
}

std::optional<PostImpactCheck> postImpactCheck(const BrakingTexts &texts,
                                               DecimalSeparator separator) {
    // This block is needed besides the one in the other overload, because the four conversions run
    // before that overload is entered.
    try {
        return postImpactCheck(BrakingInputs{storedValue(texts.distance, separator),
                                             storedValue(texts.friction, separator),
                                             storedValue(texts.weight1, separator),
                                             storedValue(texts.weight2, separator)},
                               separator);
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

// With weight1 1000..1500 and weight2 1200..1300 the lowest corner compares 1200 with 1500 and is
// below, the highest compares 1300 with 1000 and is not: the model fails only part of the
// intervals.
CornerChecks postImpactCornerChecks(const RangeInputs &inputs, DecimalSeparator separator) {
    return {postImpactCheck(cornerTexts(inputs, Corner::lowest), separator),
            postImpactCheck(cornerTexts(inputs, Corner::highest), separator)};
}

// Does not look at speedBelow, so the caller has to test it first. Both texts already carry their
// unit.
Notice postImpactWarning(const SpeedResult &speed, const PostImpactCheck &check) {
    return notice("quarnel-calc: warning: the impact speed %1 lies below %2, the speed "
                  "sqrt(2 mu g d) at which both vehicles slid off together after the impact; "
                  "the impact speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + m2) "
                  "w), so the model does not fit these inputs (weight 2 below weight 1)",
                  {speed.kilometersPerHourText, check.slide.kilometersPerHourText});
}

// The flag only selects the wording; speed and check must both belong to the corner it names.
Notice postImpactCornerWarning(bool lowestCorner, const SpeedResult &speed,
                               const PostImpactCheck &check) {
    return notice(lowestCorner
                      ? catalogued("quarnel-calc: warning: at the lowest corner the impact "
                                   "speed %1 lies below %2, the speed sqrt(2 mu g d) at which "
                                   "both vehicles slid off together at that corner; the impact "
                                   "speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + "
                                   "m2) w), so the model does not fit part of the intervals "
                                   "(weight 2 below weight 1)")
                      : catalogued("quarnel-calc: warning: at the highest corner the impact "
                                   "speed %1 lies below %2, the speed sqrt(2 mu g d) at which "
                                   "both vehicles slid off together at that corner; the impact "
                                   "speed of vehicle 1 cannot be lower (momentum: m1 v = (m1 + "
                                   "m2) w), so the model fits no point of the intervals "
                                   "(weight 2 below weight 1 throughout)"),
                  {speed.kilometersPerHourText, check.slide.kilometersPerHourText});
}

std::optional<Notice> postImpactRangeWarning(const RangeInputs &inputs, const SpeedRange &range,
                                             DecimalSeparator separator) {
    const CornerChecks checks = postImpactCornerChecks(inputs, separator);
    // The highest corner has to be asked first. When its weight2 HIGH is below weight1 LOW, the
    // lowest corner is below as well, so the opposite order would report a failure throughout as a
    // failure in part.
    if (checks.highest && checks.highest->speedBelow)
        return postImpactCornerWarning(false, range.highest, *checks.highest);
    // Reached also when the highest corner's check is empty; the lowest then decides alone.
    if (checks.lowest && checks.lowest->speedBelow)
        return postImpactCornerWarning(true, range.lowest, *checks.lowest);
    return std::nullopt;
}

} // namespace quarnel::analysis
