#pragma once

#include <cstdint>

namespace quarnel {

// Direct access to the processor's two floating-point units, the x87 unit
// (extended precision) and the SSE unit (double precision). Read and written
// with the processor's own instructions rather than <cfenv>: MinGW-w64's
// fesetenv and fesetexceptflag do not give back the SSE register they saved.

// The exception flags, as both units number them.
enum FloatFlag : unsigned {
    floatInvalid = 0x01,
    floatDenormal = 0x02,
    floatDivideByZero = 0x04,
    floatOverflow = 0x08,
    floatUnderflow = 0x10,
    floatInexact = 0x20,
};

// What code outside the computation can see of the two units: the x87 control
// word, the low byte of the x87 status word (the six flags, stack fault and the
// error summary) and the SSE control and status register.
struct FloatUnitState {
    std::uint16_t x87Control = 0;
    std::uint16_t x87Flags = 0;
    std::uint32_t sseControlStatus = 0;
};

FloatUnitState currentFloatUnitState();

// Puts both units into exactly the given state; the x87 register stack is
// left as it is.
void restoreFloatUnitState(const FloatUnitState &state);

// Extended precision, round to nearest with ties to even, all exceptions
// masked, no flush to zero, no flags raised; the other x87 control bits
// (infinity control, reserved) keep their value. Gives the state it found, for
// restoreFloatUnitState.
FloatUnitState enterComputationState();

// The flags raised in either unit since they were last cleared.
unsigned raisedFloatFlags();
void clearFloatFlags();

} // namespace quarnel
