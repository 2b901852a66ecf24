#include "calc/SignificantDigits.h"

#include "calc/EighteenDigits.h"

#include <cmath>
#include <cstdint>

namespace quarnel {

SignificantDigits significantDigits(double value) {
    const EighteenDigits rounded = eighteenDigits(std::fabs(value));

    // Cut to 15 digits; a 16th digit of 5 or more adds one, carrying through
    // nines (a carry out of the first digit gives 1 with the exponent one higher).
    std::uint64_t shown = rounded.digits / 1000;
    int exponent = rounded.exponent + 1;
    if (rounded.digits / 100 % 10 >= 5) {
        ++shown;
        constexpr std::uint64_t beyondFifteenDigits = 1'000'000'000'000'000;
        if (shown == beyondFifteenDigits) {
            shown /= 10;
            ++exponent;
        }
    }

    SignificantDigits number;
    number.exponent = exponent;
    int count = 15;
    while (shown % 10 == 0) {
        shown /= 10;
        --count;
    }
    number.count = count;
    for (int i = count - 1; i >= 0; --i) {
        number.digits[i] = static_cast<char>('0' + shown % 10);
        shown /= 10;
    }
    return number;
}

} // namespace quarnel
