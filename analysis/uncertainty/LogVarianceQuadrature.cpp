// Var(ln x) of a normal or Student input conditioned on positive values, by
// numerical integration: these have no closed form, and taking the variance
// over the draws would cost a logarithm a trial and give equal inputs
// slightly different shares.
#include "analysis/uncertainty/LogVariance.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/quadrature/exp_sinh.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>

#include <cmath>
#include <functional>
#include <utility>

namespace quarnel::analysis {
namespace {

// The integrals of ln(x / centre) and ln²(x / centre) against the density
// over x > 0, split at the centre: the left part has the logarithm's
// singularity at 0 (tanh-sinh), the right part runs to infinity (exp-sinh).
// One pair of integrators serves both moments: making their tables is most of
// the work.
class LogMoments {
public:
    LogMoments(std::function<double(double)> density, double centre)
        : density_(std::move(density))
        , centre_(centre) {}

    double of(const std::function<double(double)> &ofLog) {
        const auto integrand = [&](double x) {
            if (!(x > 0))
                return 0.0;
            const double f = density_(x);
            return f > 0 ? ofLog(std::log(x / centre_)) * f : 0.0;
        };
        return left_.integrate(integrand, 0.0, centre_) +
               right_.integrate(integrand, centre_, INFINITY);
    }

private:
    std::function<double(double)> density_;
    double centre_;
    boost::math::quadrature::tanh_sinh<double> left_;
    boost::math::quadrature::exp_sinh<double> right_;
};

// Var(ln x) of the density on x > 0, normalized by its mass there.
double logVariance(const std::function<double(double)> &density, double centre, double mass) {
    LogMoments moments(density, centre);
    const double first = moments.of([](double l) { return l; }) / mass;
    const double second = moments.of([](double l) { return l * l; }) / mass;
    return std::max(0.0, second - first * first);
}

} // namespace

std::optional<double> quadratureLogVariance(const Distribution &distribution) {
    const auto &[kind, a, b, c, text] = distribution;
    if (kind == Distribution::Kind::normal) {
        const boost::math::normal_distribution<double> normal(a, b);
        const double mass = boost::math::cdf(boost::math::complement(normal, 0.0));
        return logVariance([&](double x) { return boost::math::pdf(normal, x); }, a, mass);
    }
    if (kind == Distribution::Kind::student) {
        const double scale = b / std::sqrt(c);
        const boost::math::students_t_distribution<double> t(c - 1);
        const double mass = boost::math::cdf(boost::math::complement(t, -a / scale));
        return logVariance([&](double x) { return boost::math::pdf(t, (x - a) / scale) / scale; },
                           a, mass);
    }
    return std::nullopt;
}

std::optional<double> logVarianceOf(const Distribution &distribution) {
    if (!distribution.uncertain())
        return 0.0;
    if (const auto closed = closedFormLogVariance(distribution))
        return closed;
    return quadratureLogVariance(distribution);
}

} // namespace quarnel::analysis
