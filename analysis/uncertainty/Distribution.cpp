#include "analysis/uncertainty/Distribution.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>

#include <cmath>

namespace quarnel::analysis {
namespace {

// Boost.Math reports a bad argument by its return value (a NaN or an
// infinity), never by an exception: the callers check their arguments, and no
// exception may leave the computation.
using Quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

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

double standardUncertaintyOf(const Distribution &distribution) {
    const auto &[kind, a, b, c, text] = distribution;
    switch (kind) {
    case Distribution::Kind::fixed:
        return 0;
    case Distribution::Kind::rectangular:
        return (b - a) / std::sqrt(12.0);
    case Distribution::Kind::normal:
        return b;
    case Distribution::Kind::triangular: { // LOW a, HIGH b, MODE c
        // (a² + b² + c² - ab - ac - bc) / 18, as the squared differences,
        // which cannot cancel.
        const double spread = (b - a) * (b - a) + (c - a) * (c - a) + (b - c) * (b - c);
        return std::sqrt(spread / 36);
    }
    case Distribution::Kind::student:
        return b / std::sqrt(c);
    }
    return 0;
}

bool heavyTailed(const Distribution &distribution) {
    return distribution.kind == Distribution::Kind::student && distribution.c < 4;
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
    return boost::math::ibeta(a, b, x, Quiet());
}

double studentTCdf(double t, double nu) {
    // P(|T| > |t|) = I_{nu/(nu + t^2)}(nu/2, 1/2).
    const double tail = 0.5 * regularizedIncompleteBeta(nu / (nu + t * t), nu / 2, 0.5);
    return t < 0 ? tail : 1 - tail;
}

double standardNormalQuantile(double probability) {
    return boost::math::quantile(boost::math::normal_distribution<double, Quiet>(), probability);
}

double studentTQuantile(double probability, double nu) {
    return boost::math::quantile(boost::math::students_t_distribution<double, Quiet>(nu),
                                 probability);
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

} // namespace quarnel::analysis
