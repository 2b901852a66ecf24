#include "analysis/uncertainty/PortableMath.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace quarnel::analysis {
namespace {

// ln 2 split so that k * ln2High is exact for |k| < 2^11.
constexpr double ln2High = 6.93147180369123816490e-01;
constexpr double ln2Low = 1.90821492927058770002e-10;
constexpr double inverseLn2 = 1.44269504088896338700e+00;
constexpr double sqrtHalf = 0.70710678118654752440;
constexpr double ln2 = 6.93147180559945309417e-01;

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

// The N coefficients of a table from the first'th on.
template<std::size_t N, std::size_t first = 0, std::size_t M>
constexpr std::array<double, N> coefficients(const std::array<double, M> &table) {
    static_assert(first + N <= M);
    std::array<double, N> c{};
    for (std::size_t k = 0; k < N; ++k) {
        c[k] = table[first + k];
    }
    return c;
}

// c[0] + c[1] z + ... + c[N-1] z^(N-1) by Estrin's scheme: each round joins
// neighbouring pairs, c[2k] + c[2k+1] z, and squares z. The pairs of a round do
// not wait for one another as Horner's steps do, so the processor works on
// them at once; the order of the operations is fixed, and so are the bits.
template<std::size_t N> constexpr double polynomial(std::array<double, N> c, double z) {
    for (std::size_t n = N; n > 1; n = (n + 1) / 2) {
        for (std::size_t k = 0; k < n / 2; ++k) {
            c[k] = c[2 * k] + c[2 * k + 1] * z;
        }
        if (n % 2 == 1) {
            c[n / 2] = c[n - 1];
        }
        z *= z;
    }
    return c[0];
}

// e^r for |r| <= ln 2 / 2 by its Taylor polynomial of degree 13 (the first term
// left out is below 5e-18).
double expNearZero(double r) {
    static constexpr auto c = coefficients<14>(inverseFactorials);
    return polynomial(c, r);
}

} // namespace

namespace {

// x = m 2^e with m in [1, 2), read from the bits (exact); x finite and > 0.
constexpr double mantissa(double x, int &exponent) {
    auto bits = std::bit_cast<std::uint64_t>(x);
    int bias = 1023;
    if ((bits >> 52) == 0) { // subnormal: scale into the normal range first
        bits = std::bit_cast<std::uint64_t>(x * 0x1.0p54);
        bias += 54;
    }
    exponent = int(bits >> 52) - bias;
    return std::bit_cast<double>((bits & 0x000fffffffffffffu) | 0x3ff0000000000000u);
}

// x = m 2^e with m in [sqrt(1/2), sqrt(2)) (exact).
constexpr double reduced(double x, int &exponent) {
    double m = mantissa(x, exponent);
    if (m >= 2 * sqrtHalf) {
        m /= 2; // exact
        ++exponent;
    }
    return m;
}

// ln x with the series of atanh cut after twelve odd powers, which leave out
// less than 1e-19.
constexpr double logarithm(double x) {
    int exponent = 0;
    const double m = reduced(x, exponent);
    // ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...) with s = (m - 1)/(m + 1),
    // |s| <= 0.1716, s^2 <= 0.0295.
    const double f = m - 1;
    const double s = f / (2 + f);
    const double s2 = s * s;
    const double lnM = 2 * s * polynomial(inverseOdds, s2);
    const double e = exponent;
    return e * ln2High + (lnM + e * ln2Low);
}

} // namespace

double portableLog(double x) {
    return logarithm(x);
}

namespace {

// For roughLog: m in [1, 2) falls in one of 128 equal cells, picked by its
// first 7 fraction bits; each cell keeps 1/c for its centre c and -ln(1/c)
// (worked out by the compiler with the full series, the same on every target).
constexpr int cellBits = 7;
struct LogCell {
    double inverse;
    double minusLogInverse;
};
constexpr std::array<LogCell, 1 << cellBits> logCells = [] {
    std::array<LogCell, 1 << cellBits> cells{};
    for (std::size_t j = 0; j < cells.size(); ++j) {
        const double centre = 1 + (double(j) + 0.5) / double(cells.size());
        cells[j].inverse = 1 / centre;
        cells[j].minusLogInverse = -logarithm(cells[j].inverse);
    }
    return cells;
}();

} // namespace

double roughLog(double x) {
    int exponent = 0;
    const double m = mantissa(x, exponent);
    const auto cell = std::size_t(std::bit_cast<std::uint64_t>(m) >> (52 - cellBits)) &
                      ((std::size_t(1) << cellBits) - 1);
    const LogCell &c = logCells[cell];
    // ln m = ln(m/c) + ln c with r = m/c - 1, |r| <= 2^-8: ln(1 + r) by four
    // terms of its series, leaving out less than |r|^5/5 < 2e-13.
    const double r = m * c.inverse - 1;
    const double lnOnePlusR = r * (1 + r * (-0.5 + r * (1.0 / 3 + r * -0.25)));
    return double(exponent) * ln2 + (c.minusLogInverse + lnOnePlusR);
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
    const double scale = std::bit_cast<double>(bits);
    return expNearZero(r) * scale;
}

double portableExpMinusOne(double x) {
    if (std::fabs(x) >= 0.25) {
        return portableExp(x) - 1;
    }
    // x (1 + x/2! + ... + x^16/17!): the first term left out is below 1e-22 of x.
    static constexpr auto c = coefficients<17, 1>(inverseFactorials);
    return x * polynomial(c, x);
}

} // namespace quarnel::analysis
