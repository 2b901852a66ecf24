#include "calc/SpeedComputation.h"

#include "calc/ExtendedArithmetic.h"
#include "calc/NumberReading.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"

namespace quarnel {
namespace {

// Each step of the model in extended precision, rounded to a double.
struct ExtendedStepsRoundedToDouble {
    static double product(double a, double b) { return productAsDouble(a, b); }
    static double quotient(double a, double b) { return quotientAsDouble(a, b); }
};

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

double squaredSpeed(const BrakingInputs &inputs) {
    return quarnel::squaredSpeed<ExtendedStepsRoundedToDouble>(inputs.distance, inputs.friction,
                                                               inputs.weight1, inputs.weight2);
}

// The speeds from the stored inputs, inside the computation's environment.
SpeedResult speedOf(const BrakingInputs &inputs, DecimalSeparator separator) {
    const double q = squaredSpeed(inputs);

    SpeedResult result;
    // The km/h value is derived from the unrounded root, not from the m/s value.
    result.metersPerSecond = hundredthsAsDouble(extendedSquareRoot(q));
    result.kilometersPerHour = hundredthsAsDouble(
        extendedProduct(extendedSquareRoot(q), kmhPerMeterPerSecond<long double>));
    result.metersPerSecondText = numberToText(result.metersPerSecond, separator) + " m/s";
    result.kilometersPerHourText = numberToText(result.kilometersPerHour, separator) + " km/h";
    return result;
}

// The constant is read like any typed text; its value is not used, but it
// fails whenever its separator is not ".".
void readConstant(DecimalSeparator separator) {
    readStoredNumber("9.81", separator);
}

} // namespace

SpeedResult computeSpeed(const BrakingTexts &texts, Separators separators) {
    const ExtendedEnvironment environment;
    readConstant(separators.constant);
    return speedOf(readInputs(texts, separators.texts), separators.texts);
}

SpeedResult computeSpeed(const ReadInputs &values, Separators separators) {
    const ExtendedEnvironment environment;
    readConstant(separators.constant);
    // Stored in the texts' order, as readInputs does.
    BrakingInputs inputs;
    inputs.distance = storedAsDouble(values.distance);
    inputs.friction = storedAsDouble(values.friction);
    inputs.weight1 = storedAsDouble(values.weight1);
    inputs.weight2 = storedAsDouble(values.weight2);
    return speedOf(inputs, separators.texts);
}

} // namespace quarnel
