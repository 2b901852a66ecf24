#include "analysis/uncertainty/NormalZiggurat.h"

#include "analysis/uncertainty/PortableMath.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace quarnel::analysis {
namespace {

constexpr std::size_t layerCount = 256;
constexpr double tailStart = 3.6541528853610088; // r: the base layer's edge
constexpr double layerArea = 4.92867323399e-3;   // v: the area of every layer
constexpr double pointScale = 0x1.0p52;          // the 52 bits of a point

double density(double x) { // the normal density without its constant
    return portableExp(-0.5 * x * x);
}

// Layer i (1 .. 255) is the box [0, x_i] x [f(x_i), f(x_(i-1))], x_0 = 0; the
// base layer 0 is [0, v/f(r)] x [0, f(r)], its part beyond r standing for the
// tail. A point x = bits * width[i] with bits < inner[i] lies under the curve
// for certain.
struct Layers {
    std::array<std::uint64_t, layerCount> inner{};
    std::array<double, layerCount> width{};  // x_i / 2^52
    std::array<double, layerCount> height{}; // f(x_i)
};

Layers makeLayers() {
    Layers layers;
    double x = tailStart;
    const double baseWidth = layerArea / density(x);
    layers.inner[0] = std::uint64_t(tailStart / baseWidth * pointScale);
    layers.inner[1] = 0;
    layers.width[0] = baseWidth / pointScale;
    layers.width[layerCount - 1] = x / pointScale;
    layers.height[0] = 1;
    layers.height[layerCount - 1] = density(x);
    for (std::size_t i = layerCount - 2; i >= 1; --i) {
        const double outer = x;
        // std::sqrt is correctly rounded on every platform.
        x = std::sqrt(-2 * portableLog(layerArea / x + density(x)));
        layers.inner[i + 1] = std::uint64_t(x / outer * pointScale);
        layers.height[i] = density(x);
        layers.width[i] = x / pointScale;
    }
    return layers;
}

const Layers &theLayers() {
    static const Layers layers = makeLayers();
    return layers;
}

} // namespace

double zigguratNormal(Xoshiro256 &generator) {
    const Layers &layers = theLayers();
    for (;;) {
        const std::uint64_t bits = generator.next();
        const std::size_t layer = bits & 0xff;
        const bool negative = (bits >> 8) & 1;
        const std::uint64_t point = (bits >> 9) & 0x000fffffffffffffu;
        const double x = double(point) * layers.width[layer];
        if (point < layers.inner[layer]) {
            return negative ? -x : x;
        }
        if (layer == 0) { // the tail beyond r
            for (;;) {
                const double beyond = -portableLog(generator.uniform()) / tailStart;
                const double y = -portableLog(generator.uniform());
                if (y + y > beyond * beyond) {
                    return negative ? -(tailStart + beyond) : tailStart + beyond;
                }
            }
        }
        const double below = layers.height[layer];
        const double above = layers.height[layer - 1];
        if ((above - below) * generator.uniform() + below < density(x)) {
            return negative ? -x : x;
        }
    }
}

} // namespace quarnel::analysis
