/*
 * Gathers what a report page states: it computes the case, fills a ReportFacts and collects the
 * warnings that go with it. Settings take one of three paths: the Monte Carlo, a range between the
 * lowest and highest corner, or a single speed. The paths work on one GatheredFacts, and the
 * warnings are made late because they read facts filled earlier. A refusal or failure leaves at
 * once and drops the partial facts. The command that reproduces the page is settled last, when a
 * case file may replace it.
 */
#include "facts/FactsGathering.h"

#include "analysis/Plausibility.h"
#include "analysis/range/RangeInputs.h"
#include "calc/ErrorText.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"
#include "facts/DistributionWords.h"

#include <algorithm>
#include <cmath>

namespace quarnel::facts {
namespace {

// The options of --uncertainty as the reproducing command writes them: each
// given one, and always the seed that was used.
std::string uncertaintyOptionsText(const analysis::UncertaintyOptionTexts &options,
                                   std::uint64_t seed) {
    std::string text = " --uncertainty";
    // An option that was not given adds nothing, so the command leaves its default to the program.
    const auto add = [&](std::string_view name, const std::optional<std::string_view> &value) {
        if (value)
            text.append(" ").append(name).append(" ").append(shellQuoted(*value));
    };
    add("--trials", options.trials);
    text.append(" --seed ").append(std::to_string(seed));
    add("--coverage", options.coverage);
    add("--limit", options.limit);
    add("--common-weight-error", options.commonWeightError);
    return text;
}

// Appended piece by piece: chains of "literal" + std::string draw GCC 12's
// false -Wrestrict report at -O3.
std::string reproducingCommand(const CaseSettings &settings, const PagePlace &place,
                               std::uint64_t seed) {
    std::string line = shellQuotedProgram(place.program);
    line.append(" --report ").append(shellQuoted(place.reportPath));
    if (settings.uncertainty.requested)
        line.append(uncertaintyOptionsText(settings.uncertainty, seed));
    if (settings.range)
        line.append(" --range");
    if (settings.separator)
        line.append(" --separator ").append(shellQuoted(settings.separator->utf8()));
    if (settings.decimalComma)
        line.append(" --decimal-comma");
    // caseFieldOptions and caseTexts share their index. The test asks whether a text was given,
    // not whether it has characters, so a given empty text still appears, quoted.
    for (std::size_t k = 0; k < casefile::caseFieldOptions.size(); ++k) {
        if (const auto &text = settings.caseTexts[k])
            line.append(" ")
                .append(casefile::caseFieldOptions[k])
                .append(" ")
                .append(shellQuoted(*text));
    }
    // By the usual convention "--" ends the options, so an input that begins with a minus sign is
    // not taken for one.
    line.append(" --");
    for (const std::string_view input : settings.inputs)
        line.append(" ").append(shellQuoted(input));
    return line;
}

// The command that opens the case file again and writes the page.
std::string caseFileCommand(const PagePlace &place) {
    // Reads place.caseFile without a test; the caller must have checked that it holds a value.
    std::string line = shellQuotedProgram(place.program);
    line.append(" --open ").append(shellQuoted(place.caseFile->file));
    line.append(" --report ").append(shellQuoted(place.reportPath));
    return line;
}

// The value the computation stores for a text it has accepted.
std::string storedValueText(std::string_view typed, DecimalSeparator separator) {
    return numberToText(static_cast<double>(textToNumber(typed, separator)), separator);
}

// Returns the four texts in the order distance, friction, weight1, weight2, the same order as
// typed and values. They are made into strings of their own, so the facts do not depend on the
// lifetime of the inputs.
std::array<std::string, 4> cornerOf(const analysis::RangeInputs &inputs, analysis::Corner corner) {
    const BrakingTexts at = analysis::cornerTexts(inputs, corner);
    return {std::string(at.distance), std::string(at.friction), std::string(at.weight1),
            std::string(at.weight2)};
}

// The warnings of standard error for inputs outside the values met in practice.
void addPlausibilityWarnings(GatheredFacts &gathered) {
    // Reads typed, separator, implausible and, if present, uncertainty, so these must be filled
    // before the call. The warnings go into the same object that holds the facts.
    const ReportFacts &facts = gathered.facts;
    for (std::size_t i = 0; i < facts.implausible.size(); ++i) {
        if (!facts.implausible[i])
            continue;
        // An uncertain input is judged by a spread of values, so its warning also gets the values
        // it covers; a fixed one is named by its typed text alone.
        const bool uncertain = facts.uncertainty && facts.uncertainty->inputs[i].uncertain();
        gathered.warnings.push_back(
            uncertain ? analysis::plausibilityWarning(i, facts.typed[i],
                                                      facts.uncertainty->inputs[i].covered,
                                                      facts.separator)
                      : analysis::plausibilityWarning(i, facts.typed[i]));
    }
}

// Expects typed, separator, caseTexts and caseFile to be filled already. It takes gathered by
// value and hands it back completed, or returns the refusal or failure instead.
std::variant<GatheredFacts, Refusal, ComputationFailure>
gatherUncertainty(const CaseSettings &settings, const PagePlace &place, GatheredFacts gathered,
                  const analysis::SpeedUncertainty *computed) {
    const Separators separators = settings.separators();
    ReportFacts &facts = gathered.facts;
    std::variant<analysis::SpeedUncertainty, Refusal, analysis::UncertaintyFailure> outcome;
    // With a ready result nothing is run, and outcome keeps its default first alternative, so
    // neither of the two error tests below matches.
    if (computed == nullptr)
        outcome =
            analysis::computeSpeedUncertainty(settings.inputs, settings.uncertainty, separators);
    if (auto *usage = std::get_if<Refusal>(&outcome))
        return std::move(*usage);
    if (auto *failure = std::get_if<analysis::UncertaintyFailure>(&outcome))
        return ComputationFailure{failure->reason};
    // A reference to whichever result applies, which avoids copying the trials; outcome lives
    // until the end of the function, so the reference stays valid.
    const auto &found =
        computed != nullptr ? *computed : std::get<analysis::SpeedUncertainty>(outcome);
    // Replaces the command the caller wrote with seed 0. Only now is the seed known that was
    // really used, and without it the command would not repeat these trials.
    facts.commandLine = reproducingCommand(settings, place, found.setup.seed);
    facts.result = found.estimate;
    const auto &inputs = found.setup.inputs;
    // The values come from the text of each distribution's mean, since the typed text may describe
    // a distribution rather than one number.
    for (std::size_t i = 0; i < facts.values.size(); ++i)
        facts.values[i] = storedValueText(inputs[i].meanText, separators.texts);
    facts.implausible = analysis::outsidePracticalRanges(inputs);
    facts.postImpact =
        analysis::postImpactCheck(BrakingTexts{inputs[0].meanText, inputs[1].meanText,
                                               inputs[2].meanText, inputs[3].meanText},
                                  separators.texts);
    // Has to come before the plausibility warnings, which look up the covered values in
    // facts.uncertainty.
    facts.uncertainty = uncertaintyFacts(found, facts.typed, separators.texts);
    addPlausibilityWarnings(gathered);
    if (facts.postImpact && facts.postImpact->speedBelow)
        gathered.warnings.push_back(analysis::postImpactWarning(facts.result, *facts.postImpact));
    return gathered;
}

} // namespace

analysis::SpeedHistogram pageHistogram(const analysis::SpeedUncertainty &u) {
    // In km/h from the start: the scaling keeps the trials' order, so the
    // percentiles below are those of the speeds in m/s, scaled.
    std::vector<double> speeds(u.speeds.begin(), u.speeds.end());
    for (double &speed : speeds)
        speed *= kmhPerMeterPerSecond<double>;
    // Needs at least one trial. The index is cut to a whole number: of 10000 trials, 0.001 × 9999
    // = 9.999 picks index 9. nth_element reorders speeds, which does no harm: it is a local copy,
    // a later call searches the whole of it again, and the histogram does not depend on order.
    const auto at = [&](double fraction) {
        const auto nth = speeds.begin() + std::ptrdiff_t(fraction * double(speeds.size() - 1));
        std::nth_element(speeds.begin(), nth, speeds.end());
        return *nth;
    };
    // The percentiles keep a few extreme trials from stretching the axis, while the minimum and
    // maximum make sure both coverage intervals fit on it.
    double low = std::min({at(0.001), u.symmetric.low * kmhPerMeterPerSecond<double>,
                           u.shortest.low * kmhPerMeterPerSecond<double>});
    double high = std::max({at(0.999), u.symmetric.high * kmhPerMeterPerSecond<double>,
                            u.shortest.high * kmhPerMeterPerSecond<double>});
    // Trials all alike (or alike to the last bits of a large speed): a span
    // around them that the axis can still divide.
    const double least = std::max(0.02, 1e-9 * std::max(std::fabs(low), std::fabs(high)));
    // Written as a negation so that a NaN span is caught too. Ends of 50 and 50.01 km/h span less
    // than 0.02, so they become 50.005 ± 1, that is 49.005 to 51.005.
    if (!(high - low > least)) {
        const double centre = low + (high - low) / 2;
        const double half = std::max(1.0, 1e-6 * std::fabs(centre));
        low = centre - half;
        high = centre + half;
    }
    // A limit counts as near when it lies within one width of the axis. For 40 to 60 km/h that
    // means 20 to 80: a limit of 70 moves the upper end to 70, and one of 90 leaves the axis alone
    // rather than squeezing the bars together.
    if (u.limit) {
        const double width = high - low;
        if (u.limit->limit >= low - width && u.limit->limit <= high + width) {
            low = std::min(low, u.limit->limit);
            high = std::max(high, u.limit->limit);
        }
    }
    // Five per cent on either side: 40 to 60 becomes 39 to 61.
    const double room = (high - low) * 0.05;
    return analysis::speedHistogram(speeds, low - room, high + room, histogramBins);
}

UncertaintyFacts uncertaintyFacts(const analysis::SpeedUncertainty &u,
                                  const std::array<std::string, 4> &typed,
                                  DecimalSeparator separator) {
    UncertaintyFacts facts;
    // typed and the distributions must be in the same input order. skidsWords is asked for every
    // input, because it answers with an empty text where there are no test skids.
    for (std::size_t i = 0; i < facts.inputs.size(); ++i) {
        const analysis::Distribution &input = u.setup.inputs[i];
        facts.inputs[i] = {input.kind, distributionWords(input, typed[i], separator),
                           analysis::coveredValues(input), skidsWords(typed[i], separator)};
    }
    facts.coverageText = u.setup.coverageText;
    facts.seed = u.setup.seed;
    facts.estimate = u.estimate;
    facts.mean = u.mean;
    facts.stdev = u.stdev;
    facts.symmetric = u.symmetric;
    facts.shortest = u.shortest;
    facts.oneSided = u.oneSided;
    facts.shares = u.shares;
    facts.limit = u.limit;
    facts.trials = u.trials;
    facts.redraws = u.redraws;
    facts.stopping = u.stopping;
    facts.tolerance = u.tolerance;
    facts.reached = u.reached;
    facts.cutMasses = u.cutMasses;
    facts.heavyTailed = u.heavyTailed;
    facts.divisorReachesZero = u.divisorReachesZero;
    facts.gum = u.gum;
    facts.gumCheck = u.gumCheck;
    facts.histogram = pageHistogram(u);
    return facts;
}

std::variant<GatheredFacts, Refusal, ComputationFailure>
gatherReportFacts(const CaseSettings &settings, const PagePlace &place,
                  const analysis::SpeedUncertainty *computed) {
    const Separators separators = settings.separators();
    GatheredFacts gathered;
    ReportFacts &facts = gathered.facts;
    // typed has four places, so settings.inputs must not hold more than four.
    std::copy(settings.inputs.begin(), settings.inputs.end(), facts.typed.begin());
    facts.separator = separators.texts;
    // A text not given becomes an empty one here; the command is built from settings and still
    // tells the two apart.
    for (std::size_t k = 0; k < facts.caseTexts.size(); ++k)
        facts.caseTexts[k] = settings.caseTexts[k].value_or("");
    facts.caseFile = place.caseFile;
    // The seed 0 is a placeholder. Without --uncertainty it is not written at all, and with it
    // gatherUncertainty builds the command anew.
    facts.commandLine = reproducingCommand(settings, place, 0);
    // Called on the spot, so that its early returns end in one variant and the case file's command
    // can be set in a single place afterwards.
    auto outcome = [&]() -> std::variant<GatheredFacts, Refusal, ComputationFailure> {
        if (settings.uncertainty.requested)
            return gatherUncertainty(settings, place, std::move(gathered), computed);

        // A page states physical quantities: every input positive, as --range
        // demands of its bounds.
        auto bounds = analysis::readRangeInputs(settings.inputs, separators.texts);
        if (auto *usage = std::get_if<Refusal>(&bounds))
            return std::move(*usage);
        const auto &inputs = std::get<analysis::RangeInputs>(bounds);
        facts.implausible = analysis::outsidePracticalRanges(inputs);

        const bool intervals = std::any_of(inputs.begin(), inputs.end(),
                                           [](const auto &input) { return input.text.isInterval; });
        // --range takes this way even for four single numbers, and then leaves the block to fill
        // in values and checks like a plain computation.
        if (intervals || settings.range) {
            auto range = analysis::computeSpeedRange(inputs, separators);
            if (auto *corner = std::get_if<analysis::CornerError>(&range))
                return ComputationFailure{std::move(corner->text)};
            auto &speeds = std::get<analysis::SpeedRange>(range);
            // A page of intervals still needs one main result; it is the lowest speed.
            facts.result = speeds.lowest;
            if (intervals) {
                addPlausibilityWarnings(gathered);
                // Must run before speeds is moved into the facts below.
                if (const auto warning =
                        analysis::postImpactRangeWarning(inputs, speeds, separators.texts))
                    gathered.warnings.push_back(*warning);
                facts.range =
                    RangeFacts{std::move(speeds), cornerOf(inputs, analysis::Corner::lowest),
                               cornerOf(inputs, analysis::Corner::highest),
                               analysis::postImpactCornerChecks(inputs, separators.texts)};
                // gathered is captured by reference, so without the move this return would copy
                // it.
                return std::move(gathered);
            }
            // --range with four single numbers: one computation, which has
            // just been made, shown as such.
        } else {
            const auto &in = settings.inputs;
            // computeSpeed reports its errors by throwing, unlike the other computations here, so
            // they are turned into the common failure type.
            try {
                facts.result = computeSpeed({in[0], in[1], in[2], in[3]}, separators);
            } catch (const CalcError &error) {
                return ComputationFailure{errorText(error)};
            }
        }
        // Reached only when the inputs are single numbers, since a text with an interval could not
        // be read as one value.
        for (std::size_t i = 0; i < settings.inputs.size(); ++i)
            facts.values[i] = storedValueText(settings.inputs[i], separators.texts);
        const auto &in = settings.inputs;
        facts.postImpact =
            analysis::postImpactCheck({in[0], in[1], in[2], in[3]}, separators.texts);
        addPlausibilityWarnings(gathered);
        if (facts.postImpact && facts.postImpact->speedBelow)
            gathered.warnings.push_back(
                analysis::postImpactWarning(facts.result, *facts.postImpact));
        return std::move(gathered);
    }();
    // Applies to a success of any path. An open case file stands for the whole case, so its
    // command takes the place of the one listing the options and inputs.
    if (auto *made = std::get_if<GatheredFacts>(&outcome); made && place.caseFile)
        made->facts.commandLine = caseFileCommand(place);
    return outcome;
}

} // namespace quarnel::facts
