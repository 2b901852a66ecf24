#pragma once

#include "calc/DecimalSeparator.h"

#include <cstdint>

namespace quarnel::fuzz {

// The separator a fuzz input's first byte picks: mostly ".", sometimes ",",
// the two-byte Arabic decimal separator or a blank.
inline DecimalSeparator separatorFromByte(std::uint8_t byte) {
    switch (byte % 8) {
    case 5:
        return DecimalSeparator(U',');
    case 6:
        return DecimalSeparator(U'\u066B');
    case 7:
        return DecimalSeparator(U' ');
    default:
        return DecimalSeparator{};
    }
}

} // namespace quarnel::fuzz
