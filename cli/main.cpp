#include "analysis/PostImpactCheck.h"
#include "analysis/range/SpeedRange.h"
#include "calc/ErrorText.h"
#include "calc/SpeedComputation.h"
#include "cli/BatchCommand.h"
#include "cli/CaseOpening.h"
#include "cli/CommandLine.h"
#include "cli/RangeOutput.h"
#include "cli/ReportPage.h"
#include "cli/SeparatorHint.h"
#include "cli/SpeedOutput.h"
#include "cli/StandardInput.h"
#include "cli/UncertaintyOutput.h"
#include "cli/UncertaintyRun.h"
#include "cli/ValidationOutput.h"
#include "cli/ValidationRun.h"
#include "host/ExitStatus.h"
#include "host/OwnProgramPath.h"
#include "host/ProcessArguments.h"
#include "host/StandardStreams.h"
#include "messages/Messages.h"
#include "validation/Validation.h"

#include <clocale>
#include <iostream>
#include <optional>
#include <vector>

using namespace quarnel;

namespace {

using host::exitComputationError;
using host::exitDone;

int computeOne(const cli::CommandLine &command, Separators separators) {
    const auto &in = command.inputs;
    try {
        const SpeedResult result = computeSpeed({in[0], in[1], in[2], in[3]}, separators);
        cli::writeSpeed(std::cout, in, result, command.format, separators.texts,
                        cli::csvDelimiterOf(command));
        const auto check =
            analysis::postImpactCheck({in[0], in[1], in[2], in[3]}, separators.texts);
        if (check && check->speedBelow) {
            std::cerr << messages::message(analysis::postImpactWarning(result, *check)) << '\n';
        }
        return exitDone;
    } catch (const CalcError &error) {
        std::cerr << errorText(error) << '\n';
        return exitComputationError;
    }
}

int computeRange(const cli::CommandLine &command, Separators separators) {
    const auto outcome = analysis::computeSpeedRange(command.inputs, separators);
    if (const auto *usage = std::get_if<Refusal>(&outcome)) {
        return cli::reportUsageError(*usage);
    }
    if (const auto *corner = std::get_if<analysis::CornerError>(&outcome)) {
        std::cerr << corner->text << '\n';
        return exitComputationError;
    }
    const auto &range = std::get<analysis::SpeedRange>(outcome);
    cli::writeSpeedRange(std::cout, command.inputs, range, command.format, separators.texts,
                         cli::csvDelimiterOf(command));
    // The bounds have been read once already, without fault.
    const auto inputs = analysis::readRangeInputs(command.inputs, separators.texts);
    if (const auto *bounds = std::get_if<analysis::RangeInputs>(&inputs)) {
        if (const auto warning =
                analysis::postImpactRangeWarning(*bounds, range, separators.texts)) {
            std::cerr << messages::message(*warning) << '\n';
        }
    }
    return exitDone;
}

int computeBatch(const cli::CommandLine &command, bool inputClosed) {
    const cli::BatchSettings settings = cli::batchSettingsOf(command);
    if (command.batchSource && *command.batchSource != "-")
        return cli::runBatchFile(*command.batchSource, std::cout, std::cerr, settings,
                                 command.range);
    if (const auto problem = cli::batchInputProblem(inputClosed)) {
        return cli::reportUsageError(*problem);
    }
    const int status =
        cli::runBatchCommand(std::cin, std::cout, std::cerr, settings, command.range);
    if (const auto failure = cli::inputReadFailure()) {
        std::cerr << *failure << '\n';
        return exitComputationError;
    }
    return status;
}

// The known answers and the installation check; 0 only when both pass.
int validate(const cli::CommandLine &command) {
    const auto statement = cli::makeValidationStatement(command.casesPath);
    if (const auto *usage = std::get_if<Refusal>(&statement)) {
        return cli::reportUsageError(*usage);
    }
    const auto &made = std::get<validation::ValidationStatement>(statement);
    cli::writeValidation(std::cout, made, command.format);
    return made.passed() ? exitDone : host::exitValidationFailed;
}

int run(const cli::CommandLine &command, const host::StandardStreams &streams) {
    if (command.mode == cli::Mode::help) {
        std::cout << cli::usageText();
        return exitDone;
    }
    if (command.mode == cli::Mode::version) {
        std::cout << cli::versionText();
        return exitDone;
    }
    if (command.mode == cli::Mode::validate) {
        return validate(command);
    }
    const Separators separators = cli::separatorsOf(command);
    if (command.mode == cli::Mode::batch) {
        return computeBatch(command, streams.inputClosed());
    }
    if (command.uncertainty.requested) {
        return cli::runUncertainty(command, separators);
    }
    return command.range ? computeRange(command, separators) : computeOne(command, separators);
}

// A computation error that the separator alone caused gets a line saying so.
int withSeparatorHint(const cli::CommandLine &command, int status) {
    if (status == exitComputationError) {
        if (const auto hint = cli::separatorHint(command)) {
            std::cerr << *hint << '\n';
        }
    }
    return status;
}

int runCommandLine(int argc, char **argv, const host::StandardStreams &streams) {
    const std::vector<std::string> given = host::utf8Arguments(argc, argv);
    const auto expanded = cli::expandCaseArguments(given);
    if (const auto *usage = std::get_if<cli::UsageError>(&expanded)) {
        return cli::reportUsageError(*usage);
    }
    const cli::CaseArguments &caseArguments = std::get<cli::CaseArguments>(expanded);
    const std::vector<std::string> &arguments = caseArguments.arguments;
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());

    const auto parsed = cli::parseCommandLine(args, caseArguments.opened || caseArguments.savePath
                                                        ? cli::CaseTexts::keptInACaseFile
                                                        : cli::CaseTexts::onlyForAPage);
    if (const auto *usage = std::get_if<cli::UsageError>(&parsed)) {
        return cli::reportUsageError(*usage);
    }
    const cli::CommandLine &command = std::get<cli::CommandLine>(parsed);
    const std::optional<std::string> &savePath = caseArguments.savePath;
    if (savePath && (command.mode == cli::Mode::batch || command.mode == cli::Mode::validate ||
                     command.mode == cli::Mode::help || command.mode == cli::Mode::version)) {
        return *cli::saveCase(*savePath, command); // the usage error
    }
    if (command.mode == cli::Mode::validate && !command.reportPath.empty()) {
        // The statement is this program's: it runs the cases and checks its
        // own installation; the report program only draws what it is given.
        const auto statement = cli::makeValidationStatement(command.casesPath);
        if (const auto *usage = std::get_if<Refusal>(&statement)) {
            return cli::reportUsageError(*usage);
        }
        return cli::writeValidationPage(command,
                                        std::get<validation::ValidationStatement>(statement));
    }
    if (command.mode == cli::Mode::report) {
        // The page needs Qt; this program stays without: it computes the
        // page's facts and the report program draws them. The case is kept
        // once the page is written.
        const int written = cli::writeReportPage(command, caseArguments.opened);
        if (written == 0 && savePath) {
            if (const auto saveStatus = cli::saveCase(*savePath, command))
                return *saveStatus;
        }
        return written;
    }
    const int status = withSeparatorHint(command, run(command, streams));
    // A case whose inputs or options were refused is not kept.
    if (savePath && status != host::exitUsage) {
        if (const auto saveStatus = cli::saveCase(*savePath, command))
            return *saveStatus;
    }
    return status;
}

} // namespace

int main(int argc, char **argv) {
    const host::StandardStreams streams; // before anything opens a file
    std::setlocale(LC_ALL, "");
    messages::openMessageCatalogue(host::ownProgramPath());
    const int status = [&] {
        const host::Utf8StandardStreams utf8;
        return runCommandLine(argc, argv, streams);
    }();
    return streams.finished(status);
}
