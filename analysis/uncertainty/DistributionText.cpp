/*
 * Parses the text of one uncertain input into a Distribution, or into a refusal that quotes the
 * offending text. readDistribution hands the text to readForm, which picks a reader by the text's
 * shape; the readers for named forms, intervals and plain numbers all convert their numbers
 * through readParameter. Whatever form comes back then passes one common check on the probability
 * at or below zero, so the individual readers need not look at the sign of a value or a mean.
 * Failures travel as the Refusal alternative of the variant, and the first one found ends the
 * reading. The probability formatter at the end serves the message of that common check.
 */
#include "analysis/uncertainty/DistributionText.h"

#include "analysis/range/IntervalText.h"
#include "analysis/uncertainty/SignificantText.h"
#include "analysis/uncertainty/SkidsText.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::analysis {
namespace {

using Reason = Refusal;

// One row of the table that drives readNamedForm: the prefix selects the row, count says how many
// numbers must follow, and the parameter names appear in the refusals.
struct Form {
    std::string_view prefix; // "normal"
    Distribution::Kind kind;
    std::array<const char *, 3> parameters; // in the order they are typed
    // Entries of parameters from this index on are empty and must not be read.
    std::size_t count;
};

// The order of the names is the order of the typed numbers, and the switch in readNamedForm picks
// values by the same positions, so a change here needs the matching change there. For triangular
// it differs from the order of the fields in Distribution, where HIGH comes before MODE.
constexpr std::array<Form, 3> forms{{
    {"normal", Distribution::Kind::normal, {catalogued("MEAN"), catalogued("SD"), ""}, 2},
    {"triangular",
     Distribution::Kind::triangular,
     {catalogued("LOW"), catalogued("MODE"), catalogued("HIGH")},
     3},
    {"student",
     Distribution::Kind::student,
     {catalogued("MEAN"), catalogued("S"), catalogued("N")},
     3},
}};

constexpr Term incalculablePart{catalogued("an incalculable part")};

constexpr Term formsList{catalogued(
    "a number, LOW..HIGH, normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N")};

// Which number of the text a value is, for the message that refuses it.
struct Place {
    enum class Kind { whole, lowBound, highBound, parameter } kind;
    const char *parameter = ""; // of a named form
};

// A parameter's value as the computation stores it: a double.
std::variant<double, Reason> readParameter(std::string_view name, Place place,
                                           std::string_view text, DecimalSeparator separator) {
    // The number is parsed as a long double and judged only after narrowing, so isNumber can tell
    // text that is no number from a number that a double cannot hold. The two get different
    // messages.
    long double value = 0;
    bool isNumber = true;
    try {
        value = textToNumber(text, separator);
    } catch (const EConvertError &) {
        isNumber = false;
    }
    // The test is made on the narrowed value because that is what gets stored: a number may be
    // finite as a long double and still become infinite as a double.
    if (isNumber && std::isfinite(static_cast<double>(value))) {
        return static_cast<double>(value);
    }
    switch (place.kind) {
    case Place::Kind::whole:
        return isNumber
                   ? refusal("%1: '%2' lies beyond the range of a double", {name, text})
                   : refusal("%1: '%2' is not a number (an input is %3)", {name, text, formsList});
    case Place::Kind::lowBound:
        return isNumber
                   ? refusal("%1: low bound '%2' lies beyond the range of a double", {name, text})
                   : refusal("%1: low bound '%2' is not a number", {name, text});
    case Place::Kind::highBound:
        return isNumber
                   ? refusal("%1: high bound '%2' lies beyond the range of a double", {name, text})
                   : refusal("%1: high bound '%2' is not a number", {name, text});
    // Leaves the switch for the shared messages below, the only ones that use place.parameter.
    case Place::Kind::parameter:
        break;
    }
    const Term parameter{place.parameter};
    return isNumber
               ? refusal("%1: %2 '%3' lies beyond the range of a double", {name, parameter, text})
               : refusal("%1: %2 '%3' is not a number", {name, parameter, text});
}

// Empty pieces are kept, so "normal::2" gives "normal", "" and "2": the count of numbers still
// matches and the empty piece is refused as a number under its own parameter's name. The result
// has at least one element, even for empty text, which lets the caller use front(). The pieces are
// views into the text and must not outlive it.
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

// A refused mass with two significant digits, or with as many more as it takes
// not to read as the limit itself (0.010001, not 0.01).
NoticePart massBeyondTheLimitText(double mass, DecimalSeparator separator) {
    // The limit is formatted by the same function as the mass, so equal texts mean that the reader
    // would see the same number twice.
    const std::optional<std::string> limit = twoDigitProbabilityText(largestCutMass, separator);
    std::optional<std::string> text = twoDigitProbabilityText(mass, separator);
    // A mass outside (0, 1], or one that is not a number, has no digits to show and is described
    // in words.
    if (!text) {
        return incalculablePart;
    }
    // Digits are added one at a time and the loop ends at the first text that differs from the
    // limit's, so the message carries no more digits than it needs. Nine digits is the most it
    // tries.
    for (int digits = 3; text == limit && digits <= 9; ++digits) {
        text = significantText(mass, digits, separator);
    }
    return *text;
}

// Works in a fixed order: find the form, check the count of numbers, convert them, then check how
// they relate. Each stage relies on the one before it, since the count guards the indexing of
// parts and the relations are only meaningful between finite values.
std::variant<Distribution, Reason> readNamedForm(std::string_view name, std::string_view text,
                                                 DecimalSeparator separator) {
    const std::vector<std::string_view> parts = splitAtColons(text);
    const Form *form = nullptr;
    for (const Form &candidate : forms) {
        if (candidate.prefix == parts.front()) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        return refusal("%1: '%2' is not one of the forms %3", {name, text, formsList});
    }
    // The first piece is the prefix, hence the subtraction: "normal:10" holds one number where two
    // are needed. Past this check parts[i + 1] exists for each parameter i.
    if (parts.size() - 1 != form->count) {
        // The form with its parameters' names, each in the user's language where shown.
        NoticePart typedForm(form->prefix);
        for (std::size_t i = 0; i < form->count; ++i) {
            typedForm.append(":").append(Term{form->parameters[i]});
        }
        return refusal(
            "%1: '%2' needs %3 numbers (%4), not %5",
            {name, text, std::to_string(form->count), typedForm, std::to_string(parts.size() - 1)});
    }
    // Holds the numbers in typed order; with two parameters the third stays 0 and is not used.
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < form->count; ++i) {
        auto value = readParameter(name, {Place::Kind::parameter, form->parameters[i]},
                                   parts[i + 1], separator);
        if (auto *reason = std::get_if<Reason>(&value)) {
            return std::move(*reason);
        }
        values[i] = std::get<double>(value);
    }
    const auto parameter = [&](std::size_t i) { return Term{form->parameters[i]}; };
    const auto notPositive = [&](std::size_t i) {
        return refusal("%1: %2 '%3' is not positive", {name, parameter(i), parts[i + 1]});
    };
    Distribution distribution;
    distribution.kind = form->kind;
    switch (form->kind) {
    case Distribution::Kind::normal:
        if (!(values[1] > 0)) {
            return notPositive(1);
        }
        distribution.a = values[0];
        distribution.b = values[1];
        distribution.meanText = parts[1];
        break;
    case Distribution::Kind::triangular: // typed LOW:MODE:HIGH
        // This must precede the test of MODE: when LOW is above HIGH no MODE can lie between them,
        // and the message would blame the wrong number.
        if (values[0] > values[2]) {
            return refusal("%1: %2 '%3' is above %4 '%5'",
                           {name, parameter(0), parts[1], parameter(2), parts[3]});
        }
        if (values[1] < values[0] || values[1] > values[2]) {
            return refusal("%1: %2 '%3' lies outside %4..%5",
                           {name, parameter(1), parts[2], parts[1], parts[3]});
        }
        // Typed positions are mapped to fields here: triangular:2:3:7 gives a = 2, b = 7, c = 3
        // and a mean of 12 / 3 = 4.
        distribution.a = values[0];
        distribution.b = values[2];
        distribution.c = values[1];
        // With equal bounds MODE has already been forced to the same value, so nothing is
        // uncertain. The kind is changed before meanOf is called, which then returns a itself
        // instead of a sum divided by three that could round.
        if (values[0] == values[2]) {
            distribution.kind = Distribution::Kind::fixed;
        }
        distribution.meanText = numberToText(meanOf(distribution), separator);
        break;
    default: // student:MEAN:S:N
        if (!(values[1] > 0)) {
            return notPositive(1);
        }
        // Lets exactly 2 through, although the message asks for at least 3, so that the next test
        // can give that case its own explanation. A fraction such as 3.5 fails the comparison with
        // its floor.
        if (!(values[2] >= 2) || values[2] != std::floor(values[2]) || values[2] > 1e15) {
            return refusal("%1: %2 '%3' is not a whole number of at least 3",
                           {name, parameter(2), parts[3]});
        }
        if (values[2] == 2) {
            // Student's t with 1 degree of freedom (Cauchy's distribution) has
            // no mean and no variance; the speed, which grows as the square
            // root of the input, would have no variance either.
            return refusal("%1: %2 '%3': the mean of 2 measurements follows Student's t with "
                           "1 degree of freedom, which has no variance, so the speed would "
                           "have no standard deviation; at least 3 measurements (test skids) "
                           "are needed",
                           {name, parameter(2), parts[3]});
        }
        distribution.a = values[0];
        distribution.b = values[1];
        // Stores the number of measurements, not the degrees of freedom; the functions that use c
        // subtract the 1 themselves where they need it.
        distribution.c = values[2];
        distribution.meanText = parts[1];
        break;
    }
    return distribution;
}

std::variant<Distribution, Reason> readInterval(std::string_view name, const IntervalText &interval,
                                                DecimalSeparator separator) {
    std::array<double, 2> bounds{};
    // LOW is read first, so when both bounds are bad the message names the low one.
    for (const bool isLow : {true, false}) {
        auto value = readParameter(name, {isLow ? Place::Kind::lowBound : Place::Kind::highBound},
                                   isLow ? interval.low : interval.high, separator);
        if (auto *reason = std::get_if<Reason>(&value)) {
            return std::move(*reason);
        }
        bounds[isLow ? 0 : 1] = std::get<double>(value);
    }
    if (bounds[0] > bounds[1]) {
        return refusal("%1: low bound '%2' is above high bound '%3'",
                       {name, interval.low, interval.high});
    }
    Distribution distribution;
    // Equal bounds, as in "20..20", make a fixed value, and its mean keeps the typed text.
    // Otherwise the mean is computed and formatted: 2..6 gives 4.
    distribution.kind =
        bounds[0] == bounds[1] ? Distribution::Kind::fixed : Distribution::Kind::rectangular;
    distribution.a = bounds[0];
    distribution.b = bounds[1];
    distribution.meanText = bounds[0] == bounds[1] ? std::string(interval.low)
                                                   : numberToText(meanOf(distribution), separator);
    return distribution;
}

std::variant<Distribution, Reason> readForm(std::string_view name, std::string_view text,
                                            DecimalSeparator separator) {
    // The order of these tests matters. The skids form is not in the forms table, so it has to be
    // recognised before a colon sends the text to readNamedForm, and a colon is looked for before
    // "..", so dots inside a named form are never taken as an interval.
    if (text.starts_with(skidsPrefix)) {
        return readSkidsDistribution(name, text, separator);
    }
    if (text.find(':') != std::string_view::npos) {
        return readNamedForm(name, text, separator);
    }
    const auto interval = splitInterval(text);
    if (!interval) {
        return refusal("%1: '%2' holds more than one '..' (an interval is LOW..HIGH)",
                       {name, text});
    }
    if (interval->isInterval) {
        return readInterval(name, *interval, separator);
    }
    auto value = readParameter(name, {Place::Kind::whole}, text, separator);
    if (auto *reason = std::get_if<Reason>(&value)) {
        return std::move(*reason);
    }
    // The default kind is fixed, so only the value and its typed text need to be set.
    Distribution distribution;
    distribution.a = std::get<double>(value);
    distribution.meanText = text;
    return distribution;
}

} // namespace

std::variant<Distribution, Refusal> readDistribution(std::string_view name, std::string_view text,
                                                     DecimalSeparator separator) {
    auto form = readForm(name, text, separator);
    // A refusal from the readers falls through and is returned as it is. A distribution from any
    // of them, the skids reader included, is checked here.
    if (const auto *distribution = std::get_if<Distribution>(&form)) {
        // A fixed value has all its probability at one point, so the share at or below zero would
        // be 0 or 1; a plain message about the sign says more. Intervals and triangles that
        // collapsed to one value are caught here too.
        if (distribution->kind == Distribution::Kind::fixed && !(distribution->a > 0)) {
            return refusal("%1: '%2' is not positive (a distance, a friction or a weight is a "
                           "positive quantity)",
                           {name, text});
        }
        const double mass = probabilityAtOrBelowZero(*distribution);
        // Written as a negation so that a mass that is not a number is refused as well. A mass
        // equal to the limit passes: -1..99 puts 1 / 100 at or below zero and is accepted, while
        // normal:10:5 puts about 0.023 there and is refused.
        if (!(mass <= largestCutMass)) {
            return refusal("%1: '%2' puts %3 of its probability at or below zero; at most "
                           "%4 may be cut off there (a distance, a friction or a weight is "
                           "positive)",
                           {name, text, massBeyondTheLimitText(mass, separator),
                            twoDigitProbabilityText(largestCutMass, separator).value_or("")});
        }
    }
    // The distribution is returned as stated, with its part at or below zero still in it; nothing
    // is cut or rescaled here.
    return form;
}

std::optional<std::string> twoDigitProbabilityText(double probability, DecimalSeparator separator) {
    // The negated form also turns away a value that is not a number. Excluding zero is what lets
    // the scaling loop below end.
    if (!(probability > 0 && probability <= 1)) {
        return std::nullopt;
    }
    int shift = 0; // probability * 10^shift in [10, 100)
    double scaled = probability;
    // For 0.0083 four multiplications give 83, so shift is 4 and the first digit's exponent is 1 -
    // 4 = -3.
    while (scaled < 10) {
        scaled *= 10;
        ++shift;
    }
    int digits = int(std::nearbyint(scaled));
    // Rounding can carry into a third digit: 0.0996 scales to 99.6 and rounds to 100, which
    // becomes 10 with one shift less and prints as "0.1".
    if (digits == 100) {
        digits = 10;
        --shift;
    }
    const int exponent = 1 - shift; // of the first digit
    const std::string point(separator.utf8());
    std::string first(1, char('0' + digits / 10));
    const char second = char('0' + digits % 10);
    // Below 0.0001 the text switches to an exponent of at least two digits: 0.0000213 has exponent
    // -5 and gives "2.1e-05". A second digit of zero is dropped together with the point.
    if (exponent < -4) {
        std::string text = first;
        if (second != '0') {
            text.append(point).append(1, second);
        }
        const int magnitude = -exponent;
        return text.append(magnitude < 10 ? "e-0" : "e-").append(std::to_string(magnitude));
    }
    // Reached when the value is 1 or rounds up to it, as 0.996 does; it prints as "1".
    if (exponent == 0) {
        return second == '0' ? first : first.append(point).append(1, second);
    }
    // 0.0...d1d2 with -exponent - 1 zeros after the point.
    std::string text = "0" + point;
    // For 0.0083 the exponent -3 puts two zeros after the point, then 8 and 3.
    text.append(std::size_t(-exponent - 1), '0').append(first);
    if (second != '0') {
        text.append(1, second);
    }
    return text;
}

} // namespace quarnel::analysis
