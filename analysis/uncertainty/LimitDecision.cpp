/*
 * Turns a count of trials above a limit into printed figures and a verdict. The doubles are only
 * reported: the decision runs on 128-bit whole numbers built from the rounded figures, so it
 * agrees with what the reader sees. uncertaintyDigits fixes the decimals first, the probability is
 * rounded to them, and the verdict, settled and the trials needed follow from those.
 */
#include "analysis/uncertainty/LimitDecision.h"

#include <algorithm>
#include <cmath>

namespace quarnel::analysis {
namespace {

__extension__ using Wide = unsigned __int128; // products of trials need up to 120 bits
__extension__ using SignedWide = __int128;

Wide powerOfTen(int n) {
    Wide value = 1;
    for (int k = 0; k < n; ++k) {
        value *= 10;
    }
    return value;
}

// A do-while, so that zero gives "0" and not an empty string.
std::string wideText(Wide value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// value / 10^decimals with all its decimals.
std::string decimalText(Wide value, int decimals, DecimalSeparator separator) {
    const Wide unit = powerOfTen(decimals);
    // Adding unit puts a 1 ahead of the fraction's leading zeros and substr drops it: 23 with 4
    // decimals gives 10023, then "0023".
    std::string fraction = wideText(value % unit + unit).substr(1);
    return wideText(value / unit).append(separator.utf8()).append(fraction);
}

// u(P) = sqrt(C (M - C) / M^3) with two significant digits: a 10^-k, a in
// 10 .. 99, the least k with u 10^k >= 9.5, and a the greatest whole number
// with a - 1/2 <= u 10^k, both compared squared.
struct TwoDigits {
    Wide digits = 0;  // a
    int decimals = 0; // k
};

// Needs 0 < above < trials: with a spread of 0 the first loop would never end. For 9456 of 10000,
// u is 0.002268, so k = 4 and a = 23.
TwoDigits uncertaintyDigits(std::uint64_t above, std::uint64_t trials) {
    const Wide m = trials;
    const Wide cube = m * m * m;
    const Wide spread = 4 * Wide(above) * Wide(trials - above); // 4 C (M - C)
    int k = 2;
    while (spread * powerOfTen(2 * k) < 19 * 19 * cube) {
        ++k;
    }
    const Wide scaled = spread * powerOfTen(2 * k);
    Wide a = 10;
    while ((2 * (a + 1) - 1) * (2 * (a + 1) - 1) * cube <= scaled) {
        ++a;
    }
    return {a, k};
}

} // namespace

// trials must not be 0, as printedP divides by it.
LimitFigures limitFigures(std::uint64_t above, std::uint64_t trials,
                          const CoverageProbability &coverage, DecimalSeparator separator) {
    LimitFigures figures;
    figures.probability = double(above) / double(trials);
    figures.uncertainty =
        std::sqrt(figures.probability * (1 - figures.probability) / double(trials));
    const bool certain = above == 0 || above == trials;
    const TwoDigits u = certain ? TwoDigits{0, 0} : uncertaintyDigits(above, trials);
    const int decimals = std::max(4, u.decimals);
    const Wide unit = powerOfTen(decimals);
    const Wide printedP = (2 * Wide(above) * unit + trials) / (2 * Wide(trials));
    // Brings u to the decimals of P; the exponent is never negative, since decimals is at least
    // u.decimals.
    const Wide printedU = u.digits * powerOfTen(decimals - u.decimals);
    figures.probabilityText = decimalText(printedP, decimals, separator);
    figures.uncertaintyText = certain ? "0" : decimalText(u.digits, u.decimals, separator);

    // In units of 10^-decimals / whole: P, P -+ 2u, p and 1 - p.
    const SignedWide whole = SignedWide(coverage.whole);
    const SignedWide p = SignedWide(coverage.parts) * SignedWide(unit);
    const SignedWide q = (whole - SignedWide(coverage.parts)) * SignedWide(unit); // 1 - p
    const SignedWide at = SignedWide(printedP) * whole;
    // Signed, because with few trials 2 u can exceed P.
    const SignedWide low = (SignedWide(printedP) - 2 * SignedWide(printedU)) * whole;
    const SignedWide high = (SignedWide(printedP) + 2 * SignedWide(printedU)) * whole;
    if (low >= p) {
        figures.verdict = LimitVerdict::exceeded;
    } else if (high <= q) {
        figures.verdict = LimitVerdict::notExceeded;
    } else {
        figures.verdict = LimitVerdict::inconclusive;
    }
    figures.settled = figures.verdict != LimitVerdict::inconclusive || (high < p && low > q);
    // The strict comparisons keep distance, and so the divisor gap, above 0.
    if (figures.verdict == LimitVerdict::inconclusive && (at > p || at < q)) {
        figures.undecided = true;
        const SignedWide distance = at > p ? at - p : q - at;
        const Wide gap = Wide(distance) * Wide(distance);
        const Wide spread = 4 * printedP * (unit - printedP) * Wide(whole) * Wide(whole);
        // Rounds up. For 9520 of 10000 against 95/100, distance is 2000 and spread / gap gives
        // 45696.
        figures.trialsNeeded = wideText((spread + gap - 1) / gap);
    }
    return figures;
}

} // namespace quarnel::analysis
