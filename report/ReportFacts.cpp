#include "report/ReportFacts.h"

#include "analysis/Plausibility.h"
#include "calc/ErrorText.h"
#include "calc/NumberText.h"
#include "messages/Messages.h"
#include "page/CommandPlace.h"
#include "page/DistributionWords.h"
#include "page/ShellQuote.h"
#include "report/UncertaintyFacts.h"

#include <algorithm>

namespace quarnel::report {
namespace {

// Appended piece by piece: chains of "literal" + std::string draw GCC 12's
// false -Wrestrict report at -O3.
std::string reproducingCommand(const cli::CommandLine &command, std::uint64_t seed) {
    std::string line = page::shellQuotedProgram(page::commandProgram());
    line.append(" --report ")
        .append(page::shellQuoted(page::commandReportPath(command.reportPath)));
    if (command.uncertainty.requested)
        line.append(uncertaintyOptionsText(command, seed));
    if (command.range)
        line.append(" --range");
    if (command.separator)
        line.append(" --separator ").append(page::shellQuoted(command.separator->utf8()));
    if (command.decimalComma)
        line.append(" --decimal-comma");
    for (std::size_t k = 0; k < casefile::caseFieldOptions.size(); ++k) {
        if (const auto &text = command.caseFields[k])
            line.append(" ")
                .append(casefile::caseFieldOptions[k])
                .append(" ")
                .append(page::shellQuoted(*text));
    }
    line.append(" --");
    for (const std::string_view input : command.inputs)
        line.append(" ").append(page::shellQuoted(input));
    return line;
}

// The command that opens the case file again and writes the page.
std::string caseFileCommand(const cli::CommandLine &command, const casefile::OpenedCase &opened) {
    std::string line = page::shellQuotedProgram(page::commandProgram());
    line.append(" --open ").append(page::shellQuoted(opened.file));
    line.append(" --report ")
        .append(page::shellQuoted(page::commandReportPath(command.reportPath)));
    return line;
}

// The value the computation stores for a text it has accepted.
std::string storedValueText(std::string_view typed, DecimalSeparator separator) {
    return numberToText(static_cast<double>(textToNumber(typed, separator)), separator);
}

std::variant<ReportFacts, cli::UsageError, ComputationFailure>
gatherCommandFacts(const cli::CommandLine &command);

} // namespace

std::variant<ReportFacts, cli::UsageError, ComputationFailure>
gatherReportFacts(const cli::CommandLine &command,
                  const std::optional<casefile::OpenedCase> &caseFile) {
    auto facts = gatherCommandFacts(command);
    if (auto *gathered = std::get_if<ReportFacts>(&facts); gathered && caseFile) {
        gathered->caseFile = caseFile;
        gathered->commandLine = caseFileCommand(command, *caseFile);
    }
    return facts;
}

namespace {

std::variant<ReportFacts, cli::UsageError, ComputationFailure>
gatherCommandFacts(const cli::CommandLine &command) {
    const Separators separators = cli::separatorsOf(command);
    ReportFacts facts;
    std::copy(command.inputs.begin(), command.inputs.end(), facts.typed.begin());
    facts.separator = separators.texts;
    facts.commandLine = reproducingCommand(command, 0);
    for (std::size_t k = 0; k < facts.caseTexts.size(); ++k)
        facts.caseTexts[k] = command.caseFields[k].value_or("");

    if (command.uncertainty.requested) {
        auto outcome =
            analysis::computeSpeedUncertainty(command.inputs, command.uncertainty, separators);
        if (auto *usage = std::get_if<Refusal>(&outcome))
            return cli::usageError(*usage);
        if (auto *failure = std::get_if<analysis::UncertaintyFailure>(&outcome))
            return ComputationFailure{analysis::failureText(
                *failure, [](const Notice &notice) { return messages::message(notice); })};
        auto &found = std::get<analysis::SpeedUncertainty>(outcome);
        facts.commandLine = reproducingCommand(command, found.setup.seed);
        facts.result = found.estimate;
        const auto &inputs = found.setup.inputs;
        for (std::size_t i = 0; i < facts.values.size(); ++i) {
            facts.values[i] = storedValueText(inputs[i].meanText, separators.texts);
            facts.inputWords[i] =
                page::distributionWords(inputs[i], facts.typed[i], separators.texts);
            facts.covered[i] = analysis::coveredValues(inputs[i]);
        }
        facts.implausible = analysis::outsidePracticalRanges(inputs);
        facts.postImpact =
            analysis::postImpactCheck(BrakingTexts{inputs[0].meanText, inputs[1].meanText,
                                                   inputs[2].meanText, inputs[3].meanText},
                                      separators.texts);
        facts.uncertainty = std::move(found);
        return facts;
    }

    // A page states physical quantities: every input positive, as --range
    // demands of its bounds.
    auto bounds = analysis::readRangeInputs(command.inputs, separators.texts);
    if (auto *usage = std::get_if<Refusal>(&bounds))
        return cli::usageError(*usage);
    const auto &inputs = std::get<analysis::RangeInputs>(bounds);
    facts.implausible = outsidePracticalRanges(inputs);

    const bool intervals = std::any_of(inputs.begin(), inputs.end(),
                                       [](const auto &input) { return input.text.isInterval; });
    if (intervals || command.range) {
        auto range = analysis::computeSpeedRange(inputs, separators);
        if (auto *corner = std::get_if<analysis::CornerError>(&range))
            return ComputationFailure{std::move(corner->text)};
        facts.result = std::get<analysis::SpeedRange>(range).lowest;
        if (intervals) {
            facts.bounds = inputs;
            facts.range = std::move(std::get<analysis::SpeedRange>(range));
            facts.cornerChecks = analysis::postImpactCornerChecks(inputs, separators.texts);
            return facts;
        }
        // --range with four single numbers: one computation, which has just
        // been made, shown as such.
    } else {
        const auto &in = command.inputs;
        try {
            facts.result = computeSpeed({in[0], in[1], in[2], in[3]}, separators);
        } catch (const CalcError &error) {
            return ComputationFailure{errorText(error)};
        }
    }
    for (std::size_t i = 0; i < command.inputs.size(); ++i)
        facts.values[i] = storedValueText(command.inputs[i], separators.texts);
    const auto &in = command.inputs;
    facts.postImpact = analysis::postImpactCheck({in[0], in[1], in[2], in[3]}, separators.texts);
    return facts;
}

} // namespace

} // namespace quarnel::report
