#pragma once

#include "calc/DecimalSeparator.h"

#include <string>
#include <string_view>

namespace quarnel {

// The four measured quantities, each stored as a double.
struct BrakingInputs {
    double distance = 0; // metres travelled together after the collision
    double friction = 0; // friction coefficient of that path
    double weight1 = 0;  // kilograms
    double weight2 = 0;  // kilograms
};

// The two speeds, each rounded to two decimals, and their display texts.
struct SpeedResult {
    double metersPerSecond = 0;
    double kilometersPerHour = 0;
    std::string metersPerSecondText;   // e.g. "14.35 m/s"
    std::string kilometersPerHourText; // e.g. "51.67 km/h"
};

// The texts of the four input boxes, as typed.
struct BrakingTexts {
    std::string_view distance;
    std::string_view friction;
    std::string_view weight1;
    std::string_view weight2;
};

// The decimal separators of one computation: that of the typed texts and of
// the result texts, and that with which the program's own constant "9.81" is
// read. The window reads both with the regional one; a command line that
// takes numbers written with "," reads its constant with ".".
struct Separators {
    DecimalSeparator texts;
    DecimalSeparator constant;

    Separators() = default; // "." for both

    // Both the same, as in the window.
    Separators(DecimalSeparator
                   both) // NOLINT(google-explicit-constructor): one separator is the usual case
        : texts(both)
        , constant(both) {}
    Separators(DecimalSeparator texts, DecimalSeparator constant)
        : texts(texts)
        , constant(constant) {}
};

// Converts the four texts and computes v = sqrt(m2 * mu * d * 19.62 / m1).
// Throws one of EConvertError, EOverflow, EZeroDivide or EInvalidOp; a failed
// computation returns nothing.
SpeedResult computeSpeed(const BrakingTexts &texts, Separators separators);

// The four texts' values as the number conversion reads them (textToNumber),
// before each is stored as a double.
struct ReadInputs {
    long double distance = 0;
    long double friction = 0;
    long double weight1 = 0;
    long double weight2 = 0;
};

// computeSpeed for texts that were read already: the same result and the same
// errors as from the texts they were read from, so that texts read once to be
// checked need not be read again.
SpeedResult computeSpeed(const ReadInputs &values, Separators separators);

} // namespace quarnel
