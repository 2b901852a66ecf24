#include "DistributionText.h"

#include "CalcErrors.h"
#include "IntervalText.h"
#include "JoinedText.h"
#include "NumberText.h"

#include <array>
#include <cmath>
#include <vector>

namespace quarnel::cli {
namespace {

using Reason = std::string;

struct Form {
    std::string_view prefix; // "normal"
    Distribution::Kind kind;
    std::array<std::string_view, 3> parameters; // in the order they are typed
    std::size_t count;
};

constexpr std::array<Form, 3> forms{{
    {"normal", Distribution::Kind::normal, {"MEAN", "SD", ""}, 2},
    {"triangular", Distribution::Kind::triangular, {"LOW", "MODE", "HIGH"}, 3},
    {"student", Distribution::Kind::student, {"MEAN", "S", "N"}, 3},
}};

constexpr std::string_view formsList =
    "a number, LOW..HIGH, normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N";

std::string quoted(std::string_view text) {
    return joinedText({"'", text, "'"});
}

// A parameter's value as the computation stores it: a double.
std::variant<double, Reason> readParameter(std::string_view name, std::string_view text,
                                           DecimalSeparator separator) {
    const std::string label = name.empty() ? quoted(text) : joinedText({name, " ", quoted(text)});
    long double value = 0;
    try {
        value = textToNumber(text, separator);
    } catch (const EConvertError &) {
        return joinedText({label, " is not a number"});
    }
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored)) {
        return joinedText({label, " lies beyond the range of a double"});
    }
    return stored;
}

std::vector<std::string_view> splitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(':'); at != std::string_view::npos;
         at = text.find(':', start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The probability with two significant digits as printf's "%.2g" writes it
// ("0.16", "0.5", "1.3e-06"), formed here so that no C library's rounding or
// exponent width shows.
std::string probabilityText(double probability) {
    if (!(probability > 0 && probability <= 1)) {
        return "an incalculable part";
    }
    int shift = 0; // probability * 10^shift in [10, 100)
    double scaled = probability;
    while (scaled < 10) {
        scaled *= 10;
        ++shift;
    }
    int digits = int(std::nearbyint(scaled));
    if (digits == 100) {
        digits = 10;
        --shift;
    }
    const int exponent = 1 - shift; // of the first digit
    std::string first(1, char('0' + digits / 10));
    const char second = char('0' + digits % 10);
    if (exponent < -4) {
        std::string text = first;
        if (second != '0') {
            text.append(".").append(1, second);
        }
        const int magnitude = -exponent;
        return text.append(magnitude < 10 ? "e-0" : "e-").append(std::to_string(magnitude));
    }
    if (exponent == 0) {
        return second == '0' ? first : first.append(".").append(1, second);
    }
    // 0.0...d1d2 with -exponent - 1 zeros after the point.
    std::string text = "0.";
    text.append(std::size_t(-exponent - 1), '0').append(first);
    if (second != '0') {
        text.append(1, second);
    }
    return text;
}

Reason positiveRule(std::string_view what) {
    return joinedText({what, " is not positive"});
}

std::variant<Distribution, Reason> readNamedForm(std::string_view text,
                                                 DecimalSeparator separator) {
    const std::vector<std::string_view> parts = splitAtColons(text);
    const Form *form = nullptr;
    for (const Form &candidate : forms) {
        if (candidate.prefix == parts.front()) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        return joinedText({quoted(text), " is not one of the forms ", formsList});
    }
    if (parts.size() - 1 != form->count) {
        std::string shape(form->prefix);
        for (std::size_t i = 0; i < form->count; ++i) {
            shape.append(":").append(form->parameters[i]);
        }
        return joinedText({quoted(text), " needs ", std::to_string(form->count), " numbers (",
                           shape, "), not ", std::to_string(parts.size() - 1)});
    }
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < form->count; ++i) {
        auto value = readParameter(form->parameters[i], parts[i + 1], separator);
        if (auto *reason = std::get_if<Reason>(&value)) {
            return std::move(*reason);
        }
        values[i] = std::get<double>(value);
    }
    const auto label = [&](std::size_t i) {
        return joinedText({form->parameters[i], " ", quoted(parts[i + 1])});
    };
    Distribution distribution;
    distribution.kind = form->kind;
    switch (form->kind) {
    case Distribution::Kind::normal:
        if (!(values[1] > 0)) {
            return positiveRule(label(1));
        }
        distribution.a = values[0];
        distribution.b = values[1];
        distribution.meanText = parts[1];
        break;
    case Distribution::Kind::triangular: // typed LOW:MODE:HIGH
        if (values[0] > values[2]) {
            return joinedText({label(0), " is above ", label(2)});
        }
        if (values[1] < values[0] || values[1] > values[2]) {
            return joinedText({label(1), " lies outside ", parts[1 + 0], "..", parts[1 + 2]});
        }
        distribution.a = values[0];
        distribution.b = values[2];
        distribution.c = values[1];
        if (values[0] == values[2]) {
            distribution.kind = Distribution::Kind::fixed;
        }
        distribution.meanText = numberToText(meanOf(distribution), separator);
        break;
    default: // student:MEAN:S:N
        if (!(values[1] > 0)) {
            return positiveRule(label(1));
        }
        if (!(values[2] >= 2) || values[2] != std::floor(values[2]) || values[2] > 1e15) {
            return joinedText({label(2), " is not a whole number of at least 2"});
        }
        distribution.a = values[0];
        distribution.b = values[1];
        distribution.c = values[2];
        distribution.meanText = parts[1];
        break;
    }
    return distribution;
}

std::variant<Distribution, Reason> readInterval(const IntervalText &interval,
                                                DecimalSeparator separator) {
    std::array<double, 2> bounds{};
    for (const bool isLow : {true, false}) {
        auto value = readParameter(isLow ? "low bound" : "high bound",
                                   isLow ? interval.low : interval.high, separator);
        if (auto *reason = std::get_if<Reason>(&value)) {
            return std::move(*reason);
        }
        bounds[isLow ? 0 : 1] = std::get<double>(value);
    }
    if (bounds[0] > bounds[1]) {
        return joinedText(
            {"low bound ", quoted(interval.low), " is above high bound ", quoted(interval.high)});
    }
    Distribution distribution;
    distribution.kind =
        bounds[0] == bounds[1] ? Distribution::Kind::fixed : Distribution::Kind::rectangular;
    distribution.a = bounds[0];
    distribution.b = bounds[1];
    distribution.meanText = bounds[0] == bounds[1] ? std::string(interval.low)
                                                   : numberToText(meanOf(distribution), separator);
    return distribution;
}

std::variant<Distribution, Reason> readForm(std::string_view text, DecimalSeparator separator) {
    if (text.find(':') != std::string_view::npos) {
        return readNamedForm(text, separator);
    }
    const auto interval = splitInterval(text);
    if (!interval) {
        return joinedText({quoted(text), " holds more than one '..' (an interval is LOW..HIGH)"});
    }
    if (interval->isInterval) {
        return readInterval(*interval, separator);
    }
    auto value = readParameter("", text, separator);
    if (auto *reason = std::get_if<Reason>(&value)) {
        return joinedText({*reason, " (an input is ", formsList, ")"});
    }
    Distribution distribution;
    distribution.a = std::get<double>(value);
    distribution.meanText = text;
    return distribution;
}

} // namespace

std::variant<Distribution, std::string> readDistribution(std::string_view text,
                                                         DecimalSeparator separator) {
    auto form = readForm(text, separator);
    if (const auto *distribution = std::get_if<Distribution>(&form)) {
        if (distribution->kind == Distribution::Kind::fixed && !(distribution->a > 0)) {
            return joinedText({quoted(text), " is not positive (a distance, a friction or a "
                                             "weight is a positive quantity)"});
        }
        const double mass = probabilityAtOrBelowZero(*distribution);
        if (!(mass <= largestMassAtOrBelowZero)) {
            return joinedText({quoted(text), " puts ", probabilityText(mass),
                               " of its probability at or below zero (at most 1e-06 may lie "
                               "there: a distance, a friction or a weight is positive)"});
        }
    }
    return form;
}

} // namespace quarnel::cli
