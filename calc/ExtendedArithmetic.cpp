#include "ExtendedArithmetic.h"

#include "CalcErrors.h"

#include <cmath>

namespace quarnel {
namespace {

constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

#if defined(__x86_64__) && defined(__GNUC__)

// The x87 control word: all exceptions masked (0x003F), 64-bit mantissa
// (0x0300), round to nearest (0x0C00 clear). The SSE control and status
// register: all exceptions masked, round to nearest, no flush to zero, no
// flags. Read and written directly: the same on glibc and on MinGW, whose
// fesetenv(FE_DFL_ENV) leaves the SSE flags raised by earlier code in place.
constexpr std::uint16_t x87ModeBits = 0x0F3F;
constexpr std::uint16_t x87Computation = 0x033F;
constexpr std::uint32_t sseModeBits = 0xFFC0;
constexpr std::uint32_t sseComputation = 0x1F80;

std::uint16_t x87ControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint32_t sseControlStatus() {
    std::uint32_t word = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(word));
    return word;
}

// Whether the modes are those of the computation already, read cheaply (the
// full environment takes hundreds of nanoseconds to save and restore).
bool hasComputationModes() {
    return (x87ControlWord() & x87ModeBits) == x87Computation &&
           (sseControlStatus() & sseModeBits) == sseComputation;
}

void setComputationModes() {
    std::feclearexcept(FE_ALL_EXCEPT);
    const std::uint16_t x87 =
        static_cast<std::uint16_t>((x87ControlWord() & ~x87ModeBits) | x87Computation);
    __asm__ volatile("fldcw %0" : : "m"(x87));
    const std::uint32_t sse = sseComputation; // modes, and no flags
    __asm__ volatile("ldmxcsr %0" : : "m"(sse));
}

#else

bool hasComputationModes() {
    return false;
}

void setComputationModes() {
    std::fesetenv(FE_DFL_ENV);
    std::feclearexcept(FE_ALL_EXCEPT);
}

#endif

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
        setComputationModes();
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
