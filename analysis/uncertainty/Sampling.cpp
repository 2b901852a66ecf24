#include "analysis/uncertainty/Sampling.h"

#include "analysis/uncertainty/NormalZiggurat.h"
#include "analysis/uncertainty/PortableMath.h"

#include <cmath>

namespace quarnel::analysis {

double Sampler::standardNormal() {
    return zigguratNormal(generator_);
}

namespace {

// w^(-2/nu) - 1 for w in (0, 1). For 1, 2, 4 and 8 degrees of freedom (2, 3,
// 5 and 9 measurements) the power is a square root or none, (1 - w) over a
// product of roots, which is correctly rounded on every platform and far
// quicker; otherwise expm1 of -2/nu ln w, which keeps its digits for many
// degrees of freedom.
double powerLessOne(double w, double nu) {
    if (nu == 4) { // w^(-1/2) - 1 = (1 - w) / (sqrt w (1 + sqrt w))
        const double root = std::sqrt(w);
        return (1 - w) / (root * (1 + root));
    }
    if (nu == 2) { // 1/w - 1
        return (1 - w) / w;
    }
    if (nu == 8) { // w^(-1/4) - 1 = (1 - w) / (r (1 + r) (1 + r^2)), r = w^(1/4)
        const double root = std::sqrt(std::sqrt(w));
        return (1 - w) / (root * (1 + root) * (1 + root * root));
    }
    if (nu == 1) { // 1/w^2 - 1 = (1 - w)(1 + w) / w^2
        return (1 - w) * (1 + w) / (w * w);
    }
    return portableExpMinusOne(-2 / nu * portableLog(w));
}

} // namespace

double Sampler::studentT(double nu) {
    // A point (u, v) drawn uniformly inside the unit disk, its centre left out.
    double u = 0;
    double w = 0;
    do {
        u = 2 * generator_.uniform() - 1;
        const double v = 2 * generator_.uniform() - 1;
        w = u * u + v * v;
    } while (w >= 1 || w == 0);
    const double grown = powerLessOne(w, nu);
    return u * std::sqrt(nu * grown / w);
}

double Sampler::draw(const Distribution &distribution) {
    const auto &[kind, a, b, c, text] = distribution;
    switch (kind) {
    case Distribution::Kind::fixed:
        return a;
    case Distribution::Kind::rectangular:
        return a + (b - a) * generator_.uniform();
    case Distribution::Kind::normal:
        return a + b * standardNormal();
    case Distribution::Kind::triangular: { // LOW a, HIGH b, MODE c
        const double u = generator_.uniform();
        const double width = b - a;
        if (u * width < c - a) {
            return a + std::sqrt(u * width * (c - a));
        }
        return b - std::sqrt((1 - u) * width * (b - c));
    }
    case Distribution::Kind::student:
        return a + b / std::sqrt(c) * studentT(c - 1);
    }
    return a;
}

} // namespace quarnel::analysis
