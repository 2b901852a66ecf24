#pragma once

#include <cfenv>
#include <cstdint>
#include <limits>

namespace quarnel {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Quarnel computes in the 80-bit extended format (64-bit mantissa): long double "
              "must be that format on this platform (x86 or x86-64 with GCC or Clang), or the "
              "results would show different digits");

// Puts the arithmetic environment the computation is defined in for the lifetime
// of the object: extended precision, round to nearest with ties to even, no
// traps, no flags raised. The caller's environment (flags included) comes back
// when the object ends, also when an error leaves the scope.
class ExtendedEnvironment {
public:
    ExtendedEnvironment();
    ~ExtendedEnvironment();
    ExtendedEnvironment(const ExtendedEnvironment &) = delete;
    ExtendedEnvironment &operator=(const ExtendedEnvironment &) = delete;

private:
    std::fenv_t saved_;
};

// The checked steps of the computation. Each one is computed in extended
// precision and then throws EInvalidOp, EZeroDivide or EOverflow when it raised
// invalid operation, division by zero or overflow, in that order of precedence;
// underflow and inexact results pass silently. They need an ExtendedEnvironment.
long double extendedProduct(long double a, long double b);
long double extendedQuotient(long double a, long double b);
long double extendedSquareRoot(long double a);
double storedAsDouble(long double a); // rounds to the nearest double

// Rounds to the nearest integer (ties to even); EInvalidOp when that integer
// does not fit a signed 64-bit integer.
std::int64_t roundedToInt64(long double a);

} // namespace quarnel
