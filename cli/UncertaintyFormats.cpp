#include "cli/UncertaintyFormats.h"

#include "analysis/range/InputNames.h"
#include "analysis/uncertainty/DistributionText.h"
#include "analysis/uncertainty/SignificantText.h"
#include "analysis/uncertainty/Xoshiro256.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"
#include "cli/BudgetOutput.h"
#include "cli/Csv.h"
#include "cli/JsonWriter.h"
#include "cli/UncertaintyOutput.h"

#include <string>
#include <utility>
#include <vector>

namespace quarnel::cli {
namespace {

// Degrees of freedom as the text lines write them: "inf" for infinitely many
// (a JSON string: JSON has no infinity).
std::string degreesText(const std::optional<double> &degrees, DecimalSeparator mark) {
    return degrees ? numberToText(*degrees, mark) : "inf";
}

// The figures as (key, text) pairs, in the order of the text lines; the
// texts are those of the lines, with the given decimal mark.
using Figures = std::vector<std::pair<std::string, std::string>>;

void addSpeeds(Figures &figures, const std::string &key, double metersPerSecond,
               DecimalSeparator mark) {
    figures.emplace_back(key + "_ms", analysis::hundredthsText(metersPerSecond, mark));
    figures.emplace_back(key + "_kmh", analysis::hundredthsText(
                                           metersPerSecond * kmhPerMeterPerSecond<double>, mark));
}

void addInterval(Figures &figures, const std::string &key,
                 const analysis::CoverageInterval &interval, DecimalSeparator mark) {
    figures.emplace_back(key + "_ms_low", analysis::hundredthsText(interval.low, mark));
    figures.emplace_back(key + "_ms_high", analysis::hundredthsText(interval.high, mark));
    figures.emplace_back(key + "_kmh_low", analysis::hundredthsText(
                                               interval.low * kmhPerMeterPerSecond<double>, mark));
    figures.emplace_back(
        key + "_kmh_high",
        analysis::hundredthsText(interval.high * kmhPerMeterPerSecond<double>, mark));
}

std::string percentOf(const analysis::SpeedUncertainty &result, std::string_view name) {
    for (const analysis::InputShare &share : result.shares) {
        if (share.name == name)
            return std::to_string(share.percent);
    }
    return {};
}

std::string cutOf(const analysis::SpeedUncertainty &result, std::string_view name,
                  DecimalSeparator mark) {
    for (const analysis::CutMass &cut : result.cutMasses) {
        if (cut.name == name)
            return analysis::twoDigitProbabilityText(cut.mass, mark).value_or("");
    }
    return {};
}

// Every figure of one run, by its CSV column name (the JSON keys are these
// names, grouped).
Figures figuresOf(const analysis::SpeedUncertainty &result, DecimalSeparator mark) {
    Figures figures;
    figures.emplace_back("estimate_ms", std::string(digitsOf(result.estimate.metersPerSecondText)));
    figures.emplace_back("estimate_kmh",
                         std::string(digitsOf(result.estimate.kilometersPerHourText)));
    addSpeeds(figures, "mean", result.mean, mark);
    addSpeeds(figures, "stdev", result.stdev, mark);
    figures.emplace_back("coverage_percent", result.setup.coverageText);
    addInterval(figures, "interval", result.symmetric, mark);
    addInterval(figures, "shortest", result.shortest, mark);
    addSpeeds(figures, "at_least", result.oneSided.atLeast, mark);
    addSpeeds(figures, "at_most", result.oneSided.atMost, mark);
    const analysis::GumBudget &gum = result.gum;
    addSpeeds(figures, "gum_stdev", gum.combined, mark);
    figures.emplace_back("gum_coverage_factor",
                         analysis::significantText(gum.coverageFactor, budgetDigits, mark));
    figures.emplace_back("gum_dof", degreesText(gum.effectiveDegreesOfFreedom, mark));
    addInterval(figures, "gum_interval", gum.interval, mark);
    const analysis::GumValidation &check = result.gumCheck;
    figures.emplace_back("gum_check", check.valid ? "valid" : "not valid");
    figures.emplace_back("gum_check_low_kmh", numberToText(check.lowDifference, mark));
    figures.emplace_back("gum_check_high_kmh", numberToText(check.highDifference, mark));
    figures.emplace_back("gum_check_tolerance_kmh", numberToText(check.tolerance, mark));
    return figures;
}

// The budget's rows, as the lines "budget" (JSON only: their number varies).
void writeBudget(JsonWriter &json, const analysis::GumBudget &gum) {
    const DecimalSeparator point;
    json.beginArray("budget");
    for (const analysis::BudgetRow &row : gum.rows) {
        json.beginObject();
        json.text("input", row.name);
        json.text("kind", row.kind);
        json.number("u", analysis::significantText(row.standardUncertainty, budgetDigits, point));
        json.text("unit", row.unit);
        json.number("sensitivity_kmh_per_unit",
                    analysis::significantText(row.sensitivity, budgetDigits, point));
        json.number("contribution_kmh",
                    analysis::significantText(row.contribution, budgetDigits, point));
        json.whole("percent", row.percent);
        json.number("dof", degreesText(row.degreesOfFreedom, point));
        json.end();
    }
    json.end();
}

std::string limitVerdict(const analysis::SpeedUncertainty &result) {
    return result.limit ? std::string(verdictKey(result.limit->verdict)) : std::string();
}

} // namespace

void writeSpeedUncertaintyCsv(std::ostream &out, const TypedInputs &inputs,
                              const analysis::SpeedUncertainty &result, DecimalSeparator mark,
                              char delimiter) {
    std::vector<std::string> header(analysis::inputNames.begin(), analysis::inputNames.end());
    std::vector<std::string> row(inputs.begin(), inputs.end());
    for (auto &[key, text] : figuresOf(result, mark)) {
        header.push_back(key);
        row.push_back(text);
    }
    for (const std::string_view name : analysis::inputNames) {
        header.push_back("share_" + std::string(name) + "_percent");
        row.push_back(percentOf(result, name));
    }
    for (const std::string_view name : analysis::inputNames) {
        header.push_back("truncated_" + std::string(name));
        row.push_back(cutOf(result, name, mark));
    }
    const analysis::LimitCheck *limit = result.limit ? &*result.limit : nullptr;
    header.insert(header.end(), {"limit_kmh", "limit_probability", "limit_probability_u",
                                 "limit_verdict", "limit_trials_needed"});
    row.push_back(limit ? limit->limitText : "");
    row.push_back(limit ? limit->probabilityText : "");
    row.push_back(limit ? limit->uncertaintyText : "");
    row.push_back(limitVerdict(result));
    row.push_back(limit && limit->undecided ? limit->trialsNeeded : "");
    const bool adaptive = result.stopping != analysis::Stopping::fixed;
    header.insert(header.end(), {"trials", "seed", "generator", "redraws", "procedure",
                                 "tolerance_kmh", "reached_kmh"});
    row.push_back(std::to_string(result.trials));
    row.push_back(std::to_string(result.setup.seed));
    row.emplace_back(analysis::Xoshiro256::name);
    row.push_back(std::to_string(result.redraws));
    row.emplace_back(stoppingKey(result.stopping));
    row.push_back(adaptive ? numberToText(result.tolerance, mark) : "");
    row.push_back(adaptive ? toleranceText(result.reached, mark) : "");
    writeCsvRecord(out, header, delimiter);
    writeCsvRecord(out, row, delimiter);
}

void writeSpeedUncertaintyJson(std::ostream &out, const TypedInputs &inputs,
                               const analysis::SpeedUncertainty &result) {
    const DecimalSeparator point;
    const Figures figures = figuresOf(result, point);
    const auto figure = [&](std::string_view key) {
        for (const auto &[name, text] : figures) {
            if (name == key)
                return std::string_view(text);
        }
        return std::string_view();
    };
    JsonWriter json(out);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        json.text(analysis::inputNames[i], inputs[i]);
    for (const char *speeds : {"estimate", "mean", "stdev"}) {
        json.beginObject(speeds);
        json.number("ms", figure(std::string(speeds) + "_ms"));
        json.number("kmh", figure(std::string(speeds) + "_kmh"));
        json.end();
    }
    json.number("coverage_percent", figure("coverage_percent"));
    for (const char *interval : {"interval", "shortest"}) {
        json.beginObject(interval);
        for (const char *end : {"ms_low", "ms_high", "kmh_low", "kmh_high"})
            json.number(end, figure(std::string(interval) + "_" + end));
        json.end();
    }
    for (const char *bound : {"at_least", "at_most"}) {
        json.beginObject(bound);
        json.number("ms", figure(std::string(bound) + "_ms"));
        json.number("kmh", figure(std::string(bound) + "_kmh"));
        json.end();
    }
    json.beginObject("shares_percent");
    for (const analysis::InputShare &share : result.shares)
        json.whole(share.name, share.percent);
    json.end();
    writeBudget(json, result.gum);
    json.beginObject("gum");
    json.beginObject("stdev");
    json.number("ms", figure("gum_stdev_ms"));
    json.number("kmh", figure("gum_stdev_kmh"));
    json.end();
    json.number("coverage_factor", figure("gum_coverage_factor"));
    json.number("dof", figure("gum_dof"));
    json.beginObject("interval");
    for (const char *end : {"ms_low", "ms_high", "kmh_low", "kmh_high"})
        json.number(end, figure(std::string("gum_interval_") + end));
    json.end();
    json.end();
    json.beginObject("gum_check");
    json.boolean("valid", result.gumCheck.valid);
    json.number("low_difference_kmh", figure("gum_check_low_kmh"));
    json.number("high_difference_kmh", figure("gum_check_high_kmh"));
    json.number("tolerance_kmh", figure("gum_check_tolerance_kmh"));
    json.end();
    json.beginObject("truncated");
    for (const analysis::CutMass &cut : result.cutMasses) {
        // A cut mass lies in (0, 0.01] by the rule that refuses more.
        if (const auto mass = analysis::twoDigitProbabilityText(cut.mass, point))
            json.number(cut.name, *mass);
    }
    json.end();
    if (result.limit) {
        const analysis::LimitCheck &limit = *result.limit;
        json.beginObject("limit");
        json.number("kmh", limit.limitText);
        json.number("probability", limit.probabilityText);
        json.number("probability_u", limit.uncertaintyText);
        json.text("verdict", verdictKey(limit.verdict));
        if (limit.undecided)
            json.number("trials_needed", limit.trialsNeeded);
        else
            json.null("trials_needed");
        json.end();
    } else {
        json.null("limit");
    }
    json.whole("trials", static_cast<long long>(result.trials));
    // A seed may exceed what a double holds exactly: a string keeps every digit.
    json.text("seed", std::to_string(result.setup.seed));
    json.text("generator", analysis::Xoshiro256::name);
    json.whole("redraws", static_cast<long long>(result.redraws));
    json.text("procedure", stoppingKey(result.stopping));
    if (result.stopping != analysis::Stopping::fixed) {
        json.number("tolerance_kmh", numberToText(result.tolerance, point));
        json.number("reached_kmh", toleranceText(result.reached, point));
    } else {
        json.null("tolerance_kmh");
        json.null("reached_kmh");
    }
}

} // namespace quarnel::cli
