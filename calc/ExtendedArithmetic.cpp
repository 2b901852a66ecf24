#include "ExtendedArithmetic.h"

#include "CalcErrors.h"

#include <cmath>

namespace quarnel {
namespace {

void throwOnFloatFault() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if ((raised & FE_INVALID) != 0) {
        throw EInvalidOp();
    }
    if ((raised & FE_DIVBYZERO) != 0) {
        throw EZeroDivide();
    }
    if ((raised & FE_OVERFLOW) != 0) {
        throw EOverflow();
    }
}

} // namespace

ExtendedEnvironment::ExtendedEnvironment() {
    std::fegetenv(&saved_);
    std::fesetenv(FE_DFL_ENV);
}

ExtendedEnvironment::~ExtendedEnvironment() {
    std::fesetenv(&saved_);
}

// Every step reads its operands from volatile objects and writes its result to
// one, between clearing and testing the flags: the compiler can neither fold the
// arithmetic nor move it across the flag test.

long double extendedProduct(long double a, long double b) {
    volatile long double x = a;
    volatile long double y = b;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double result = x * y;
    throwOnFloatFault();
    return result;
}

long double extendedQuotient(long double a, long double b) {
    volatile long double x = a;
    volatile long double y = b;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double result = x / y;
    throwOnFloatFault();
    return result;
}

long double extendedSquareRoot(long double a) {
    volatile long double x = a;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double result = std::sqrt(x);
    throwOnFloatFault();
    return result;
}

double storedAsDouble(long double a) {
    volatile long double x = a;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double result = static_cast<double>(x);
    throwOnFloatFault();
    return result;
}

std::int64_t roundedToInt64(long double a) {
    volatile long double x = a;
    const long double integer = std::nearbyint(x);
    // 2^63 is the first integer beyond the range; a NaN fails both tests.
    constexpr long double limit = 9223372036854775808.0L;
    if (!(integer >= -limit && integer < limit)) {
        throw EInvalidOp();
    }
    return static_cast<std::int64_t>(integer);
}

} // namespace quarnel
