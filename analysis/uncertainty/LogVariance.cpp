#include "analysis/uncertainty/LogVariance.h"

#include <cmath>

namespace quarnel::analysis {
namespace {

using Real = long double;

// Below this relative half-width the closed forms lose too many digits to the
// cancellation of their terms (about 1e-19 / w³ of the result in 80-bit
// arithmetic) and the moment series (relative error about w³) takes over.
constexpr Real narrowHalfWidth = 1e-3L;

// A piece of a piecewise-linear density: alpha + beta y on [low, high], in
// units of the input's mean (y = x / mean), 0 <= low < high.
struct Piece {
    Real low;
    Real high;
    Real alpha;
    Real beta;
};

// The integrals of the density, of ln y and of ln² y against it.
struct Moments {
    Real mass = 0;
    Real log = 0;
    Real squaredLog = 0;
};

// The antiderivatives of ln y, y ln y, ln² y and y ln² y at y (their limits
// at y = 0, where every term holding ln y vanishes).
struct Antiderivatives {
    Real log, yLog, squaredLog, ySquaredLog;
};

Antiderivatives antiderivativesAt(Real y) {
    if (y == 0) {
        return {0, 0, 0, 0};
    }
    const Real l = std::log1p(y - 1); // keeps its digits for y near 1
    const Real yy = y * y;
    return {y * l - y, yy * l / 2 - yy / 4, y * l * l - 2 * y * l + 2 * y,
            yy * l * l / 2 - yy * l / 2 + yy / 4};
}

void addPiece(Moments &sum, const Piece &piece, Real totalWidth) {
    const Real width = piece.high - piece.low;
    if (!(width > 0)) {
        return;
    }
    if (width < narrowHalfWidth * totalWidth) {
        // A sliver (a mode next to a bound): its mass at its centroid, which
        // is exact to the cube of its share of the width.
        const Real mass = piece.alpha * width +
                          piece.beta * (piece.high * piece.high - piece.low * piece.low) / 2;
        const Real moment =
            piece.alpha * (piece.high * piece.high - piece.low * piece.low) / 2 +
            piece.beta *
                (piece.high * piece.high * piece.high - piece.low * piece.low * piece.low) / 3;
        if (mass > 0) {
            const Real l = std::log(moment / mass);
            sum.mass += mass;
            sum.log += mass * l;
            sum.squaredLog += mass * l * l;
        }
        return;
    }
    const Antiderivatives at = antiderivativesAt(piece.high);
    const Antiderivatives from = antiderivativesAt(piece.low);
    sum.mass +=
        piece.alpha * width + piece.beta * (piece.high * piece.high - piece.low * piece.low) / 2;
    sum.log += piece.alpha * (at.log - from.log) + piece.beta * (at.yLog - from.yLog);
    sum.squaredLog += piece.alpha * (at.squaredLog - from.squaredLog) +
                      piece.beta * (at.ySquaredLog - from.ySquaredLog);
}

// Var(ln(1 + u)) for a narrow distribution of u = x / mean - 1 from its
// central moments: μ2 - μ3 + 11/12 μ4 - μ2² / 4, with a relative error of the
// order of the cube of its width. μ4 is kurtosis × μ2² (9/5 for the
// rectangular distribution, 12/5 for every triangular one).
Real narrowLogVariance(Real mu2, Real mu3, Real kurtosis) {
    return mu2 - mu3 + Real(11) / 12 * kurtosis * mu2 * mu2 - mu2 * mu2 / 4;
}

std::optional<double> rectangularLogVariance(Real a, Real b, Real mean) {
    const Real halfWidth = (b - a) / 2 / mean;
    if (halfWidth < narrowHalfWidth) {
        return double(narrowLogVariance(halfWidth * halfWidth / 3, 0, Real(9) / 5));
    }
    Moments sum;
    addPiece(sum, {std::max(a, Real(0)) / mean, b / mean, 1, 0}, 2 * halfWidth);
    const Real meanLog = sum.log / sum.mass;
    return double(std::max(Real(0), sum.squaredLog / sum.mass - meanLog * meanLog));
}

std::optional<double> triangularLogVariance(Real a, Real b, Real mode, Real mean) {
    const Real low = (a - mean) / mean; // u of the bounds and the mode
    const Real high = (b - mean) / mean;
    const Real peak = (mode - mean) / mean;
    if ((high - low) / 2 < narrowHalfWidth) {
        const Real mu2 = ((high - low) * (high - low) + (peak - low) * (peak - low) +
                          (high - peak) * (high - peak)) /
                         36;
        const Real mu3 =
            (low + high - 2 * peak) * (2 * low - high - peak) * (low - 2 * high + peak) / 270;
        return double(narrowLogVariance(mu2, mu3, Real(12) / 5));
    }
    // In y = x / mean: density 2 (y - A) / ((B - A)(C - A)) on [A, C] and
    // 2 (B - y) / ((B - A)(B - C)) on [C, B], cut at y = 0.
    const Real A = a / mean;
    const Real B = b / mean;
    const Real C = mode / mean;
    const Real width = B - A;
    Moments sum;
    if (C > A && C > 0) {
        const Real scale = 2 / (width * (C - A));
        addPiece(sum, {std::max(A, Real(0)), C, -A * scale, scale}, width);
    }
    if (B > C) {
        const Real scale = 2 / (width * (B - C));
        addPiece(sum, {std::max(C, Real(0)), B, B * scale, -scale}, width);
    }
    if (!(sum.mass > 0)) {
        return std::nullopt;
    }
    const Real meanLog = sum.log / sum.mass;
    return double(std::max(Real(0), sum.squaredLog / sum.mass - meanLog * meanLog));
}

} // namespace

std::optional<double> closedFormLogVariance(const Distribution &distribution) {
    const auto &[kind, a, b, c, text] = distribution;
    const Real mean = meanOf(distribution);
    if (!(mean > 0)) {
        return std::nullopt;
    }
    switch (kind) {
    case Distribution::Kind::rectangular:
        return rectangularLogVariance(a, b, mean);
    case Distribution::Kind::triangular:
        return triangularLogVariance(a, b, c, mean);
    default:
        return std::nullopt;
    }
}

} // namespace quarnel::analysis
