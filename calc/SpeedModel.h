#pragma once

// The braking model of every computation: ½·m1·v² = μ·g·m2·d, so
// v = √(m2 · μ · d · 2g ⁄ m1) in m/s with g = 9.81 m/s², and km/h = 3.6 × m/s.
// The constants are exact ratios, each rounded once to the type that computes
// with it (the exact path's 80-bit long double, the trials' doubles), so that
// every path holds the same value a decimal literal of that type would.

namespace quarnel {

template<typename Real> inline constexpr Real gravity = Real(981) / Real(100); // m/s²
template<typename Real> inline constexpr Real twiceGravity = Real(1962) / Real(100);
template<typename Real> inline constexpr Real kmhPerMeterPerSecond = Real(36) / Real(10);

static_assert(twiceGravity<double> == 19.62 && gravity<long double> == 9.81L);
static_assert(kmhPerMeterPerSecond<double> == 3.6 && kmhPerMeterPerSecond<long double> == 3.6L);

// The arithmetic of the trials: each step a double operation.
struct DoubleArithmetic {
    static double product(double a, double b) { return a * b; }
    static double quotient(double a, double b) { return a / b; }
};

// The square of the speed, m²/s²: m2 × μ × d × 2g ⁄ m1 in this order, each
// step by `Arithmetic` (its product and quotient of two doubles). The order
// is part of the result's last bits: every path takes this one.
template<typename Arithmetic = DoubleArithmetic>
double squaredSpeed(double distance, double friction, double weight1, double weight2) {
    double t = Arithmetic::product(weight2, friction);
    t = Arithmetic::product(t, distance);
    t = Arithmetic::product(t, twiceGravity<double>);
    return Arithmetic::quotient(t, weight1);
}

} // namespace quarnel
