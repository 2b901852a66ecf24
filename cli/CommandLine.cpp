#include "cli/CommandLine.h"

#include "cli/RawOptions.h"
#include "host/ExitStatus.h"

#include <algorithm>
#include <iostream>

namespace quarnel::cli {
namespace {

// The options of --uncertainty that take a value.
struct UncertaintyValue {
    std::string_view name;
    std::optional<std::string_view> analysis::UncertaintyOptionTexts::*text;
};
constexpr UncertaintyValue uncertaintyValues[] = {
    {"--trials", &analysis::UncertaintyOptionTexts::trials},
    {"--seed", &analysis::UncertaintyOptionTexts::seed},
    {"--coverage", &analysis::UncertaintyOptionTexts::coverage},
    {"--limit", &analysis::UncertaintyOptionTexts::limit},
    {"--common-weight-error", &analysis::UncertaintyOptionTexts::commonWeightError},
    {"--threads", &analysis::UncertaintyOptionTexts::threads},
};

std::optional<std::size_t> caseFieldIndex(std::string_view name) {
    const auto at =
        std::find(casefile::caseFieldOptions.begin(), casefile::caseFieldOptions.end(), name);
    if (at == casefile::caseFieldOptions.end())
        return std::nullopt;
    return std::size_t(at - casefile::caseFieldOptions.begin());
}

// What to say of an option given without its value.
UsageError lacksValue(std::string_view name) {
    if (name == "--separator")
        return usageError("--separator needs a character");
    if (name == "--report")
        return usageError("--report needs a file name");
    if (name == "--cases")
        return usageError("--cases needs a file name");
    if (caseFieldIndex(name))
        return usageError("%1 needs a text", {name});
    return usageError("%1 needs a value", {name});
}

std::optional<OutputFormat> formatNamed(std::string_view name) {
    if (name == "text")
        return OutputFormat::text;
    if (name == "csv")
        return OutputFormat::csv;
    if (name == "json")
        return OutputFormat::json;
    return std::nullopt;
}

// The refusals of what the library read, before any option is acted on: an
// option that is none of ours, one given twice, one without its value or
// with a value it cannot have.
std::optional<UsageError> problemOfOptions(const RawOptions &raw) {
    if (raw.unreadable)
        return usageError("the options cannot be read (write -- before inputs that begin with -)");
    if (!raw.unknown.empty())
        return usageError("unknown option '%1' (write -- before inputs that begin with -)",
                          {raw.unknown.front()});
    for (const GivenOption &option : raw.given) {
        if (option.values.size() > 1 ||
            (raw.lastWithoutValue && *raw.lastWithoutValue == option.name))
            return usageError("%1 is given more than once", {option.name});
    }
    if (raw.lastWithoutValue)
        return lacksValue(*raw.lastWithoutValue);
    if (raw.emptyOptionalValue)
        return usageError("%1 needs a file name, or - for standard input",
                          {*raw.emptyOptionalValue});
    for (const GivenOption &option : raw.given) {
        const std::string &value = option.values.front();
        if (option.name == "--separator") {
            if (!DecimalSeparator::fromCharacter(value))
                return usageError("--separator takes one character, not '%1'", {value});
        } else if (option.name == "--format") {
            if (!formatNamed(value))
                return usageError("--format takes text, csv or json, not '%1'", {value});
        } else if (value.empty() && option.name != "--batch" &&
                   std::any_of(optionSpellings().begin(), optionSpellings().end(),
                               [&](const OptionSpelling &spelling) {
                                   return spelling.name == option.name &&
                                          spelling.kind == OptionKind::value;
                               })) {
            return lacksValue(option.name);
        }
    }
    return std::nullopt;
}

// The value of an option given once, as a view into the texts read.
std::optional<std::string_view> valueOf(const RawOptions &raw, std::string_view name) {
    if (const GivenOption *option = raw.find(name))
        return std::string_view(option->values.front());
    return std::nullopt;
}

CommandLine commandOf(const std::shared_ptr<const RawOptions> &read) {
    const RawOptions &raw = *read;
    CommandLine command;
    command.read = read;
    command.range = raw.has("--range");
    command.decimalComma = raw.has("--decimal-comma");
    if (const auto separator = valueOf(raw, "--separator"))
        command.separator = DecimalSeparator::fromCharacter(*separator);
    if (const auto format = valueOf(raw, "--format"))
        command.format = *formatNamed(*format);
    if (const auto source = valueOf(raw, "--batch"); source && !source->empty())
        command.batchSource = std::string(*source);
    command.reportPath = valueOf(raw, "--report").value_or(std::string_view());
    command.casesPath = valueOf(raw, "--cases");
    command.uncertainty.requested = raw.has("--uncertainty");
    for (const UncertaintyValue &option : uncertaintyValues)
        command.uncertainty.*option.text = valueOf(raw, option.name);
    for (std::size_t k = 0; k < casefile::caseFieldOptions.size(); ++k)
        command.caseFields[k] = valueOf(raw, casefile::caseFieldOptions[k]);
    return command;
}

bool anyUncertaintyValue(const analysis::UncertaintyOptionTexts &options) {
    return std::any_of(std::begin(uncertaintyValues), std::end(uncertaintyValues),
                       [&](const UncertaintyValue &option) { return options.*option.text; });
}

// The options read, checked together: which mode they ask for, and whether
// they go with each other and with the inputs.
std::variant<CommandLine, UsageError> checked(CommandLine command, const RawOptions &raw,
                                              CaseTexts caseTexts) {
    if (raw.has("--help")) {
        command.mode = Mode::help;
        return command;
    }
    if (raw.has("--version")) {
        command.mode = Mode::version;
        return command;
    }
    const bool batch = raw.has("--batch");
    const bool report = raw.has("--report");
    const std::vector<std::string> &inputs = raw.operands;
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
    if (report && raw.has("--format")) {
        return usageError("--format is for what is printed on standard output: --report "
                          "writes a PDF");
    }
    if (raw.has("--validate")) {
        if (batch || command.range || command.separator || command.decimalComma || anyCaseField ||
            !inputs.empty() || command.uncertainty.requested) {
            return usageError("--validate takes no inputs and no other option than --report, "
                              "--cases and --format");
        }
        command.mode = Mode::validate;
        return command;
    }
    if (command.casesPath) {
        return usageError("--cases goes with --validate");
    }
    if (command.separator && command.decimalComma) {
        return usageError("--decimal-comma and --separator exclude each other");
    }
    if (!report && caseTexts == CaseTexts::onlyForAPage) {
        for (std::size_t k = 0; k < casefile::caseFieldOptions.size(); ++k) {
            if (command.caseFields[k]) {
                return usageError("%1 is a text of the report page: it needs --report FILE",
                                  {casefile::caseFieldOptions[k]});
            }
        }
    }
    if (batch && report) {
        return usageError(
            "--report writes one page for the inputs given as arguments, not with --batch");
    }
    if (batch) {
        if (!inputs.empty()) {
            return usageError("--batch reads its rows from FILE or standard input, not from "
                              "arguments");
        }
        command.mode = Mode::batch;
        return command;
    }
    if (inputs.size() != command.inputs.size()) {
        return usageError("expected 4 inputs, got %1", {std::to_string(inputs.size())});
    }
    std::copy(inputs.begin(), inputs.end(), command.inputs.begin());
    if (report) {
        command.mode = Mode::report;
    }
    return command;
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
    const auto read = std::make_shared<const RawOptions>(readRawOptions(args));
    if (auto problem = problemOfOptions(*read)) {
        return std::move(*problem);
    }
    return checked(commandOf(read), *read, caseTexts);
}

int reportUsageError(const UsageError &usage) {
    std::cerr << "quarnel-calc: " << usage.shown << '\n'
              << messages::translated("Try 'quarnel-calc --help' for more information.") << '\n';
    return host::exitUsage;
}

} // namespace quarnel::cli
