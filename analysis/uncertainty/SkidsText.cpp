/*
 * Turns a list of test skids into friction coefficients, their mean and standard deviation, and
 * from these a Student's t distribution for the sampler. The text is cut at the list mark, each
 * item becomes one coefficient, given directly or worked out from a speed and a stopping distance,
 * and the first item that fails ends the reading. Bad input comes back as a Refusal in the
 * returned variant, which the callers hand on.
 */
#include "analysis/uncertainty/SkidsText.h"

#include "analysis/uncertainty/SampleMoments.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"

#include <cmath>
#include <string>

namespace quarnel::analysis {
namespace {

// A positive finite number, as the computation stores it; nothing otherwise.
std::optional<double> positiveNumber(std::string_view text, DecimalSeparator separator) {
    // Text that does not convert and text with an unusable value end alike in nullopt. The range
    // is tested on the double, so a number that becomes infinite or zero in that type is turned
    // down too.
    try {
        const double value = static_cast<double>(textToNumber(text, separator));
        if (std::isfinite(value) && value > 0) {
            return value;
        }
    } catch (const EConvertError &) {
    }
    return std::nullopt;
}

// The parts are views into text, which must outlive them. Empty parts are kept, so a trailing mark
// adds an empty last item. Cutting stops at mostSkids + 1 parts, enough for readSkids to see that
// the list is too long.
std::vector<std::string_view> splitAt(std::string_view text, char mark) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(mark); at != std::string_view::npos;
         at = text.find(mark, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
        if (parts.size() > mostSkids) {
            return parts;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::variant<double, Refusal> frictionOfItem(std::string_view name, std::string_view item,
                                             DecimalSeparator separator) {
    const std::size_t slash = item.find('/');
    if (slash == std::string_view::npos) {
        if (const auto value = positiveNumber(item, separator)) {
            return *value;
        }
        return refusal("%1: test skid '%2' is not a positive number", {name, item});
    }
    const std::string_view speed = item.substr(0, slash);
    const std::string_view distance = item.substr(slash + 1);
    const auto v = positiveNumber(speed, separator);
    const auto s = positiveNumber(distance, separator);
    if (!v || !s) {
        return refusal("%1: test skid '%2' is not SPEED/DISTANCE of two positive numbers "
                       "(km/h and m)",
                       {name, item});
    }
    const double friction = frictionOfStop(*v, *s);
    // Two valid numbers can still give a result beyond double: 1e200 km/h over 1 m comes to about
    // 4e397.
    if (!(std::isfinite(friction) && friction > 0)) {
        return refusal("%1: test skid '%2' gives no friction coefficient", {name, item});
    }
    return friction;
}

} // namespace

// With a decimal comma the mark is a semicolon, so that 0,71;0,68 is cut between the numbers and
// not inside them.
char skidsListSeparator(DecimalSeparator separator) {
    return separator.codePoint() == U',' ? ';' : ',';
}

// The friction that uses up the speed over the distance, v^2 / (2 g s): 36 km/h is 10 m/s, and
// over 10 m that gives about 0.51.
double frictionOfStop(double speedKmh, double distanceMetres) {
    const long double v = speedKmh / kmhPerMeterPerSecond<long double>;
    return static_cast<double>(v * v / (2 * gravity<long double> * distanceMetres));
}

std::variant<SkidsSummary, Refusal> readSkids(std::string_view name, std::string_view text,
                                              DecimalSeparator separator) {
    if (!text.starts_with(skidsPrefix)) {
        return refusal("%1: '%2' is not a list of test skids", {name, text});
    }
    const std::vector<std::string_view> items =
        splitAt(text.substr(skidsPrefix.size()), skidsListSeparator(separator));
    if (items.size() > mostSkids) {
        return refusal("%1: more than %2 test skids", {name, std::to_string(mostSkids)});
    }
    SkidsSummary summary;
    for (const std::string_view item : items) {
        auto friction = frictionOfItem(name, item, separator);
        if (auto *usage = std::get_if<Refusal>(&friction)) {
            return std::move(*usage);
        }
        summary.frictions.push_back(std::get<double>(friction));
        summary.items.emplace_back(item);
    }
    summary.count = summary.frictions.size();
    // Tested ahead of the moments, whose standard deviation divides by count - 1.
    if (summary.count < 2) {
        return refusal("%1: '%2' lists fewer than 2 test skids", {name, text});
    }
    // In extended precision: a few skids, each digit of their spread kept.
    const SampleMoments<long double> moments = sampleMoments<long double>(summary.frictions);
    summary.mean = static_cast<double>(moments.mean);
    summary.s = static_cast<double>(moments.standardDeviation());
    if (!(summary.s > 0)) {
        return refusal("%1: the test skids of '%2' are all the same (their standard deviation "
                       "is zero)",
                       {name, text});
    }
    return summary;
}

std::variant<Distribution, Refusal>
readSkidsDistribution(std::string_view name, std::string_view text, DecimalSeparator separator) {
    auto read = readSkids(name, text, separator);
    if (auto *usage = std::get_if<Refusal>(&read)) {
        return std::move(*usage);
    }
    const SkidsSummary &summary = std::get<SkidsSummary>(read);
    if (summary.count == 2) {
        // As student:MEAN:S:2: Student's t with one degree of freedom has no
        // variance, and the speed would have no standard deviation.
        return refusal("%1: '%2' lists 2 test skids: their mean follows Student's t with 1 "
                       "degree of freedom, which has no variance, so the speed would have no "
                       "standard deviation; at least 3 test skids are needed",
                       {name, text});
    }
    Distribution distribution;
    distribution.kind = Distribution::Kind::student;
    // The sampler draws a + b / sqrt(c) * t with c - 1 degrees of freedom, so b is the spread of
    // single skids, not of their mean: s = 0.02 from 3 skids gives a scale of about 0.0115.
    distribution.a = summary.mean;
    distribution.b = summary.s;
    distribution.c = static_cast<double>(summary.count);
    distribution.meanText = numberToText(summary.mean, separator);
    return distribution;
}

} // namespace quarnel::analysis
