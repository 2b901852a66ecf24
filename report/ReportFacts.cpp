#include "ReportFacts.h"

#include "ErrorText.h"
#include "IntervalText.h"
#include "NumberText.h"
#include "ShellQuote.h"
#include "UncertaintyFacts.h"

#include <algorithm>

namespace quarnel::report {
namespace {

// An input that is an interval, or that splitInterval refuses as one
// ("1...5"): either makes all four follow the rules of --range.
bool holdsInterval(const cli::CommandLine &command) {
    return command.range ||
           std::any_of(command.inputs.begin(), command.inputs.end(), [](std::string_view text) {
               const auto parts = cli::splitInterval(text);
               return !parts || parts->isInterval;
           });
}

// Appended piece by piece: chains of "literal" + std::string draw GCC 12's
// false -Wrestrict report at -O3.
std::string reproducingCommand(const cli::CommandLine &command, std::uint64_t seed) {
    std::string line = "quarnel-calc --report ";
    line.append(shellQuoted(command.reportPath));
    if (command.uncertainty.requested)
        line.append(uncertaintyOptionsText(command, seed));
    if (command.range)
        line.append(" --range");
    if (command.separator)
        line.append(" --separator ").append(shellQuoted(command.separator->utf8()));
    line.append(" --");
    for (const std::string_view input : command.inputs)
        line.append(" ").append(shellQuoted(input));
    return line;
}

// The value the computation stores for a text it has accepted.
std::string storedValueText(std::string_view typed, DecimalSeparator separator) {
    return numberToText(static_cast<double>(textToNumber(typed, separator)), separator);
}

} // namespace

std::variant<ReportFacts, cli::UsageError, ComputationFailure>
gatherReportFacts(const cli::CommandLine &command, DecimalSeparator separator) {
    ReportFacts facts;
    std::copy(command.inputs.begin(), command.inputs.end(), facts.typed.begin());
    facts.commandLine = reproducingCommand(command, 0);

    if (command.uncertainty.requested) {
        auto outcome = cli::computeSpeedUncertainty(command.inputs, command.uncertainty, separator);
        if (auto *usage = std::get_if<cli::UsageError>(&outcome))
            return std::move(*usage);
        if (auto *failure = std::get_if<cli::UncertaintyFailure>(&outcome))
            return ComputationFailure{std::move(failure->text)};
        auto &found = std::get<cli::SpeedUncertainty>(outcome);
        facts.commandLine = reproducingCommand(command, found.setup.seed);
        facts.result = found.estimate;
        for (std::size_t i = 0; i < facts.values.size(); ++i)
            facts.values[i] = storedValueText(found.setup.inputs[i].meanText, separator);
        facts.uncertainty = std::move(found);
        return facts;
    }
    if (holdsInterval(command)) {
        auto bounds = cli::readRangeInputs(command.inputs, separator);
        if (auto *usage = std::get_if<cli::UsageError>(&bounds))
            return std::move(*usage);
        auto range = cli::computeSpeedRange(std::get<cli::RangeInputs>(bounds), separator);
        if (auto *corner = std::get_if<cli::CornerError>(&range))
            return ComputationFailure{std::move(corner->text)};
        const auto &inputs = std::get<cli::RangeInputs>(bounds);
        facts.result = std::get<cli::SpeedRange>(range).lowest;
        if (std::any_of(inputs.begin(), inputs.end(),
                        [](const cli::BoundedInput &input) { return input.text.isInterval; })) {
            facts.bounds = inputs;
            facts.range = std::move(std::get<cli::SpeedRange>(range));
            return facts;
        }
        // --range with four single numbers: one computation, which has just
        // been made, shown as such.
    } else {
        const auto &in = command.inputs;
        try {
            facts.result = computeSpeed({in[0], in[1], in[2], in[3]}, separator);
        } catch (const CalcError &error) {
            return ComputationFailure{cli::errorText(error)};
        }
    }
    const auto &in = command.inputs;
    for (std::size_t i = 0; i < in.size(); ++i)
        facts.values[i] = storedValueText(in[i], separator);
    return facts;
}

} // namespace quarnel::report
