#include "CommandLine.h"

#include <iostream>
#include <optional>
#include <vector>

namespace quarnel::cli {
namespace {

constexpr std::string_view separatorOption = "--separator";
constexpr std::string_view reportOption = "--report";

std::variant<DecimalSeparator, UsageError> separatorFrom(std::string_view character) {
    if (const auto separator = DecimalSeparator::fromCharacter(character)) {
        return *separator;
    }
    return UsageError{"--separator takes one character, not '" + std::string(character) + "'"};
}

// The options of --uncertainty that take a value, as --name VALUE or --name=VALUE.
struct ValueOption {
    std::string_view name;
    std::optional<std::string_view> UncertaintyOptionTexts::*text;
};
constexpr ValueOption uncertaintyValueOptions[] = {
    {"--trials", &UncertaintyOptionTexts::trials},
    {"--seed", &UncertaintyOptionTexts::seed},
    {"--coverage", &UncertaintyOptionTexts::coverage},
    {"--limit", &UncertaintyOptionTexts::limit},
    {"--common-weight-error", &UncertaintyOptionTexts::commonWeightError},
};

const ValueOption *uncertaintyValueOption(std::string_view arg) {
    for (const ValueOption &option : uncertaintyValueOptions) {
        if (arg == option.name ||
            (arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with('='))) {
            return &option;
        }
    }
    return nullptr;
}

bool anyUncertaintyValue(const UncertaintyOptionTexts &options) {
    for (const ValueOption &option : uncertaintyValueOptions) {
        if (options.*option.text) {
            return true;
        }
    }
    return false;
}

} // namespace

std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> args) {
    CommandLine command;
    bool help = false;
    bool batch = false;
    bool range = false;
    bool validate = false;
    std::optional<std::string_view> casesPath;
    bool optionsEnded = false;
    std::optional<std::string_view> reportPath;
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
        } else if (arg == "--range") {
            range = true;
        } else if (arg == "--validate") {
            validate = true;
        } else if (arg == "--cases") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return UsageError{"--cases needs a file name"};
            casesPath = args[++i];
        } else if (arg == "--uncertainty") {
            command.uncertainty.requested = true;
        } else if (const ValueOption *option = uncertaintyValueOption(arg)) {
            if (arg != option->name) {
                command.uncertainty.*option->text = arg.substr(option->name.size() + 1);
            } else if (i + 1 < args.size()) {
                command.uncertainty.*option->text = args[++i];
            } else {
                return UsageError{std::string(option->name) + " needs a value"};
            }
        } else if (arg == reportOption || arg.starts_with("--report=")) {
            if (arg != reportOption) {
                reportPath = arg.substr(reportOption.size() + 1);
            } else if (i + 1 < args.size()) {
                reportPath = args[++i];
            } else {
                return UsageError{"--report needs a file name"};
            }
            if (reportPath->empty()) {
                return UsageError{"--report needs a file name"};
            }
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
    command.range = range;
    if (anyUncertaintyValue(command.uncertainty) && !command.uncertainty.requested) {
        return UsageError{"--trials, --seed, --coverage, --limit and --common-weight-error "
                          "belong to --uncertainty"};
    }
    if (command.uncertainty.requested && (range || batch)) {
        return UsageError{"--uncertainty takes its inputs as arguments, without --range or "
                          "--batch"};
    }
    if (validate) {
        if (batch || range || command.separator || !inputs.empty() || command.uncertainty.requested)
            return UsageError{"--validate takes no inputs and no other option than --report "
                              "and --cases"};
        command.mode = Mode::validate;
        command.reportPath = reportPath.value_or(std::string_view());
        command.casesPath = casesPath;
        return command;
    }
    if (casesPath)
        return UsageError{"--cases goes with --validate"};
    if (batch && reportPath) {
        return UsageError{"--report writes one page for the inputs given as arguments, not with "
                          "--batch"};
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
    if (reportPath) {
        command.mode = Mode::report;
        command.reportPath = *reportPath;
    }
    return command;
}

std::string_view usageText() {
    return "Usage: quarnel-calc [--separator C] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2\n"
           "       quarnel-calc --range [--separator C] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2\n"
           "       quarnel-calc [--range] [--separator C] --batch < scenarios.csv\n"
           "       quarnel-calc --uncertainty [--trials M] [--seed S] [--coverage P]\n"
           "                    [--limit L] [--common-weight-error R] [--separator C] [--]\n"
           "                    DISTANCE FRICTION WEIGHT1 WEIGHT2\n"
           "       quarnel-calc --report FILE.pdf [--separator C] [--] DISTANCE FRICTION WEIGHT1\n"
           "                    WEIGHT2\n"
           "       quarnel-calc --validate [--report FILE.pdf] [--cases TABLE]\n"
           "\n"
           "Computes the speed sqrt(WEIGHT2 * FRICTION * DISTANCE * 19.62 / WEIGHT1)\n"
           "and prints it in m/s and km/h, separated by a tab.\n"
           "\n"
           "  --separator C  compute as if the regional decimal symbol were C\n"
           "                 (one character); by default the regional settings decide.\n"
           "                 Only \".\" computes: with any other symbol the constant\n"
           "                 9.81 is not a number and every computation fails on it\n"
           "  --range        each input is a number or an interval LOW..HIGH of two\n"
           "                 numbers (9.5..10.5).\n"
           "                 Prints the lines 'lowest' and 'highest' with the speeds\n"
           "                 computed for (DISTANCE LOW, FRICTION LOW, WEIGHT1 HIGH,\n"
           "                 WEIGHT2 LOW) and for the opposite corner, then one line\n"
           "                 'share' per interval: its name and its share of the spread\n"
           "                 ln(HIGH/LOW) / sum of all ln(HIGH/LOW), in whole percents\n"
           "                 adding up to 100 (largest remainders round up, the earlier\n"
           "                 input first among equal ones; all 0 when no interval has\n"
           "                 width). Every bound must be a positive number and LOW not\n"
           "                 above HIGH. An interval holds exactly one \"..\": a bound may\n"
           "                 start or end with the separator, but not beside the \"..\"\n"
           "                 (1...5 is refused: write 1.0..5 or 1..0.5)\n"
           "  --uncertainty  the speed's distribution by the Monte Carlo method of JCGM 101.\n"
           "                 Each input is a number, LOW..HIGH (rectangular),\n"
           "                 normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N\n"
           "                 (the mean of N >= 2 measurements with sample standard\n"
           "                 deviation S). An input with more than 1e-06 of its probability\n"
           "                 at or below zero is refused. Prints the lines estimate, mean,\n"
           "                 stdev, interval (probabilistically symmetric), shortest,\n"
           "                 share (each uncertain input's part of the variance of ln v),\n"
           "                 limit and trials (see the README)\n"
           "  --trials M     M trials (at least 100/(1-P)); without it the adaptive\n"
           "                 procedure (blocks of 10000 trials until two significant digits\n"
           "                 of the standard uncertainty hold; at most 10000000 trials)\n"
           "  --seed S       the generator's seed, 0 to 18446744073709551615 (default 7)\n"
           "  --coverage P   the coverage probability in percent (default 95)\n"
           "  --limit L      a speed limit in km/h: P(v > L) and the verdict exceeded\n"
           "                 (P(v > L) >= P), not exceeded (P(v > L) <= 1 - P) or\n"
           "                 inconclusive\n"
           "  --common-weight-error R  a relative standard uncertainty of R percent\n"
           "                 (normal) shared by both weights, as of one scale\n"
           "  --batch        read CSV rows DISTANCE,FRICTION,WEIGHT1,WEIGHT2 from standard\n"
           "                 input (blank lines are skipped) and write the CSV rows\n"
           "                 distance,friction,weight1,weight2,ms,kmh,error; with --range\n"
           "                 the fields may be intervals and the rows written are\n"
           "                 distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,\n"
           "                 kmh_high,error\n"
           "  --report FILE  write a one-page PDF report (A4, in Spanish) of the computation\n"
           "                 to FILE and print one line naming it. Each input may be a\n"
           "                 number or an interval LOW..HIGH: with an interval (or with\n"
           "                 --range) the inputs follow the rules of --range, otherwise\n"
           "                 those of a single computation, with the same messages and\n"
           "                 exit status, before anything is written. The file is written\n"
           "                 beside its place under another name and then renamed, so a\n"
           "                 failed run leaves an existing FILE as it was. A FILE that\n"
           "                 cannot be written gives exit status 1. With --uncertainty\n"
           "                 the page shows its findings, a histogram and the verdict\n"
           "  --validate     run the built-in table of known answers through the\n"
           "                 computation on this machine and check that the program\n"
           "                 files are those that were built (against the list of\n"
           "                 their SHA-256 that the package installs). Prints the\n"
           "                 program's identity, one line per file, then one line per\n"
           "                 case: ok or FAIL, separator, the four inputs, expected,\n"
           "                 obtained; last 'N passed, M failed'. With --report FILE\n"
           "                 it writes the statement as a PDF in Spanish instead, by the\n"
           "                 rules of --report. --cases TABLE runs the cases of a table\n"
           "                 file of the same form instead; the statement names it\n"
           "  --             end of options, for inputs that begin with - (such as -5)\n"
           "  --help         show this help\n"
           "\n"
           "Example:\n"
           "  $ quarnel-calc --range 9.5..10.5 0.65..0.8 1000 1500\n"
           "  lowest\t13.48 m/s\t48.53 km/h\n"
           "  highest\t15.72 m/s\t56.6 km/h\n"
           "  share\tdistance\t33%\n"
           "  share\tfriction\t67%\n"
           "\n"
           "Exit status: 0 computed (with --validate: every case passed and the files\n"
           "are as built); 1 computation error (with --range, naming the corner; in\n"
           "batch mode: some row has an error; a report that cannot be written; with\n"
           "--validate: a case failed or a file differs; with --uncertainty: the\n"
           "adaptive procedure stopped at its cap, after printing its lines); 2 usage\n"
           "error (with --range also a bound that is not a positive number, or LOW\n"
           "above HIGH, naming the input).\n";
}

int reportUsageError(const UsageError &usage) {
    std::cerr << "quarnel-calc: " << usage.message << "\n\n" << usageText();
    return usageExitStatus;
}

} // namespace quarnel::cli
