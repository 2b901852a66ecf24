#include "calc/ExtendedArithmetic.h"

#include "calc/CalcErrors.h"

#include <cmath>

namespace quarnel {
namespace {

void throwOnFloatFault() {
    const unsigned raised = raisedFloatFlags();
    if ((raised & floatInvalid) != 0) {
        throw EInvalidOp();
    }
    if ((raised & floatDivideByZero) != 0) {
        throw EZeroDivide();
    }
    if ((raised & floatOverflow) != 0) {
        throw EOverflow();
    }
}

} // namespace

ExtendedEnvironment::ExtendedEnvironment()
    : caller_(enterComputationState()) {}

ExtendedEnvironment::~ExtendedEnvironment() {
    restoreFloatUnitState(caller_);
}

// Every step reads its operands from volatile objects and writes its result to
// one before testing the flags: the compiler can neither fold the arithmetic nor
// move it across the flag test.

long double extendedProduct(long double a, long double b) {
    volatile long double x = a;
    volatile long double y = b;
    volatile long double result = x * y;
    throwOnFloatFault();
    return result;
}

long double extendedSquareRoot(long double a) {
    volatile long double x = a;
    volatile long double result = std::sqrt(x);
    throwOnFloatFault();
    return result;
}

double storedAsDouble(long double a) {
    volatile long double x = a;
    volatile double result = static_cast<double>(x);
    throwOnFloatFault();
    return result;
}

double productAsDouble(double a, double b) {
    volatile long double x = a;
    volatile long double y = b;
    volatile double result = static_cast<double>(x * y);
    throwOnFloatFault();
    return result;
}

double quotientAsDouble(double a, double b) {
    volatile long double x = a;
    volatile long double y = b;
    volatile double result = static_cast<double>(x / y);
    throwOnFloatFault();
    return result;
}

double hundredthsAsDouble(long double value) {
    constexpr long double hundred = 100.0L;
    volatile long double x = value;
    // rint rounds in the current mode, to nearest with ties to even.
    const long double count = std::rint(x * hundred);
    // 2^63 is the first integer beyond the range; a NaN fails both tests.
    constexpr long double limit = 9223372036854775808.0L;
    if (!(count >= -limit && count < limit)) {
        throw EInvalidOp();
    }
    volatile long double whole = static_cast<long double>(static_cast<std::int64_t>(count));
    volatile double result = static_cast<double>(whole / hundred);
    throwOnFloatFault();
    return result;
}

} // namespace quarnel
