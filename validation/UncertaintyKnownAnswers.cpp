/*
 * Runs an uncertainty case and judges the text it gives against the expected one. The form of the
 * expected text picks the path: a digest mark leads to a hash of the printed lines, a closed
 * form's figures to an interval and a probability, with the run's limit taken from those figures.
 * The same parser reads the expected text before the run and both texts when they are compared, so
 * the text written here has to keep the form it accepts.
 */
#include "validation/UncertaintyKnownAnswers.h"

#include "analysis/uncertainty/SpeedUncertainty.h"
#include "calc/SpeedModel.h"
#include "validation/Sha256.h"
#include "validation/Validation.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace quarnel::validation {
namespace {

constexpr std::string_view digestMark = "sha256 ";

// The figures of "interval LOW HIGH km/h; P(v > L km/h) P".
struct ClosedFormFigures {
    double low = 0;
    double high = 0;
    // Kept as text because it is handed to the run as an option and compared as written: a limit
    // of 50 does not match one of 50.0.
    std::string limit; // as written
    double probability = 0;
};

// A number at the front of the text, read whatever the C locale's decimal
// mark (the program runs in the user's locale); moves the text past it.
std::optional<double> leadingNumber(std::string_view &text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return value;
}

bool skip(std::string_view &text, std::string_view part) {
    if (!text.starts_with(part))
        return false;
    text.remove_prefix(part.size());
    return true;
}

std::optional<ClosedFormFigures> figuresOf(std::string_view text) {
    ClosedFormFigures figures;
    if (!skip(text, "interval "))
        return std::nullopt;
    const auto low = leadingNumber(text);
    if (!low || !skip(text, " "))
        return std::nullopt;
    const auto high = leadingNumber(text);
    if (!high || !skip(text, " km/h; P(v > "))
        return std::nullopt;
    const std::size_t limitEnd = text.find(" km/h) ");
    if (limitEnd == std::string_view::npos || limitEnd == 0)
        return std::nullopt;
    figures.limit = std::string(text.substr(0, limitEnd));
    // Seven is the length of " km/h) ", both blanks included.
    text.remove_prefix(limitEnd + 7);
    const auto probability = leadingNumber(text);
    if (!probability || !text.empty())
        return std::nullopt;
    figures.low = *low;
    figures.high = *high;
    figures.probability = *probability;
    return figures;
}

std::variant<analysis::SpeedUncertainty, Refusal, analysis::UncertaintyFailure>
run(const KnownAnswerCase &knownAnswer, analysis::UncertaintyOptionTexts options) {
    options.requested = true;
    // readKnownAnswerTable refuses a case whose separator does not convert, so the default serves
    // only a case built elsewhere.
    const auto separator =
        DecimalSeparator::fromCharacter(knownAnswer.separator).value_or(DecimalSeparator());
    const auto &in = knownAnswer.inputs;
    const std::array<std::string_view, 4> texts = {in[0], in[1], in[2], in[3]};
    return analysis::computeSpeedUncertainty(texts, options, separator);
}

// Two decimals with a point, whatever the C locale's decimal mark.
std::string twoDecimals(double value) {
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    // A number too long for the buffer gives "?", which figuresOf cannot read, so the case fails.
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace

std::string obtainedUncertaintyText(const KnownAnswerCase &knownAnswer,
                                    const UncertaintyLines &linesOf) {
    const bool digest = knownAnswer.expected.starts_with(digestMark);
    const auto figures = figuresOf(knownAnswer.expected);
    // This message fails the case too, since uncertaintyTextsAgree cannot read such an expected
    // text either.
    if (!digest && !figures)
        return "the expected text is neither a digest nor a closed form's figures";
    const std::string trials = digest ? "20000" : std::to_string(uncertaintyCaseTrials);
    const std::string seed = digest ? "12345" : "7";
    analysis::UncertaintyOptionTexts options;
    options.trials = trials;
    options.seed = seed;
    if (!digest)
        options.limit = figures->limit;
    const auto outcome = run(knownAnswer, options);
    if (const auto *usage = std::get_if<Refusal>(&outcome))
        return englishText(*usage);
    if (const auto *failure = std::get_if<analysis::UncertaintyFailure>(&outcome))
        return analysis::failureText(*failure,
                                     [](const Notice &notice) { return englishText(notice); });
    const analysis::SpeedUncertainty &result = std::get<analysis::SpeedUncertainty>(outcome);
    if (digest) {
        return std::string(digestMark) + sha256Hex(linesOf(result));
    }
    // The result's speeds are in m/s and become km/h here. Reading result.limit relies on
    // options.limit, set above for this form.
    return "interval " + twoDecimals(result.symmetric.low * kmhPerMeterPerSecond<double>) + " " +
           twoDecimals(result.symmetric.high * kmhPerMeterPerSecond<double>) + " km/h; P(v > " +
           figures->limit + " km/h) " + result.limit->probabilityText;
}

// An error message in place of the figures does not parse and so does not agree. With the speed
// tolerance of 0.05 the bound is 0.055: an expected 50.10 accepts 50.15 but not 50.16.
bool uncertaintyTextsAgree(const std::string &expected, const std::string &obtained) {
    if (expected.starts_with(digestMark))
        return obtained == expected;
    const auto want = figuresOf(expected);
    const auto got = figuresOf(obtained);
    // Half a unit of the last printed digit of the expected figures is added
    // to each tolerance, so that a figure exactly at it passes as printed.
    return want && got && want->limit == got->limit &&
           std::fabs(want->low - got->low) <= uncertaintyCaseSpeedTolerance + 0.005 &&
           std::fabs(want->high - got->high) <= uncertaintyCaseSpeedTolerance + 0.005 &&
           std::fabs(want->probability - got->probability) <=
               uncertaintyCaseProbabilityTolerance + 0.00005;
}

} // namespace quarnel::validation
