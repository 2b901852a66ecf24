#pragma once

// An exact reference for the speed of four short decimal texts, worked out
// with integers alone: the square root is never taken, the rounded results are
// the integers n that satisfy (n - 1/2)^2 <= q < (n + 1/2)^2. The window's
// tests check what the window shows against it.

#include <QString>

#include <optional>

namespace exact {

__extension__ typedef __int128 Integer; // the products need more than 64 bits

// A decimal text of the form [-]digits[.digits], at most 18 digits: units ÷ 10^scale.
struct Decimal {
    Integer units = 0;
    int scale = 0;
};

inline std::optional<Decimal> readDecimal(const QString &text) {
    Decimal value;
    bool negative = false, point = false;
    int digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i == 0 && c == u'-') {
            negative = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9' && digits < 18) {
            value.units = value.units * 10 + (c.unicode() - u'0');
            value.scale += point ? 1 : 0;
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (negative)
        value.units = -value.units;
    return value;
}

inline Integer powerOfTen(int exponent) {
    Integer power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The integer nearest to the square root of a / b (a >= 0, b > 0), and
// whether the root lies so close to a half that a computation in binary
// floating point could round it the other way.
struct RoundedRoot {
    Integer n = 0;
    bool nearHalf = false;
};

inline RoundedRoot roundedRoot(Integer a, Integer b) {
    // 4a / b lies in [(2n - 1)^2, (2n + 1)^2): search n by bisection.
    Integer low = 0, high = 1;
    const auto below = [&](Integer n) { return (2 * n - 1) * (2 * n - 1) * b <= 4 * a; };
    while (below(high))
        high *= 2;
    while (high - low > 1) {
        const Integer middle = (low + high) / 2;
        (below(middle) ? low : high) = middle;
    }
    RoundedRoot root{low, false};
    // Distance from the nearer half: relatively 1e-14 of 4a is about 5e-15 of
    // the root, far above the error of binary inputs and 64-bit arithmetic.
    const Integer lower = 4 * a - (2 * low - 1) * (2 * low - 1) * b;
    const Integer upper = (2 * low + 1) * (2 * low + 1) * b - 4 * a;
    const Integer margin = 4 * a / 100000000000000 + 1;
    root.nearHalf = (low > 0 && lower <= margin) || upper <= margin;
    return root;
}

// Hundredths as the general number format writes them with "." ("14.35",
// "14.3", "14", "0.05"); small enough for the plain form.
inline QString hundredthsText(Integer hundredths) {
    const bool negative = hundredths < 0;
    if (negative)
        hundredths = -hundredths;
    QString text = QString::number(qint64(hundredths / 100));
    const int fraction = int(hundredths % 100);
    if (fraction % 10 != 0)
        text += QStringLiteral(".%1").arg(fraction, 2, 10, QLatin1Char('0'));
    else if (fraction != 0)
        text += QStringLiteral(".%1").arg(fraction / 10);
    return negative ? u'-' + text : text;
}

struct Speed {
    QString metersPerSecond;   // "14.35 m/s"
    QString kilometersPerHour; // "51.67 km/h"
    double kilometersPerHourValue = 0;
    bool nearHalf = false; // too close to a rounding boundary to serve as reference
};

// The speed for d, μ, m1 and m2: the root of m2 × μ × d × 19.62 ÷ m1, in m/s
// and × 3.6 in km/h, each rounded to hundredths; nothing when the computation
// fails (m1 zero, or a negative quotient).
inline std::optional<Speed> speed(Decimal d, Decimal mu, Decimal m1, Decimal m2) {
    if (m1.units == 0)
        return std::nullopt;
    Integer numerator = m2.units * mu.units * d.units * 1962 * powerOfTen(m1.scale);
    Integer denominator = 100 * m1.units * powerOfTen(m2.scale + mu.scale + d.scale);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (numerator < 0)
        return std::nullopt;
    const RoundedRoot ms = roundedRoot(numerator * 10000, denominator);
    const RoundedRoot kh = roundedRoot(numerator * 129600, denominator); // (3.6 × 100)²
    return Speed{hundredthsText(ms.n) + QStringLiteral(" m/s"),
                 hundredthsText(kh.n) + QStringLiteral(" km/h"), double(kh.n) / 100,
                 ms.nearHalf || kh.nearHalf};
}

} // namespace exact
