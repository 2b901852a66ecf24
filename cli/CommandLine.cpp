#include "cli/CommandLine.h"

#include <algorithm>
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
    return usageError("--separator takes one character, not '%1'", {character});
}

// The option's name as the user gave it, without "=VALUE"; "-h" is --help.
std::string_view optionName(std::string_view arg) {
    if (arg == "-h") {
        return "--help";
    }
    return arg.substr(0, arg.find('='));
}

// The options of --uncertainty that take a value, as --name VALUE or --name=VALUE.
struct ValueOption {
    std::string_view name;
    std::optional<std::string_view> analysis::UncertaintyOptionTexts::*text;
};
constexpr ValueOption uncertaintyValueOptions[] = {
    {"--trials", &analysis::UncertaintyOptionTexts::trials},
    {"--seed", &analysis::UncertaintyOptionTexts::seed},
    {"--coverage", &analysis::UncertaintyOptionTexts::coverage},
    {"--limit", &analysis::UncertaintyOptionTexts::limit},
    {"--common-weight-error", &analysis::UncertaintyOptionTexts::commonWeightError},
    {"--threads", &analysis::UncertaintyOptionTexts::threads},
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

bool anyUncertaintyValue(const analysis::UncertaintyOptionTexts &options) {
    for (const ValueOption &option : uncertaintyValueOptions) {
        if (options.*option.text) {
            return true;
        }
    }
    return false;
}

bool takesValue(std::string_view name) {
    return name == reportOption || name == separatorOption || name == "--cases" ||
           uncertaintyValueOption(name) != nullptr ||
           std::find(casefile::caseFieldOptions.begin(), casefile::caseFieldOptions.end(), name) !=
               casefile::caseFieldOptions.end();
}

} // namespace

Separators separatorsOf(const CommandLine &command) {
    if (command.decimalComma) {
        return {DecimalSeparator(U','), DecimalSeparator{}};
    }
    return command.separator.value_or(DecimalSeparator{});
}

char csvDelimiterOf(const CommandLine &command) {
    return command.decimalComma ? ';' : ',';
}

std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> args,
                                                       CaseTexts caseTexts) {
    CommandLine command;
    bool help = false;
    bool batch = false;
    bool optionsEnded = false;
    bool validate = false;
    std::optional<std::string_view> reportPath;
    std::optional<std::string_view> casesPath;
    std::vector<std::string_view> inputs;
    std::vector<std::string_view> seen;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            inputs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::string_view name = optionName(arg);
        const bool known = takesValue(name) || name == "--help" || name == "--batch" ||
                           name == "--range" || name == "--decimal-comma" || name == "--validate" ||
                           name == "--uncertainty";
        if (!known || (!takesValue(name) && name != arg && arg != "-h")) {
            return usageError("unknown option '%1' (write -- before inputs that begin with -)",
                              {arg});
        }
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            return usageError("%1 is given more than once", {name});
        }
        seen.push_back(name);

        if (!takesValue(name)) {
            help = help || name == "--help";
            batch = batch || name == "--batch";
            command.range = command.range || name == "--range";
            command.decimalComma = command.decimalComma || name == "--decimal-comma";
            validate = validate || name == "--validate";
            command.uncertainty.requested =
                command.uncertainty.requested || name == "--uncertainty";
            continue;
        }
        std::optional<std::string_view> value;
        if (name != arg) {
            value = arg.substr(name.size() + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (name == separatorOption) {
            if (!value) {
                return usageError("--separator needs a character");
            }
            auto separator = separatorFrom(*value);
            if (auto *error = std::get_if<UsageError>(&separator)) {
                return std::move(*error);
            }
            command.separator = std::get<DecimalSeparator>(separator);
        } else if (!value || value->empty()) {
            return name == reportOption           ? usageError("--report needs a file name")
                   : name == "--cases"            ? usageError("--cases needs a file name")
                   : uncertaintyValueOption(name) ? usageError("%1 needs a value", {name})
                                                  : usageError("%1 needs a text", {name});
        } else if (const ValueOption *option = uncertaintyValueOption(name)) {
            command.uncertainty.*option->text = value;
        } else if (name == reportOption) {
            reportPath = value;
        } else if (name == "--cases") {
            casesPath = value;
        } else {
            const auto at = std::find(casefile::caseFieldOptions.begin(),
                                      casefile::caseFieldOptions.end(), name);
            command.caseFields[std::size_t(at - casefile::caseFieldOptions.begin())] = value;
        }
    }

    if (help) {
        command.mode = Mode::help;
        return command;
    }
    const bool anyCaseField = std::any_of(command.caseFields.begin(), command.caseFields.end(),
                                          [](const auto &field) { return field.has_value(); });
    if (anyUncertaintyValue(command.uncertainty) && !command.uncertainty.requested) {
        return usageError("--trials, --seed, --coverage, --limit, --common-weight-error and "
                          "--threads belong to --uncertainty");
    }
    if (command.uncertainty.requested && (command.range || batch)) {
        return usageError("--uncertainty takes its inputs as arguments, without --range or "
                          "--batch");
    }
    if (validate) {
        if (batch || command.range || command.separator || command.decimalComma || anyCaseField ||
            !inputs.empty() || command.uncertainty.requested) {
            return usageError(
                "--validate takes no inputs and no other option than --report and --cases");
        }
        command.mode = Mode::validate;
        command.reportPath = reportPath.value_or(std::string_view());
        command.casesPath = casesPath;
        return command;
    }
    if (casesPath) {
        return usageError("--cases goes with --validate");
    }
    if (command.separator && command.decimalComma) {
        return usageError("--decimal-comma and --separator exclude each other");
    }
    if (!reportPath && caseTexts == CaseTexts::onlyForAPage) {
        for (std::size_t k = 0; k < casefile::caseFieldOptions.size(); ++k) {
            if (command.caseFields[k]) {
                return usageError("%1 is a text of the report page: it needs --report FILE",
                                  {casefile::caseFieldOptions[k]});
            }
        }
    }
    if (batch && reportPath) {
        return usageError(
            "--report writes one page for the inputs given as arguments, not with --batch");
    }
    if (batch) {
        if (!inputs.empty()) {
            return usageError("--batch reads its inputs from standard input, not arguments");
        }
        command.mode = Mode::batch;
        return command;
    }
    if (inputs.size() != command.inputs.size()) {
        return usageError("expected 4 inputs, got %1", {std::to_string(inputs.size())});
    }
    std::copy(inputs.begin(), inputs.end(), command.inputs.begin());
    if (reportPath) {
        command.mode = Mode::report;
        command.reportPath = *reportPath;
    }
    return command;
}

std::string usageText() {
    return messages::translated(
               "Usage: quarnel-calc [OPTIONS] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2\n"
               "       quarnel-calc --range [OPTIONS] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2\n"
               "       quarnel-calc [--range] [OPTIONS] --batch < scenarios.csv\n"
               "       quarnel-calc --uncertainty [MONTE CARLO OPTIONS] [OPTIONS] [--] DISTANCE\n"
               "                    FRICTION WEIGHT1 WEIGHT2\n"
               "       quarnel-calc --report FILE.pdf [CASE TEXTS] [OPTIONS] [--] DISTANCE\n"
               "                    FRICTION WEIGHT1 WEIGHT2\n"
               "       quarnel-calc --validate [--report FILE.pdf] [--cases TABLE]\n"
               "\n"
               "Computes the speed of vehicle 1 at impact by the braking-energy relation\n"
               "1/2 m1 v^2 = FRICTION * 9.81 * m2 * DISTANCE, that is\n"
               "sqrt(WEIGHT2 * FRICTION * DISTANCE * 19.62 / WEIGHT1), and prints it in m/s\n"
               "and km/h, separated by a tab. Numbers are written with \".\" as the decimal\n"
               "mark on every machine, whatever its regional settings.\n") +
           messages::translated(
               "\n"
               "  --decimal-comma  numbers with \",\" as the decimal mark (12,5), in the\n"
               "                 inputs and in every result; --batch rows then have their\n"
               "                 fields separated by \";\" (10;0,7;1000;1500), as spreadsheets\n"
               "                 write CSV where the decimal mark is \",\". The digits are\n"
               "                 those computed for the same numbers written with \".\"\n"
               "  --separator C  compute exactly as the window does where the regional\n"
               "                 decimal symbol is C (one character). As in the window, only\n"
               "                 \".\" computes: with any other symbol the program's constant\n"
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
               "                 start or end with the decimal mark, but not beside the \"..\"\n"
               "                 (1...5 is refused: write 1.0..5 or 1..0.5)\n"
               "  --batch        read CSV rows DISTANCE,FRICTION,WEIGHT1,WEIGHT2 from standard\n"
               "                 input (blank lines and a byte-order mark at the start are\n"
               "                 skipped) and write the CSV rows\n"
               "                 distance,friction,weight1,weight2,ms,kmh,error; with --range\n"
               "                 the fields may be intervals and the rows written are\n"
               "                 distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,\n"
               "                 kmh_high,error\n") +
           messages::translated(
               "  --uncertainty  the speed's distribution by the Monte Carlo method of JCGM 101.\n"
               "                 Each input is a number, LOW..HIGH (rectangular),\n"
               "                 normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N\n"
               "                 (the mean of N >= 3 measurements with sample standard\n"
               "                 deviation S) or skids:V1,V2,... (N >= 3 test skids, each a\n"
               "                 friction coefficient or, for the friction, SPEED/DISTANCE\n"
               "                 in km/h and m: mu = v^2 / (2 9.81 s), v in m/s), taken as\n"
               "                 student:MEAN:S:N of their mean, S and N; with\n"
               "                 --decimal-comma the values are separated by \";\"\n"
               "                 (skids:0,62;0,70;0,66). An input with more than 0.01 of its\n"
               "                 probability at or below zero is refused; a smaller part is\n"
               "                 cut off (line truncated). Prints the lines estimate, mean,\n"
               "                 stdev, interval (probabilistically symmetric), shortest,\n"
               "                 at-least and at-most (one-sided bounds), share (each\n"
               "                 uncertain input's part of the variance of ln v), budget,\n"
               "                 gum and gum-check (the GUM's budget and interval, and\n"
               "                 whether they hold here), limit, undecided, trials and\n"
               "                 tolerance (see man quarnel-calc). Its options:\n"
               "  --trials M     M trials (at least 100/(1-P)); without it the adaptive\n"
               "                 procedure (blocks of at least 10000 trials until the printed\n"
               "                 figures hold to two significant digits of the standard\n"
               "                 uncertainty and, with --limit, the verdict is settled; at\n"
               "                 most 10000000 trials)\n"
               "  --seed S       the generator's seed, 0 to 18446744073709551615 (default 7)\n"
               "  --coverage P   the coverage probability in percent, above 50 and below 100\n"
               "                 (default 95)\n"
               "  --limit L      a speed limit in km/h: P(v > L), its uncertainty u and\n"
               "                 the verdict, with p = P/100: exceeded (P(v > L) - 2u >= p),\n"
               "                 not exceeded (P(v > L) + 2u <= 1 - p) or inconclusive\n"
               "  --threads N    draw on N threads (default: the processor's cores); the\n"
               "                 lines are the same for every N\n"
               "  --common-weight-error R  a relative standard uncertainty of R percent\n"
               "                 (normal) shared by both weights, as of one scale. With\n"
               "                 --report the page shows the findings, a histogram and the\n"
               "                 verdict\n") +
           messages::translated(
               "  --validate     run the built-in table of known answers through the\n"
               "                 computation on this machine and check that the program\n"
               "                 files are those that were built (against the list of\n"
               "                 their SHA-256 that the package installs). Prints the\n"
               "                 program's identity, one line per file, then one line per\n"
               "                 case: ok or FAIL, separator, the four inputs, expected,\n"
               "                 obtained; last 'N passed, M failed'. With --report FILE\n"
               "                 it writes the statement as a PDF in Spanish instead, by the\n"
               "                 rules of --report. --cases TABLE runs the cases of a table\n"
               "                 file of the same form instead; the statement names it\n") +
           messages::translated(
               "  --report FILE  write a PDF report (A4, in Spanish) of the computation to\n"
               "                 FILE and print one line naming it. Each input may be a\n"
               "                 number or an interval LOW..HIGH, and every input must be a\n"
               "                 positive number, as with --range; a value outside the\n"
               "                 ranges met in practice (friction 0.1 to 1.2, weight 50 to\n"
               "                 60,000 kg, distance up to 300 m) is marked on the page and\n"
               "                 named on standard error. The file is written beside its\n"
               "                 place under another name and then renamed, so a failed run\n"
               "                 leaves an existing FILE as it was; a read-only FILE is not\n"
               "                 replaced. A FILE that cannot be written gives exit status 1\n"
               "  Case texts of the report (each optional, any length):\n"
               "    --case TEXT             case or police report number\n"
               "    --author TEXT           author, with badge or registration number\n"
               "    --vehicles TEXT         the vehicles and their plates\n"
               "    --place TEXT            place of the accident\n"
               "    --date TEXT             date and time of the accident\n"
               "    --friction-source TEXT  where the friction value comes from\n"
               "    --notes TEXT            conclusions\n"
               "  --             end of options, for inputs that begin with - (such as -5)\n"
               "  --help         show this help\n"
               "Each option may be given once.\n") +
           messages::translated(
               "\n"
               "Case files (JSON, .quarnel):\n"
               "  --open CASE    the inputs, options and case texts kept in a case file\n"
               "                 instead of the command line's; the output is that command\n"
               "                 line's. Beside it only --report FILE.pdf and --save FILE.\n"
               "  --save CASE    also keeps the command's inputs, options and case texts in\n"
               "                 a case file (written whole or not at all), once they have\n"
               "                 passed; case texts may then be given without --report.\n") +
           messages::translated(
               "\n"
               "Example:\n"
               "  $ quarnel-calc --range 9.5..10.5 0.65..0.8 1000 1500\n"
               "  lowest\t13.48 m/s\t48.53 km/h\n"
               "  highest\t15.72 m/s\t56.6 km/h\n"
               "  share\tdistance\t33%\n"
               "  share\tfriction\t67%\n"
               "\n"
               "Exit status: 0 computed (with --validate: every case passed and the\n"
               "files are as built); 1 computation error (with --range, naming the\n"
               "corner; in batch mode: some row has an error; a report that cannot be\n"
               "written; with --validate: a case failed or a file differs; with\n"
               "--uncertainty: the adaptive procedure stopped at its cap, after printing\n"
               "its lines); 2 usage error (with --range and --report also a bound that is\n"
               "not a positive number, or LOW above HIGH, naming the input).\n");
}

int reportUsageError(const UsageError &usage) {
    std::cerr << "quarnel-calc: " << usage.shown << '\n'
              << messages::translated("Try 'quarnel-calc --help' for more information.") << '\n';
    return usageExitStatus;
}

} // namespace quarnel::cli
