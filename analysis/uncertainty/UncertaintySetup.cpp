/*
 * Turns the texts of the command line into a checked setup, stopping with a Refusal at the first
 * text it cannot take, so a setup that comes back has passed every check. The inputs are read
 * first, then the options. Coverage must come before the trials, because the fewest trials allowed
 * depend on it. An option not given leaves the setup's own default, except the thread count, which
 * is asked for here.
 */
#include "analysis/uncertainty/UncertaintySetup.h"

#include "analysis/range/InputNames.h"
#include "analysis/uncertainty/DistributionText.h"
#include "analysis/uncertainty/WorkerPool.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <algorithm>
#include <cmath>

namespace quarnel::analysis {
namespace {

// Decimal digits only, within 64 bits.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    // The largest 64-bit number has 20 digits. The length test also refuses longer texts that are
    // only padded with leading zeros.
    if (text.empty() || text.size() > 20) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        const auto added = std::uint64_t(digit - '0');
        // Tests before multiplying, as unsigned arithmetic would wrap silently. After
        // 1844674407370955161 a digit 5 just fits, giving the largest value, while a 6 lowers the
        // bound to 1844674407370955160 and is refused.
        if (value > (~std::uint64_t(0) - added) / 10) {
            return std::nullopt;
        }
        value = value * 10 + added;
    }
    return value;
}

// Gives nothing both for a text that is no number and for a value that is not finite as a double,
// so callers have one test for either and then check only their own range.
std::optional<double> number(std::string_view text, DecimalSeparator separator) {
    try {
        const double value = static_cast<double>(textToNumber(text, separator));
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// The most probability the common weight factor 1 + R z may put at or below
// zero (R up to about 21 %): far below an input's largestCutMass, since the
// factor's draws again at or below zero are not reported as a cut.
constexpr double largestWeightFactorMassAtOrBelowZero = 1e-6;

// 1 + R z is at or below zero when z <= -1 / R, so the normal probability of that tail is what
// counts. R = 0.21 gives z = -4.76 and about 9.6e-7, which passes; R = 0.22 gives about 2.7e-6,
// which does not. Zero is accepted first, as it would divide by zero.
bool weightFactorPositive(double relative) {
    return relative == 0 ||
           standardNormalCdf(-1 / relative) <= largestWeightFactorMassAtOrBelowZero;
}

} // namespace

std::variant<UncertaintySetup, Refusal>
readUncertaintySetup(std::span<const std::string_view, 4> texts,
                     const UncertaintyOptionTexts &options, DecimalSeparator separator) {
    UncertaintySetup setup;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto input = readDistribution(inputNames[i], texts[i], separator);
        if (auto *refusal = std::get_if<Refusal>(&input)) {
            return std::move(*refusal);
        }
        setup.inputs[i] = std::move(std::get<Distribution>(input));
    }
    // With every input a number the speed is one number: nothing to propagate
    // (the common weight error cancels in m2 / m1).
    if (std::none_of(setup.inputs.begin(), setup.inputs.end(),
                     [](const Distribution &input) { return input.uncertain(); })) {
        return refusal("--uncertainty needs at least one input given as a distribution "
                       "(LOW..HIGH, normal:MEAN:SD, triangular:LOW:MODE:HIGH or "
                       "student:MEAN:S:N); with every input a number, the command without "
                       "--uncertainty computes the speed");
    }
    if (options.coverage) {
        const std::string_view text = *options.coverage;
        // One trailing percent sign is dropped for reading, so 95% and 95 mean the same, while the
        // refusals quote the text as typed.
        const std::string_view digits =
            text.ends_with('%') ? text.substr(0, text.size() - 1) : text;
        const auto coverage = readCoveragePercent(digits, separator);
        if (!coverage) {
            // Only reached once the percentage was refused: a value such as 0.95 is probably a
            // fraction, and gets a message that says so.
            const auto value = number(digits, separator);
            if (value && *value > 0 && *value <= 1) {
                return refusal("--coverage takes a percentage: 95 for 95 %, not the fraction "
                               "'%1'",
                               {text});
            }
            return refusal("--coverage takes a percentage above 50 and below 100 (at most "
                           "99.99, with at most 6 decimals), not '%1'",
                           {text});
        }
        setup.probability = *coverage;
        setup.coverage = coverage->value();
        setup.coverageText = coveragePercentText(*coverage, separator);
    }
    if (options.trials) {
        const auto trials = wholeNumber(*options.trials);
        // Uses the coverage just read, or the setup's default when none was given.
        const std::uint64_t fewest = setup.probability.fewestTrials();
        if (!trials || *trials < fewest || *trials > mostTrials) {
            return refusal("--trials takes a whole number of trials from %1 (for this "
                           "coverage) to %2, not '%3'",
                           {std::to_string(fewest), std::to_string(mostTrials), *options.trials});
        }
        // Left empty without the option, which the computation takes as the adaptive procedure.
        setup.trials = trials;
    }
    if (options.seed) {
        const auto seed = wholeNumber(*options.seed);
        if (!seed) {
            return refusal("--seed takes a whole number from 0 to 18446744073709551615, "
                           "not '%1'",
                           {*options.seed});
        }
        setup.seed = *seed;
    }
    if (options.limit) {
        const auto limit = number(*options.limit, separator);
        if (!limit || !(*limit > 0)) {
            return refusal("--limit takes a positive speed in km/h, not '%1'", {*options.limit});
        }
        setup.limit = limit;
        // Written from the number read, not copied from the option, so the text shown follows the
        // number's own format.
        setup.limitText = numberToText(*limit, separator);
    }
    setup.threads = defaultThreadCount();
    if (options.threads) {
        const auto threads = wholeNumber(*options.threads);
        if (!threads || *threads < 1 || *threads > mostThreads) {
            return refusal("--threads takes a whole number of threads from 1 to %1, not '%2'",
                           {std::to_string(mostThreads), *options.threads});
        }
        // Narrowed only after the range check; otherwise a huge number could wrap to a small,
        // acceptable one.
        setup.threads = unsigned(*threads);
    }
    if (options.commonWeightError) {
        const auto percent = number(*options.commonWeightError, separator);
        // The percentage is divided by 100 for the test and for storing: 5 becomes 0.05. Zero is
        // allowed and means no common error, so the budget then gets no row for it.
        if (!percent || !(*percent >= 0) || !weightFactorPositive(*percent / 100)) {
            return refusal("--common-weight-error takes a relative standard uncertainty in "
                           "percent, from 0 to about 21 (the weights' factor must stay "
                           "positive), not '%1'",
                           {*options.commonWeightError});
        }
        setup.commonWeightError = *percent / 100;
    }
    return setup;
}

} // namespace quarnel::analysis
