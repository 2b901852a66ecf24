#include "ExtendedArithmetic.h"

#include "CalcErrors.h"

#include <cmath>

#if defined(__GLIBC__) && defined(__x86_64__)
#include <fpu_control.h>
#include <xmmintrin.h>
#endif

namespace quarnel {
namespace {

constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Whether the modes are those of the computation already, read cheaply (the
// full environment takes hundreds of nanoseconds to save and restore).
bool hasComputationModes() {
#if defined(__GLIBC__) && defined(__x86_64__)
    constexpr fpu_control_t precisionRoundingMasks = 0x0300 | 0x0C00 | 0x003F;
    constexpr fpu_control_t wanted = _FPU_EXTENDED | _FPU_RC_NEAREST | 0x003F;
    fpu_control_t x87 = 0;
    _FPU_GETCW(x87);
    constexpr unsigned sseControlBits = 0xFFC0; // masks, rounding, flush to zero
    constexpr unsigned sseDefault = 0x1F80;
    return (x87 & precisionRoundingMasks) == wanted &&
           (_mm_getcsr() & sseControlBits) == sseDefault;
#else
    return false;
#endif
}

void throwOnFloatFault() {
    const int raised = std::fetestexcept(faultFlags);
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
    if (!hasComputationModes()) {
        replaced_ = true;
        std::fegetenv(&saved_);
        std::fesetenv(FE_DFL_ENV);
        return;
    }
    raisedFaults_ = std::fetestexcept(faultFlags);
    std::fegetexceptflag(&savedFaults_, faultFlags);
    if (raisedFaults_ != 0) {
        std::feclearexcept(faultFlags);
    }
}

ExtendedEnvironment::~ExtendedEnvironment() {
    if (replaced_) {
        std::fesetenv(&saved_);
    } else if (std::fetestexcept(faultFlags) != raisedFaults_) {
        std::fesetexceptflag(&savedFaults_, faultFlags);
    }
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
