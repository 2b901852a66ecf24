#include "Batch.h"
#include "CommandLine.h"
#include "ErrorText.h"
#include "ProcessArguments.h"
#include "SpeedComputation.h"

#include <clocale>
#include <iostream>
#include <vector>

using namespace quarnel;

namespace {

constexpr int exitComputed = 0;
constexpr int exitCalcError = 1;
constexpr int exitUsage = 2;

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

} // namespace

int main(int argc, char **argv) {
    std::setlocale(LC_ALL, "");
    cli::useUtf8ByteStreams();
    const std::vector<std::string> arguments = cli::utf8Arguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());

    const auto parsed = cli::parseCommandLine(args);
    if (const auto *usage = std::get_if<cli::UsageError>(&parsed)) {
        std::cerr << "quarnel-calc: " << usage->message << "\n\n" << cli::usageText();
        return exitUsage;
    }
    const auto &command = std::get<cli::CommandLine>(parsed);
    if (command.mode == cli::Mode::help) {
        std::cout << cli::usageText();
        return exitComputed;
    }

    const DecimalSeparator separator = command.separator.value_or(readRegionalDecimalSeparator());
    const int status =
        command.mode == cli::Mode::batch
            ? (cli::runBatch(std::cin, std::cout, separator) ? exitComputed : exitCalcError)
            : computeOne(command, separator);
    std::cout.flush();
    return std::cout ? status : exitCalcError;
}
