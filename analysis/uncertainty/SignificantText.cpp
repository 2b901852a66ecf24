/*
 * Writes a number as text by first scaling it to a whole number of `digits` figures and a power of
 * ten, then placing zeros, the point and the sign around those figures as characters. Rounding
 * takes place once, on the scaled value; later steps only drop zeros or place characters. Speeds
 * with two decimals are rounded first and then left to the number-to-text routine of calc.
 */
#include "analysis/uncertainty/SignificantText.h"

#include "calc/NumberText.h"

#include <cmath>
#include <cstdint>

namespace quarnel::analysis {

std::string significantText(double value, int digits, DecimalSeparator separator) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // Zero has to leave here: the second scaling loop multiplies until the value reaches
    // `smallest`, which zero never does.
    if (value == 0) {
        return "0";
    }
    const std::string sign = value < 0 ? "-" : "";
    double magnitude = std::fabs(value);
    // magnitude = m 10^exponent with m in [10^(digits-1), 10^digits).
    const double smallest = std::pow(10.0, digits - 1);
    int exponent = 0;
    while (magnitude >= 10 * smallest) {
        magnitude /= 10;
        ++exponent;
    }
    while (magnitude < smallest) {
        magnitude *= 10;
        --exponent;
    }
    auto mantissa = std::uint64_t(std::nearbyint(magnitude));
    if (mantissa >= std::uint64_t(10 * smallest)) { // 9999.6 became 10000
        mantissa /= 10;
        ++exponent;
    }
    std::string figures = std::to_string(mantissa);  // `digits` characters
    const int firstExponent = exponent + digits - 1; // of the first figure
    const auto trimmed = [](std::string text) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        return text;
    };
    const std::string point(separator.utf8());
    if (firstExponent < -9 || firstExponent >= 12) {
        const std::string rest = trimmed(figures.substr(1));
        const int shown = std::abs(firstExponent);
        return sign + figures.substr(0, 1) + (rest.empty() ? "" : point + rest) +
               (firstExponent < 0 ? "e-" : "e+") + (shown < 10 ? "0" : "") + std::to_string(shown);
    }
    if (exponent >= 0) {
        return sign + figures + std::string(std::size_t(exponent), '0');
    }
    const int fractionDigits = -exponent;
    if (fractionDigits >= int(figures.size())) {
        // Leading zeros keep one figure before the point: 0.02583 with 4 digits has figures 2583
        // and exponent -5, two zeros give 002583, and the cut after the first yields 0.02583.
        figures.insert(0, std::size_t(fractionDigits - int(figures.size()) + 1), '0');
    }
    const std::size_t whole = figures.size() - std::size_t(fractionDigits);
    const std::string fraction = trimmed(figures.substr(whole));
    return sign + figures.substr(0, whole) + (fraction.empty() ? "" : point + fraction);
}

std::string hundredthsText(double value, DecimalSeparator separator) {
    return numberToText(std::nearbyint(value * 100) / 100, separator);
}

} // namespace quarnel::analysis
