#include "ReportFacts.h"

#include "CommandPlace.h"
#include "DistributionWords.h"
#include "ErrorText.h"
#include "NumberText.h"
#include "Plausibility.h"
#include "ShellQuote.h"
#include "UncertaintyFacts.h"

#include <algorithm>

namespace quarnel::report {
namespace {

// Appended piece by piece: chains of "literal" + std::string draw GCC 12's
// false -Wrestrict report at -O3.
std::string reproducingCommand(const cli::CommandLine &command, std::uint64_t seed) {
    std::string line = shellQuotedProgram(commandProgram());
    line.append(" --report ").append(shellQuoted(commandReportPath(command.reportPath)));
    if (command.uncertainty.requested)
        line.append(uncertaintyOptionsText(command, seed));
    if (command.range)
        line.append(" --range");
    if (command.separator)
        line.append(" --separator ").append(shellQuoted(command.separator->utf8()));
    if (command.decimalComma)
        line.append(" --decimal-comma");
    for (std::size_t k = 0; k < cli::caseFieldOptions.size(); ++k) {
        if (const auto &text = command.caseFields[k])
            line.append(" ")
                .append(cli::caseFieldOptions[k])
                .append(" ")
                .append(shellQuoted(*text));
    }
    line.append(" --");
    for (const std::string_view input : command.inputs)
        line.append(" ").append(shellQuoted(input));
    return line;
}

// The command that opens the case file again and writes the page.
std::string caseFileCommand(const cli::CommandLine &command, const cli::OpenedCase &opened) {
    std::string line = shellQuotedProgram(commandProgram());
    line.append(" --open ").append(shellQuoted(opened.file));
    line.append(" --report ").append(shellQuoted(commandReportPath(command.reportPath)));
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
gatherReportFacts(const cli::CommandLine &command, const std::optional<cli::OpenedCase> &caseFile) {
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
            cli::computeSpeedUncertainty(command.inputs, command.uncertainty, separators);
        if (auto *usage = std::get_if<cli::UsageError>(&outcome))
            return std::move(*usage);
        if (auto *failure = std::get_if<cli::UncertaintyFailure>(&outcome))
            return ComputationFailure{std::move(failure->text)};
        auto &found = std::get<cli::SpeedUncertainty>(outcome);
        facts.commandLine = reproducingCommand(command, found.setup.seed);
        facts.result = found.estimate;
        const auto &inputs = found.setup.inputs;
        for (std::size_t i = 0; i < facts.values.size(); ++i) {
            facts.values[i] = storedValueText(inputs[i].meanText, separators.texts);
            facts.inputWords[i] = distributionWords(inputs[i], facts.typed[i], separators.texts);
            facts.covered[i] = coveredValues(inputs[i]);
        }
        facts.implausible = outsidePracticalRanges(inputs);
        facts.postImpact =
            cli::postImpactCheck(BrakingTexts{inputs[0].meanText, inputs[1].meanText,
                                              inputs[2].meanText, inputs[3].meanText},
                                 separators.texts);
        facts.uncertainty = std::move(found);
        return facts;
    }

    // A page states physical quantities: every input positive, as --range
    // demands of its bounds.
    auto bounds = cli::readRangeInputs(command.inputs, separators.texts);
    if (auto *usage = std::get_if<cli::UsageError>(&bounds))
        return std::move(*usage);
    const auto &inputs = std::get<cli::RangeInputs>(bounds);
    facts.implausible = outsidePracticalRanges(inputs);

    const bool intervals = std::any_of(inputs.begin(), inputs.end(),
                                       [](const auto &input) { return input.text.isInterval; });
    if (intervals || command.range) {
        auto range = cli::computeSpeedRange(inputs, separators);
        if (auto *corner = std::get_if<cli::CornerError>(&range))
            return ComputationFailure{std::move(corner->text)};
        facts.result = std::get<cli::SpeedRange>(range).lowest;
        if (intervals) {
            facts.bounds = inputs;
            facts.range = std::move(std::get<cli::SpeedRange>(range));
            facts.cornerChecks = cli::postImpactCornerChecks(inputs, separators.texts);
            return facts;
        }
        // --range with four single numbers: one computation, which has just
        // been made, shown as such.
    } else {
        const auto &in = command.inputs;
        try {
            facts.result = computeSpeed({in[0], in[1], in[2], in[3]}, separators);
        } catch (const CalcError &error) {
            return ComputationFailure{cli::errorText(error)};
        }
    }
    for (std::size_t i = 0; i < command.inputs.size(); ++i)
        facts.values[i] = storedValueText(command.inputs[i], separators.texts);
    const auto &in = command.inputs;
    facts.postImpact = cli::postImpactCheck({in[0], in[1], in[2], in[3]}, separators.texts);
    return facts;
}

} // namespace

} // namespace quarnel::report
