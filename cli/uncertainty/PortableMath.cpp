#include "PortableMath.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace quarnel::cli {
namespace {

// ln 2 split so that k * ln2High is exact for |k| < 2^11.
constexpr double ln2High = 6.93147180369123816490e-01;
constexpr double ln2Low = 1.90821492927058770002e-10;
constexpr double inverseLn2 = 1.44269504088896338700e+00;
constexpr double sqrtHalf = 0.70710678118654752440;

// 1/n! for n = 0 .. 17, worked out by the compiler (constant evaluation rounds
// to nearest whatever the run-time rounding mode, the same on every target).
constexpr std::array<double, 18> inverseFactorials = [] {
    std::array<double, 18> table{};
    double factorial = 1;
    for (std::size_t n = 0; n < table.size(); ++n) {
        factorial *= n == 0 ? 1 : double(n);
        table[n] = 1 / factorial;
    }
    return table;
}();

// 1/(2k + 1) for k = 0 .. 11.
constexpr std::array<double, 12> inverseOdds = [] {
    std::array<double, 12> table{};
    for (std::size_t k = 0; k < table.size(); ++k) {
        table[k] = 1 / double(2 * k + 1);
    }
    return table;
}();

// e^r for |r| <= ln 2 / 2 by its Taylor polynomial of degree 13 (the first term
// left out is below 5e-18), in Horner form.
double expNearZero(double r) {
    double sum = inverseFactorials[13];
    for (int n = 12; n >= 0; --n) {
        sum = sum * r + inverseFactorials[std::size_t(n)];
    }
    return sum;
}

} // namespace

namespace {

// x = m 2^e with m in [sqrt(1/2), sqrt(2)), read from the bits (exact).
double reduced(double x, int &exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    int bias = 1023;
    if ((bits >> 52) == 0) { // subnormal: scale into the normal range first
        x *= 0x1.0p54;
        std::memcpy(&bits, &x, sizeof bits);
        bias += 54;
    }
    exponent = int(bits >> 52) - bias;
    bits = (bits & 0x000fffffffffffffu) | 0x3ff0000000000000u; // m in [1, 2)
    double m = 0;
    std::memcpy(&m, &bits, sizeof m);
    if (m >= 2 * sqrtHalf) {
        m /= 2; // exact
        ++exponent;
    }
    return m;
}

// ln x with the series of atanh cut after `terms` odd powers.
template<int terms> double logarithm(double x) {
    int exponent = 0;
    const double m = reduced(x, exponent);
    // ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...) with s = (m - 1)/(m + 1),
    // |s| <= 0.1716, s^2 <= 0.0295.
    const double f = m - 1;
    const double s = f / (2 + f);
    const double s2 = s * s;
    double series = inverseOdds[terms - 1];
#pragma GCC unroll 12
    for (int k = terms - 2; k >= 0; --k) {
        series = series * s2 + inverseOdds[std::size_t(k)];
    }
    const double lnM = 2 * s * series;
    const double e = exponent;
    return e * ln2High + (lnM + e * ln2Low);
}

} // namespace

// Twelve terms leave out less than 1e-19.
double portableLog(double x) {
    return logarithm<12>(x);
}

// Six terms leave out less than 2e-11 (of ln m).
double roughLog(double x) {
    return logarithm<6>(x);
}

double portableExp(double x) {
    if (x > 709.8) {
        return HUGE_VAL;
    }
    if (x < -745.2) {
        return 0;
    }
    const double k = std::floor(x * inverseLn2 + 0.5);
    const double r = (x - k * ln2High) - k * ln2Low;
    const int power = static_cast<int>(k);
    if (power < -1021 || power > 1023) {
        return std::ldexp(expNearZero(r), power);
    }
    // 2^power built from its bits: the product is exact.
    const std::uint64_t bits = std::uint64_t(power + 1023) << 52;
    double scale = 0;
    std::memcpy(&scale, &bits, sizeof scale);
    return expNearZero(r) * scale;
}

double portableExpMinusOne(double x) {
    if (std::fabs(x) >= 0.25) {
        return portableExp(x) - 1;
    }
    // x + x^2/2! + ... + x^17/17!: the first term left out is below 1e-22 of x.
    double sum = 0;
    for (int n = 17; n >= 1; --n) {
        sum = (sum + inverseFactorials[std::size_t(n)]) * x;
    }
    return sum;
}

} // namespace quarnel::cli
