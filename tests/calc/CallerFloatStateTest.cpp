// The computation leaves the caller's floating-point units exactly as it found
// them: the x87 control word and flags and the SSE register (_mm_getcsr), after
// a result and after each kind of error. The GUI thread runs Qt's and Windows'
// code between computations; a mask or flag left behind would make that code
// trap or round differently.
#include "calc/CalcErrors.h"
#include "calc/SpeedComputation.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <cstdint>
#include <cstdio>
#include <string>

using namespace quarnel;

namespace {

// The caller's units, set and read with the processor's instructions.
struct UnitWords {
    std::uint16_t x87Control;
    std::uint16_t x87Flags; // low byte of the status word
    std::uint32_t mxcsr;

    friend bool operator==(const UnitWords &, const UnitWords &) = default;
};

void PrintTo(const UnitWords &words, std::ostream *out) {
    char text[64];
    std::snprintf(text, sizeof text, "x87 control %04X, x87 flags %02X, MXCSR %04X",
                  unsigned{words.x87Control}, unsigned{words.x87Flags}, unsigned{words.mxcsr});
    *out << text;
}

UnitWords readUnits() {
    std::uint16_t control = 0;
    std::uint16_t status = 0;
    __asm__ volatile("fnstcw %0\n\tfnstsw %1" : "=m"(control), "=m"(status) : : "memory");
    return {control, static_cast<std::uint16_t>(status & 0xFF), _mm_getcsr()};
}

void setUnits(const UnitWords &words) {
    std::uint32_t environment[7] = {}; // fnstenv's 28-byte layout
    __asm__ volatile("fnstenv %0" : "=m"(environment) : : "memory");
    environment[0] = (environment[0] & 0xFFFF0000u) | words.x87Control;
    environment[1] = (environment[1] & ~0xFFu) | words.x87Flags;
    __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
    _mm_setcsr(words.mxcsr);
}

struct CallerState {
    const char *name;
    UnitWords words;
};

void PrintTo(const CallerState &row, std::ostream *out) {
    *out << row.name;
}

// x87 control: 0x003F masks, 0x0300 precision (0x0200 double), 0x0C00
// rounding (0x0400 down, 0x0800 up, 0x0C00 toward zero). MXCSR: 0x003F flags,
// 0x1F80 masks, 0x6000 rounding (0x4000 up, 0x6000 toward zero), 0x8000 flush
// to zero, 0x0040 denormals are zero.
const CallerState callerStates[] = {
    {"ProcessStart", {0x037F, 0x00, 0x1F80}},
    // As the window's thread was seen between two computations.
    {"FlagsLeftByOtherCode", {0x037F, 0x20, 0x1FA3}},
    {"InvalidRaisedInBothUnits", {0x037F, 0x21, 0x1FA1}},
    {"DivisionAndOverflowRaised", {0x037F, 0x0C, 0x1F8C}},
    {"DoublePrecisionTowardZero", {0x0E7F, 0x00, 0x7F80}},
    {"UpwardFlushToZero", {0x0B7F, 0x20, 0xDFE0}},
    {"DivisionByZeroTrapsUnmasked", {0x037B, 0x00, 0x1D80}},
};

const DecimalSeparator point;

// One result and one of each error; the tie row rounds to 0.12 only to nearest.
struct Computation {
    const char *name;
    BrakingTexts texts;
    std::string outcome;
};

const Computation computations[] = {
    {"Result", {"1", "1", "1255.68", "1"}, "0.12 m/s 0.45 km/h"},
    {"ZeroDivide", {"10", "0.7", "0", "1500"}, "Floating point division by zero"},
    {"InvalidOp", {"0.00", "0.00", "0.00", "0.00"}, "Invalid floating point operation"},
    {"Overflow", {"1E300", "1E300", "1", "1"}, "Floating point overflow"},
    {"ConvertError", {"10", "0.7", "1000", "abc"}, "'abc' is not a valid floating point value"},
};

class CallerFloatStateTest : public testing::TestWithParam<CallerState> {};

TEST_P(CallerFloatStateTest, IsExactlyAsBeforeAfterEachOutcome) {
    for (const Computation &computation : computations) {
        SCOPED_TRACE(computation.name);
        const UnitWords own = readUnits();
        setUnits(GetParam().words);
        std::string outcome;
        try {
            const SpeedResult result = computeSpeed(computation.texts, point);
            outcome = result.metersPerSecondText + " " + result.kilometersPerHourText;
        } catch (const CalcError &error) {
            outcome = error.what();
        }
        const UnitWords after = readUnits();
        setUnits(own);

        EXPECT_EQ(outcome, computation.outcome);
        EXPECT_EQ(after, GetParam().words);
    }
}

INSTANTIATE_TEST_SUITE_P(CallerStates, CallerFloatStateTest, testing::ValuesIn(callerStates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
