// Number to text on any double: at most 15 significant digits, read back within
// the 15-digit rounding, and the separator is the only difference between
// separators.
#include "FuzzSeparator.h"
#include "calc/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace quarnel;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int significantDigitCount(const std::string &text) {
    int count = 0;
    for (const char c : text.substr(0, text.find('E'))) {
        count += c >= '0' && c <= '9' ? 1 : 0;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    double value = 0;
    if (size < sizeof value) {
        return 0;
    }
    std::memcpy(&value, data, sizeof value);
    const std::string text = numberToText(value, DecimalSeparator{});

    std::string withComma = text;
    for (char &c : withComma) {
        c = c == '.' ? ',' : c;
    }
    require(numberToText(value, DecimalSeparator(U',')) == withComma);

    if (!std::isfinite(value)) {
        require(text == (std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF"));
        return 0;
    }
    if (value == 0) {
        require(text == "0");
        return 0;
    }
    // Leading zeros of "0.000ddd" are not significant.
    const std::string digits = text.find_first_of("123456789") == std::string::npos
                                   ? text
                                   : text.substr(text.find_first_of("123456789"));
    require(significantDigitCount(digits) <= 15);

    // 15 digits after 18: off by at most half a unit in the 15th digit and half
    // a unit in the 18th, relative to a value whose first digit is at least 1.
    const long double back = textToNumber(text, DecimalSeparator{});
    const long double x = value;
    require(std::fabs(back - x) <= 0.5005e-14L * std::fabs(x));
    return 0;
}
