#include "Sampling.h"

#include "NormalZiggurat.h"
#include "PortableMath.h"

#include <cmath>

namespace quarnel::cli {

double Sampler::standardNormal() {
    return zigguratNormal(generator_);
}

double Sampler::studentT(double nu) {
    // A point (u, v) drawn uniformly inside the unit disk, its centre left out.
    double u = 0;
    double w = 0;
    do {
        u = 2 * generator_.uniform() - 1;
        const double v = 2 * generator_.uniform() - 1;
        w = u * u + v * v;
    } while (w >= 1 || w == 0);
    // w^(-2/nu) - 1 as expm1, which keeps its digits for many degrees of freedom.
    const double grown = portableExpMinusOne(-2 / nu * portableLog(w));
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

} // namespace quarnel::cli
