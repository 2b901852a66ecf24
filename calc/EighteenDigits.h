#pragma once

#include <cstdint>
#include <optional>

namespace quarnel {

// A positive number rounded to 18 significant digits, half to even:
// digits × 10^(exponent - 17), with 10^17 <= digits < 10^18.
struct EighteenDigits {
    std::uint64_t digits = 0;
    int exponent = 0; // the decimal exponent of the first digit
};

// Exact integer arithmetic for a positive finite double between about 1E-5
// and 1.7E38; nothing outside that range.
std::optional<EighteenDigits> eighteenDigitsExact(double value);

// The C library's correctly rounded printing, for any positive finite double.
// Needs round to nearest.
EighteenDigits eighteenDigitsPrinted(double value);

// The fast way where it applies, else the C library's.
EighteenDigits eighteenDigits(double value);

} // namespace quarnel
