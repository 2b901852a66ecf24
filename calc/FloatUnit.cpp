#include "calc/FloatUnit.h"

#if !(defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)))
#error "the computation needs the x87 unit of an x86 processor and GCC-style inline assembly"
#endif

namespace quarnel {
namespace {

// x87 control word: exception masks (0x003F), precision (0x0300), rounding
// (0x0C00). Computation: all masked, 64-bit mantissa, to nearest.
constexpr std::uint16_t x87ModeBits = 0x0F3F;
constexpr std::uint16_t x87Computation = 0x033F;
constexpr std::uint16_t x87FlagBits = 0x00FF;
// SSE: all exceptions masked, to nearest, no flush to zero, no flags.
constexpr std::uint32_t sseComputation = 0x1F80;
constexpr unsigned exceptionFlagBits = 0x003F; // the same six in both units

// The x87 environment as fnstenv stores it (32-bit layout, also in 64-bit
// mode): control word, status word, tag word, then the last instruction and
// operand pointers.
struct X87Environment {
    std::uint32_t control;
    std::uint32_t status;
    std::uint32_t rest[5];
};

#if defined(__x86_64__) || defined(__SSE__)
std::uint32_t sseRegister() {
    std::uint32_t word = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(word) : : "memory");
    return word;
}

void setSseRegister(std::uint32_t word) {
    __asm__ volatile("ldmxcsr %0" : : "m"(word) : "memory");
}
#else
// A processor without SSE: the x87 unit does all the arithmetic.
std::uint32_t sseRegister() {
    return 0;
}

void setSseRegister(std::uint32_t) {}
#endif

std::uint16_t x87ControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

std::uint16_t x87StatusWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstsw %0" : "=m"(word) : : "memory");
    return word;
}

void setX87ControlWord(std::uint16_t word) {
    __asm__ volatile("fldcw %0" : : "m"(word) : "memory");
}

void clearX87Flags() {
    __asm__ volatile("fnclex" : : : "memory");
}

// The flags can only be raised by loading a whole environment. The current one
// is taken as the base so that the register stack (top and tags) is kept.
void setX87ControlAndFlags(std::uint16_t control, std::uint16_t flags) {
    X87Environment environment{};
    __asm__ volatile("fnstenv %0" : "=m"(environment) : : "memory");
    environment.control = (environment.control & 0xFFFF0000u) | control;
    environment.status = (environment.status & ~std::uint32_t{x87FlagBits}) | flags;
    __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
}

} // namespace

FloatUnitState currentFloatUnitState() {
    FloatUnitState state;
    state.x87Control = x87ControlWord();
    state.x87Flags = x87StatusWord() & x87FlagBits;
    state.sseControlStatus = sseRegister();
    return state;
}

// Writing costs more than reading (fldenv most of all): only what differs is
// written, which keeps repeated and nested computations fast.

void restoreFloatUnitState(const FloatUnitState &state) {
    const FloatUnitState now = currentFloatUnitState();
    if (now.x87Flags != state.x87Flags && state.x87Flags != 0) {
        setX87ControlAndFlags(state.x87Control, state.x87Flags);
    } else {
        // The flags first, so that one raised here never meets an exception
        // that the caller has unmasked.
        if (now.x87Flags != state.x87Flags) {
            clearX87Flags();
        }
        if (now.x87Control != state.x87Control) {
            setX87ControlWord(state.x87Control);
        }
    }
    if (now.sseControlStatus != state.sseControlStatus) {
        setSseRegister(state.sseControlStatus);
    }
}

FloatUnitState enterComputationState() {
    const FloatUnitState caller = currentFloatUnitState();
    if (caller.x87Flags != 0) {
        clearX87Flags();
    }
    const auto control =
        static_cast<std::uint16_t>((caller.x87Control & ~x87ModeBits) | x87Computation);
    if (caller.x87Control != control) {
        setX87ControlWord(control);
    }
    if (caller.sseControlStatus != sseComputation) {
        setSseRegister(sseComputation);
    }
    return caller;
}

unsigned raisedFloatFlags() {
    return (x87StatusWord() | sseRegister()) & exceptionFlagBits;
}

void clearFloatFlags() {
    clearX87Flags();
    setSseRegister(sseRegister() & ~exceptionFlagBits);
}

} // namespace quarnel
