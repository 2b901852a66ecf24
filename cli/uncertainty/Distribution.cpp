#include "Distribution.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarnel::cli {
namespace {

// The continued fraction of I_x(a, b) by the modified Lentz method; converges
// fast for x < (a + 1)/(a + b + 2).
double betaContinuedFraction(double x, double a, double b) {
    constexpr double tiny = 1e-300;
    constexpr double epsilon = 1e-16;
    const double qab = a + b;
    const double qap = a + 1;
    const double qam = a - 1;
    double c = 1;
    double d = 1 - qab * x / qap;
    if (std::fabs(d) < tiny) {
        d = tiny;
    }
    d = 1 / d;
    double h = d;
    for (int m = 1; m <= 10000; ++m) {
        const int m2 = 2 * m;
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 + aa * d;
        d = std::fabs(d) < tiny ? tiny : d;
        c = 1 + aa / c;
        c = std::fabs(c) < tiny ? tiny : c;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 + aa * d;
        d = std::fabs(d) < tiny ? tiny : d;
        c = 1 + aa / c;
        c = std::fabs(c) < tiny ? tiny : c;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < epsilon) {
            break;
        }
    }
    return h;
}

} // namespace

double meanOf(const Distribution &distribution) {
    const auto &[kind, a, b, c, text] = distribution;
    switch (kind) {
    case Distribution::Kind::rectangular:
        return a + (b - a) / 2;
    case Distribution::Kind::triangular:
        return (a + b + c) / 3;
    default:
        return a;
    }
}

double standardNormalCdf(double z) {
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

double regularizedIncompleteBeta(double x, double a, double b) {
    if (x <= 0) {
        return 0;
    }
    if (x >= 1) {
        return 1;
    }
    const double logFront =
        std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x);
    const double front = std::exp(logFront);
    if (x < (a + 1) / (a + b + 2)) {
        return front * betaContinuedFraction(x, a, b) / a;
    }
    return 1 - front * betaContinuedFraction(1 - x, b, a) / b;
}

double studentTCdf(double t, double nu) {
    // P(|T| > |t|) = I_{nu/(nu + t^2)}(nu/2, 1/2).
    const double tail = 0.5 * regularizedIncompleteBeta(nu / (nu + t * t), nu / 2, 0.5);
    return t < 0 ? tail : 1 - tail;
}

double probabilityAtOrBelowZero(const Distribution &distribution) {
    const auto &[kind, a, b, c, text] = distribution;
    switch (kind) {
    case Distribution::Kind::fixed:
        return a > 0 ? 0 : 1;
    case Distribution::Kind::rectangular: // -a / (b - a), kept finite for the widest ones
        return a >= 0 ? 0 : 1 / (1 - b / a);
    case Distribution::Kind::normal:
        return standardNormalCdf(-a / b);
    case Distribution::Kind::triangular: // LOW a, HIGH b, MODE c
        if (a >= 0) {
            return 0;
        }
        if (c >= 0) { // a^2 / ((b - a)(c - a))
            return 1 / (1 - b / a) / (1 - c / a);
        }
        return b <= 0 ? 1 : 1 - 1 / (1 - a / b) / (1 - c / b); // 1 - b^2 / ((b - a)(b - c))
    case Distribution::Kind::student:
        return studentTCdf(-a / (b / std::sqrt(c)), c - 1);
    }
    return 1;
}

} // namespace quarnel::cli
