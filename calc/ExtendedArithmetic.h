#pragma once

#include "calc/FloatUnit.h"

#include <cstdint>
#include <limits>

namespace quarnel {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Quarnel computes in the 80-bit extended format (64-bit mantissa): long double "
              "must be that format on this platform (x86 or x86-64 with GCC or Clang), or the "
              "results would show different digits");

// Puts the arithmetic environment the computation is defined in for the lifetime
// of the object: extended precision, round to nearest with ties to even, no
// traps, no flags raised. When the object ends, both floating-point units are
// exactly as the caller left them (control words, flags and SSE register), also
// when an error leaves the scope: the caller's thread may run code that traps on
// a flag or mode it did not set.
class ExtendedEnvironment {
public:
    ExtendedEnvironment();
    ~ExtendedEnvironment();
    ExtendedEnvironment(const ExtendedEnvironment &) = delete;
    ExtendedEnvironment &operator=(const ExtendedEnvironment &) = delete;

private:
    FloatUnitState caller_;
};

// The checked steps of the computation. Each one is computed in extended
// precision and then throws EInvalidOp, EZeroDivide or EOverflow when it raised
// invalid operation, division by zero or overflow, in that order of precedence;
// underflow and inexact results pass silently. They run inside an
// ExtendedEnvironment and start with none of those three flags raised (a step
// that raises one throws).
long double extendedProduct(long double a, long double b);
long double extendedSquareRoot(long double a);
double storedAsDouble(long double a); // rounds to the nearest double

// a × b and a ⁄ b in extended precision, rounded to a double.
double productAsDouble(double a, double b);
double quotientAsDouble(double a, double b);

// Rounds to two decimals: value × 100 rounded to an integer (ties to even),
// EInvalidOp when that does not fit a signed 64-bit integer, then that integer
// ⁄ 100 rounded to a double.
double hundredthsAsDouble(long double value);

} // namespace quarnel
