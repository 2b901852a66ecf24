#include "CommandLine.h"

#include <vector>

namespace quarnel::cli {
namespace {

constexpr std::string_view separatorOption = "--separator";

std::variant<DecimalSeparator, UsageError> separatorFrom(std::string_view character) {
    if (const auto separator = DecimalSeparator::fromCharacter(character)) {
        return *separator;
    }
    return UsageError{"--separator takes one character, not '" + std::string(character) + "'"};
}

} // namespace

std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> args) {
    CommandLine command;
    bool help = false;
    bool batch = false;
    bool optionsEnded = false;
    std::vector<std::string_view> inputs;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            inputs.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--batch") {
            batch = true;
        } else if (arg == separatorOption || arg.starts_with("--separator=")) {
            std::string_view value;
            if (arg != separatorOption) {
                value = arg.substr(separatorOption.size() + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return UsageError{"--separator needs a character"};
            }
            auto separator = separatorFrom(value);
            if (const auto *error = std::get_if<UsageError>(&separator)) {
                return *error;
            }
            command.separator = std::get<DecimalSeparator>(separator);
        } else {
            return UsageError{"unknown option '" + std::string(arg) +
                              "' (write -- before inputs that begin with -)"};
        }
    }

    if (help) {
        command.mode = Mode::help;
        return command;
    }
    if (batch) {
        if (!inputs.empty()) {
            return UsageError{"--batch reads its inputs from standard input, not arguments"};
        }
        command.mode = Mode::batch;
        return command;
    }
    if (inputs.size() != command.inputs.size()) {
        return UsageError{"expected 4 inputs, got " + std::to_string(inputs.size())};
    }
    std::copy(inputs.begin(), inputs.end(), command.inputs.begin());
    return command;
}

std::string_view usageText() {
    return "Usage: quarnel-calc [--separator C] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2\n"
           "       quarnel-calc [--separator C] --batch < scenarios.csv\n"
           "\n"
           "Computes the speed sqrt(WEIGHT2 * FRICTION * DISTANCE * 19.62 / WEIGHT1)\n"
           "and prints it in m/s and km/h, separated by a tab.\n"
           "\n"
           "  --separator C  compute as if the regional decimal symbol were C\n"
           "                 (one character); by default the regional settings decide\n"
           "  --batch        read CSV rows DISTANCE,FRICTION,WEIGHT1,WEIGHT2 from standard\n"
           "                 input (blank lines are skipped) and write the CSV rows\n"
           "                 distance,friction,weight1,weight2,ms,kmh,error\n"
           "  --             end of options, for inputs that begin with - (such as -5)\n"
           "  --help         show this help\n"
           "\n"
           "Exit status: 0 computed; 1 computation error (in batch mode: some row has\n"
           "an error); 2 usage error.\n";
}

} // namespace quarnel::cli
