#include "Batch.h"
#include "CommandLine.h"
#include "ErrorText.h"
#include "ProcessArguments.h"
#include "RangeBatch.h"
#include "RangeOutput.h"
#include "ReportLauncher.h"
#include "SpeedComputation.h"
#include "SpeedRange.h"
#include "UncertaintyRun.h"
#include "Validation.h"

#include <clocale>
#include <iostream>
#include <vector>

using namespace quarnel;

namespace {

constexpr int exitComputed = 0;
constexpr int exitCalcError = 1;

int computeOne(const cli::CommandLine &command, DecimalSeparator separator) {
    const auto &in = command.inputs;
    try {
        const SpeedResult result = computeSpeed({in[0], in[1], in[2], in[3]}, separator);
        std::cout << result.metersPerSecondText << '\t' << result.kilometersPerHourText << '\n';
        return exitComputed;
    } catch (const CalcError &error) {
        std::cerr << cli::errorText(error) << '\n';
        return exitCalcError;
    }
}

int computeRange(const cli::CommandLine &command, DecimalSeparator separator) {
    const auto outcome = cli::computeSpeedRange(command.inputs, separator);
    if (const auto *usage = std::get_if<cli::UsageError>(&outcome)) {
        return cli::reportUsageError(*usage);
    }
    if (const auto *corner = std::get_if<cli::CornerError>(&outcome)) {
        std::cerr << corner->text << '\n';
        return exitCalcError;
    }
    cli::writeSpeedRange(std::cout, std::get<cli::SpeedRange>(outcome));
    return exitComputed;
}

int computeBatch(const cli::CommandLine &command, DecimalSeparator separator) {
    const bool allComputed = command.range ? cli::runRangeBatch(std::cin, std::cout, separator)
                                           : cli::runBatch(std::cin, std::cout, separator);
    return allComputed ? exitComputed : exitCalcError;
}

// The known answers and the installation check; 0 only when both pass.
int validate(const cli::CommandLine &command) {
    const auto statement = cli::makeValidationStatement(command.casesPath);
    if (const auto *usage = std::get_if<cli::UsageError>(&statement)) {
        return cli::reportUsageError(*usage);
    }
    const auto &made = std::get<cli::ValidationStatement>(statement);
    cli::writeValidationStatement(std::cout, made);
    return made.passed() ? exitComputed : exitCalcError;
}

int run(const cli::CommandLine &command) {
    if (command.mode == cli::Mode::help) {
        std::cout << cli::usageText();
        return exitComputed;
    }
    if (command.mode == cli::Mode::validate) {
        return validate(command);
    }
    const DecimalSeparator separator = command.separator.value_or(readRegionalDecimalSeparator());
    if (command.mode == cli::Mode::batch) {
        return computeBatch(command, separator);
    }
    if (command.uncertainty.requested) {
        return cli::runUncertainty(command, separator);
    }
    return command.range ? computeRange(command, separator) : computeOne(command, separator);
}

} // namespace

int main(int argc, char **argv) {
    std::setlocale(LC_ALL, "");
    const cli::Utf8StandardStreams streams;
    const std::vector<std::string> arguments = cli::utf8Arguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());

    const auto parsed = cli::parseCommandLine(args);
    if (const auto *usage = std::get_if<cli::UsageError>(&parsed)) {
        return cli::reportUsageError(*usage);
    }
    const cli::CommandLine &command = std::get<cli::CommandLine>(parsed);
    if (command.mode == cli::Mode::report ||
        (command.mode == cli::Mode::validate && !command.reportPath.empty())) {
        return cli::runReportProgram(argv); // the page needs Qt; this program stays without
    }
    const int status = run(command);
    std::cout.flush();
    return std::cout ? status : exitCalcError;
}
