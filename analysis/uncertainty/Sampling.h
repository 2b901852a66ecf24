#pragma once

#include "analysis/uncertainty/Distribution.h"
#include "analysis/uncertainty/Xoshiro256.h"

namespace quarnel::analysis {

// Draws from the distributions of the inputs, each by one fixed transform of
// the generator's uniforms (and PortableMath), so the draws are the same bits on
// every platform:
// - rectangular: LOW + (HIGH - LOW) u;
// - triangular: its inverse distribution function;
// - normal: the ziggurat method (NormalZiggurat);
// - Student's t with nu degrees of freedom: Bailey's polar method,
//   t = u sqrt(nu (w^(-2/nu) - 1) / w) for a point (u, v) in the unit disc,
//   w = u^2 + v^2.
class Sampler {
public:
    explicit Sampler(std::uint64_t seed)
        : generator_(seed) {}
    explicit Sampler(const Xoshiro256 &stream)
        : generator_(stream) {}

    double standardNormal();
    double studentT(double degreesOfFreedom);
    double draw(const Distribution &distribution);

private:
    Xoshiro256 generator_;
};

} // namespace quarnel::analysis
