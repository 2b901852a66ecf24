#include "calc/EighteenDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace quarnel;

namespace {

// Powers of ten and their neighbours, where the digit count changes, and the
// edges of the range the integer arithmetic covers.
std::vector<double> edgeValues() {
    std::vector<double> values;
    for (int k = -7; k <= 40; ++k) {
        const double power = std::pow(10.0, k);
        values.insert(values.end(),
                      {std::nextafter(power, 0.0), power, std::nextafter(power, INFINITY)});
    }
    for (const double v :
         {0x1p53, 0x1p53 + 2, 0x1p74, 0x1p127, 0x1p-17, 0.015625, 14.35, 1.932875281181345}) {
        values.push_back(v);
    }
    return values;
}

// The integer arithmetic and the C library's correctly rounded printing give
// the same 18 digits wherever the former applies, and it applies from 1E-5 to
// 1E38.
TEST(EighteenDigitsTest, ExactDigitsMatchLibraryPrinting) {
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 40);
    std::vector<double> values = edgeValues();
    for (int i = 0; i < 100000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }

    for (const double value : values) {
        const auto exact = eighteenDigitsExact(value);
        if (value >= 1e-5 && value < 1e38) {
            ASSERT_TRUE(exact.has_value()) << value;
        }
        if (!exact) {
            continue;
        }
        const EighteenDigits printed = eighteenDigitsPrinted(value);
        ASSERT_EQ(exact->digits, printed.digits) << value;
        ASSERT_EQ(exact->exponent, printed.exponent) << value;
    }
}

} // namespace
