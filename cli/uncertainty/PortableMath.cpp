#include "PortableMath.h"

#include <cmath>
#include <initializer_list>

namespace quarnel::cli {
namespace {

// ln 2 split so that k * ln2High is exact for |k| < 2^11.
constexpr double ln2High = 6.93147180369123816490e-01;
constexpr double ln2Low = 1.90821492927058770002e-10;
constexpr double inverseLn2 = 1.44269504088896338700e+00;
constexpr double sqrtHalf = 0.70710678118654752440;

// e^r for |r| <= ln 2 / 2 by its Taylor polynomial of degree 13 (the first term
// left out is below 5e-18), in Horner form.
double expNearZero(double r) {
    double sum = 1.0 / 6227020800.0; // 1/13!
    for (const double factorial :
         {479001600.0, 39916800.0, 3628800.0, 362880.0, 40320.0, 5040.0, 720.0, 120.0, 24.0, 6.0,
          2.0, 1.0}) {
        sum = sum * r + 1.0 / factorial;
    }
    return sum * r + 1.0;
}

} // namespace

double portableLog(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent); // x = m * 2^exponent, m in [0.5, 1)
    if (m < sqrtHalf) {
        m *= 2;
        --exponent;
    }
    // ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...) with s = (m - 1)/(m + 1),
    // |s| <= 0.1716: eleven terms leave out less than 1e-19.
    const double f = m - 1;
    const double s = f / (2 + f);
    const double s2 = s * s;
    double series = 1.0 / 23;
    for (int k = 21; k >= 1; k -= 2) {
        series = series * s2 + 1.0 / k;
    }
    const double lnM = 2 * s * series;
    const double e = exponent;
    return e * ln2High + (lnM + e * ln2Low);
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
    return std::ldexp(expNearZero(r), static_cast<int>(k));
}

double portableExpMinusOne(double x) {
    if (std::fabs(x) >= 0.25) {
        return portableExp(x) - 1;
    }
    // x + x^2/2! + ... + x^17/17!: the first term left out is below 1e-22 of x.
    double sum = 0;
    double factorial = 355687428096000.0; // 17!
    for (int n = 17; n >= 1; --n) {
        sum = (sum + 1.0 / factorial) * x;
        factorial /= n;
    }
    return sum;
}

} // namespace quarnel::cli
