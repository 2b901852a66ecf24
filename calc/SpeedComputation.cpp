#include "SpeedComputation.h"

#include "ExtendedArithmetic.h"
#include "NumberReading.h"
#include "NumberText.h"

namespace quarnel {
namespace {

// Twice the gravitational acceleration, as the double nearest to 19.62.
constexpr double twiceGravity = 19.62;
constexpr long double kilometersPerHourPerMeterPerSecond = 3.6L;
constexpr long double hundredths = 100.0L;

double readStoredNumber(std::string_view text, DecimalSeparator separator) {
    return storedAsDouble(readNumber(text, separator));
}

// In the order the texts are checked; the first that fails decides the error.
BrakingInputs readInputs(const BrakingTexts &texts, DecimalSeparator separator) {
    BrakingInputs inputs;
    inputs.distance = readStoredNumber(texts.distance, separator);
    inputs.friction = readStoredNumber(texts.friction, separator);
    inputs.weight1 = readStoredNumber(texts.weight1, separator);
    inputs.weight2 = readStoredNumber(texts.weight2, separator);
    return inputs;
}

// m2 × μ × d × 19.62 ⁄ m1, each step rounded to a double before the next.
double squaredSpeed(const BrakingInputs &inputs) {
    double t = storedAsDouble(extendedProduct(inputs.weight2, inputs.friction));
    t = storedAsDouble(extendedProduct(t, inputs.distance));
    t = storedAsDouble(extendedProduct(t, twiceGravity));
    return storedAsDouble(extendedQuotient(t, inputs.weight1));
}

// Rounds to two decimals through a whole number of hundredths.
double roundedToHundredths(long double value) {
    const std::int64_t count = roundedToInt64(extendedProduct(value, hundredths));
    return storedAsDouble(extendedQuotient(static_cast<long double>(count), hundredths));
}

} // namespace

SpeedResult computeSpeed(const BrakingTexts &texts, DecimalSeparator separator) {
    const ExtendedEnvironment environment;

    // The constant is read with the regional separator like any typed text; its
    // value is not used, but it fails whenever the separator is not ".".
    readStoredNumber("9.81", separator);

    const double q = squaredSpeed(readInputs(texts, separator));

    SpeedResult result;
    // The km/h value is derived from the unrounded root, not from the m/s value.
    result.metersPerSecond = roundedToHundredths(extendedSquareRoot(q));
    result.kilometersPerHour = roundedToHundredths(
        extendedProduct(extendedSquareRoot(q), kilometersPerHourPerMeterPerSecond));
    result.metersPerSecondText = numberToText(result.metersPerSecond, separator) + " m/s";
    result.kilometersPerHourText = numberToText(result.kilometersPerHour, separator) + " km/h";
    return result;
}

} // namespace quarnel
