#include "page/AxisTicks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quarnel::page {
namespace {

// A round step of about a fifth of the width: 1, 2 or 5 times a power of ten.
double tickStep(double width) {
    const double rough = width / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

// Whole numbers are exact in a double up to 2^53; beyond, neighbouring
// indices would name the same tick.
constexpr double largestExactIndex = 9007199254740992.0;

const char *const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string withMark(std::string digits, DecimalSeparator separator) {
    if (const auto point = digits.find('.'); point != std::string::npos)
        digits.replace(point, 1, separator.utf8());
    return digits;
}

} // namespace

AxisTicks axisTicks(double low, double high, std::size_t most) {
    AxisTicks ticks;
    if (!(std::isfinite(low) && std::isfinite(high) && high > low) || most == 0)
        return ticks;
    const double step = tickStep(high - low);
    if (!(step > 0) || !std::isfinite(step))
        return ticks;
    // An end that is a multiple of the step is one, whatever the rounding of
    // the quotient (0.1 ⁄ 0.05 need not give 2 exactly).
    constexpr double slack = 1e-9;
    const double first = std::ceil(low / step - slack);
    const double last = std::floor(high / step + slack);
    if (!(std::fabs(first) < largestExactIndex && std::fabs(last) < largestExactIndex))
        return ticks;
    if (!(last >= first && last - first < double(most)))
        return ticks;
    const auto count = static_cast<std::size_t>(last - first) + 1;
    ticks.step = step;
    for (std::size_t k = 0; k < count; ++k) {
        const double value = (first + double(k)) * step;
        // Distinct ticks only: a step below the values' own spacing gives none.
        if (!ticks.values.empty() && !(value > ticks.values.back()))
            return {};
        ticks.values.push_back(value);
    }
    return ticks;
}

std::string axisLabel(double value, double step, DecimalSeparator separator) {
    // std::to_chars: the C library's printf would write the locale's mark.
    const auto fixed = [&](double number, int decimals) {
        char buffer[400];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, number,
                                           std::chars_format::fixed, decimals);
        return withMark(std::string(buffer, written.ptr), separator);
    };
    const double magnitude = std::fabs(value);
    if (magnitude < 1e9)
        return fixed(value, std::clamp(int(-std::floor(std::log10(step) + 1e-9)), 0, 15));
    int exponent = int(std::floor(std::log10(magnitude)));
    const int digits = std::clamp(exponent - int(std::floor(std::log10(step))), 0, 16);
    double mantissa = value / std::pow(10.0, exponent);
    // 9.996 with two digits would read 10.00.
    if (std::fabs(std::round(mantissa * std::pow(10.0, digits))) >= 10 * std::pow(10.0, digits)) {
        mantissa /= 10;
        ++exponent;
    }
    std::string label = fixed(mantissa, digits) + "×10";
    for (const char digit : std::to_string(exponent))
        label += digit == '-' ? "⁻" : superscripts[digit - '0'];
    return label;
}

} // namespace quarnel::page
