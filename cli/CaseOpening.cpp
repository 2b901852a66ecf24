/*
 * Carries a case between its file and the command line. expandCaseArguments takes --open and
 * --save out of the arguments, reads the case file and appends the case as the options and inputs
 * that argumentsOfCase spells out, so an opened case ends up as arguments like typed ones. In the
 * other direction saveCase builds a Case from the parsed command with caseOfCommand and writes it.
 * The two conversions mirror each other: a setting added to one needs its counterpart in the
 * other, or it is lost between saving and opening.
 */
#include "cli/CaseOpening.h"

#include "analysis/uncertainty/UncertaintySetup.h"
#include "case/CaseFile.h"
#include "host/BoundedFile.h"
#include "host/ExitStatus.h"
#include "host/FileReplacement.h"
#include "messages/Messages.h"
#include "validation/BuildIdentity.h"
#include "validation/Sha256.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace quarnel::cli {
namespace {

namespace fs = std::filesystem;
using casefile::Case;

constexpr std::string_view openOption = "--open";
constexpr std::string_view saveOption = "--save";

// The value of "--name VALUE" or "--name=VALUE" at args[i], moving i past it.
std::optional<std::string> optionValue(std::span<const std::string> args, std::size_t &i,
                                       std::string_view name) {
    const std::string &arg = args[i];
    // The "=" right after the name keeps longer options that begin alike from matching: in
    // --report=a.pdf it is at index 8 and the value starts at 9. "--open=" gives an empty value,
    // not none.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    // The index moves onto the value, whatever it looks like, and the caller's ++i then leaves it.
    // A name at the end of the arguments has no value.
    if (arg == name && i + 1 < args.size())
        return args[++i];
    return std::nullopt;
}

fs::path pathOf(const std::string &name) {
    // The bytes are taken as UTF-8 on every platform; a path made from a plain std::string would
    // use the system's narrow encoding.
    return fs::path(std::u8string(name.begin(), name.end()));
}

// The bytes of a case file: a regular file of at most the size a case file can have.
std::variant<std::string, UsageError> caseFileBytes(const std::string &name) {
    auto content = host::boundedFileContent(pathOf(name), casefile::largestCaseFile);
    if (auto *bytes = std::get_if<std::string>(&content))
        return std::move(*bytes);
    if (std::get<host::FileRefusal>(content) == host::FileRefusal::tooLarge)
        return usageError("--open: '%1' is larger than a case file can be (1 MiB)", {name});
    return usageError("--open: '%1' is not a case file that can be read", {name});
}

UsageError problemText(const std::string &name, const casefile::CaseFileProblem &problem) {
    using Kind = casefile::CaseFileProblem::Kind;
    switch (problem.kind) {
    case Kind::damaged:
        return usageError("--open: '%1' is damaged at line %2, column %3",
                          {name, std::to_string(problem.line), std::to_string(problem.column)});
    case Kind::notACaseFile:
        return usageError("--open: '%1' is not a Quarnel case file", {name});
    case Kind::newerFormat:
        return usageError("--open: '%1' is a case file of version %2, written by a newer "
                          "Quarnel; this one reads up to version %3",
                          {name, std::to_string(problem.version),
                           std::to_string(casefile::caseFileFormatVersion)});
    case Kind::missingKey:
        return usageError("--open: '%1' lacks the key \"%2\"", {name, problem.key});
    case Kind::unknownKey:
        return usageError("--open: '%1' holds the key \"%2\", which this version does not know",
                          {name, problem.key});
    case Kind::wrongType:
        break;
    }
    return usageError("--open: in '%1' the key \"%2\" holds a value of the wrong kind",
                      {name, problem.key});
}

std::variant<casefile::OpenedCase, UsageError> openCase(const std::string &name) {
    auto bytes = caseFileBytes(name);
    if (auto *usage = std::get_if<UsageError>(&bytes))
        return std::move(*usage);
    // The parsing and the hash use the same bytes, read once, so the hash belongs to the case that
    // was opened even if the file changes meanwhile.
    const std::string &text = std::get<std::string>(bytes);
    auto read = casefile::readCaseFile(text);
    if (const auto *problem = std::get_if<casefile::CaseFileProblem>(&read))
        return problemText(name, *problem);
    return casefile::OpenedCase{name, validation::sha256Hex(text), std::move(std::get<Case>(read))};
}

void addOption(std::vector<std::string> &args, std::string_view name,
               const std::optional<std::string> &value) {
    // An absent value adds neither name nor value, as if the option had not been typed; an empty
    // text is still passed on.
    if (value) {
        args.emplace_back(name);
        args.push_back(*value);
    }
}

// The texts come as views; the Case needs copies that do not depend on the arguments' lifetime.
std::optional<std::string> owned(std::optional<std::string_view> text) {
    return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

} // namespace

std::vector<std::string> argumentsOfCase(const Case &theCase) {
    std::vector<std::string> args;
    if (theCase.range)
        args.emplace_back("--range");
    if (theCase.decimalMark == ",")
        args.emplace_back("--decimal-comma");
    addOption(args, "--separator", theCase.separator);
    // Without --uncertainty its dependent options are left out, even if the case has texts for
    // them.
    if (theCase.uncertainty) {
        args.emplace_back("--uncertainty");
        addOption(args, "--trials", theCase.trials);
        addOption(args, "--seed", theCase.seed);
        addOption(args, "--coverage", theCase.coverage);
        addOption(args, "--limit", theCase.limit);
        addOption(args, "--common-weight-error", theCase.commonWeightError);
    }
    // caseFieldOptions, texts and the command's caseFields share one order, so index k means the
    // same field in all three.
    for (std::size_t k = 0; k < casefile::caseFieldOptions.size(); ++k)
        addOption(args, casefile::caseFieldOptions[k], theCase.texts[k]);
    // Ends the options, so that an input beginning with "-" is not taken for one.
    args.emplace_back("--");
    args.insert(args.end(), theCase.inputs.begin(), theCase.inputs.end());
    return args;
}

Case caseOfCommand(const CommandLine &command) {
    Case theCase;
    std::copy(command.inputs.begin(), command.inputs.end(), theCase.inputs.begin());
    // One character assigned, not a literal: GCC 12 sees a false overlap at -O3.
    theCase.decimalMark.assign(1, command.decimalComma ? ',' : '.');
    if (command.separator)
        theCase.separator = command.separator->utf8();
    theCase.range = command.range;
    const analysis::UncertaintyOptionTexts &u = command.uncertainty;
    theCase.uncertainty = u.requested;
    theCase.trials = owned(u.trials);
    theCase.seed = owned(u.seed);
    // The default seed is stored as a number, so the reopened case names it and does not depend on
    // what the default is by then.
    if (u.requested && !theCase.seed)
        theCase.seed = std::to_string(analysis::defaultSeed);
    theCase.coverage = owned(u.coverage);
    theCase.limit = owned(u.limit);
    theCase.commonWeightError = owned(u.commonWeightError);
    for (std::size_t k = 0; k < theCase.texts.size(); ++k)
        theCase.texts[k] = owned(command.caseFields[k]);
    return theCase;
}

// Gives nothing when the file was written, otherwise the exit status to end with.
std::optional<int> saveCase(const std::string &path, const CommandLine &command) {
    if (command.mode == Mode::batch || command.mode == Mode::validate ||
        command.mode == Mode::help || command.mode == Mode::version)
        return reportUsageError(usageError("--save keeps one case: not with --batch, --validate "
                                           "or --help"));
    const std::string text =
        casefile::caseFileText(caseOfCommand(command), validation::buildIdentity().program);
    if (const auto failure = host::replaceFile(path, text)) {
        std::cerr << messages::message("quarnel-calc: cannot write the case file to '%1': %2",
                                       {path, *failure})
                  << '\n';
        return host::exitNotWritten;
    }
    return std::nullopt;
}

std::variant<CaseArguments, UsageError> expandCaseArguments(std::span<const std::string> args) {
    CaseArguments expanded;
    std::optional<std::string> openName;
    std::vector<std::string> rest;
    bool beyondOptions = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Once "--" has been met, even --open is an ordinary argument; the "--" itself goes to
        // rest.
        beyondOptions = beyondOptions || arg == "--";
        const auto named = [&](std::string_view name) {
            return !beyondOptions && (arg == name || arg.starts_with(std::string(name) + "="));
        };
        if (named(openOption) || named(saveOption)) {
            const bool open = named(openOption);
            const auto value = optionValue(args, i, open ? openOption : saveOption);
            if (!value)
                return open ? usageError("--open needs a case file")
                            : usageError("--save needs a file name");
            // One check serves both options: target is the place the option fills, and a filled
            // place means it was given before.
            auto &target = open ? openName : expanded.savePath;
            if (target)
                return usageError("%1 is given more than once", {open ? openOption : saveOption});
            target = *value;
            continue;
        }
        rest.push_back(arg);
    }
    if (!openName) {
        expanded.arguments = std::move(rest);
        return expanded;
    }
    // Beside a case file only where to put the page, and the form of the
    // output, may be said: anything else would make the results differ from
    // the case's.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // optionValue also moves i past a separate value, so --report a.pdf is passed over as a
        // pair. A --report without a value matches nothing and is refused below.
        if (optionValue(rest, i, "--report") || optionValue(rest, i, "--format"))
            continue;
        return usageError("--open: the case file holds the inputs and the options; beside it "
                          "only --report FILE.pdf, --save FILE and --format F may be given, "
                          "not '%1'",
                          {rest[i]});
    }
    // Read only once the other arguments have passed, so a wrong option is reported without
    // touching the file.
    auto opened = openCase(*openName);
    if (auto *usage = std::get_if<UsageError>(&opened))
        return std::move(*usage);
    expanded.opened = std::move(std::get<casefile::OpenedCase>(opened));
    expanded.arguments = std::move(rest);
    const std::vector<std::string> fromCase = argumentsOfCase(expanded.opened->theCase);
    // The user's options must come first, because the case's arguments hold "--" and what follows
    // it is input. --format csv beside a case gives --format csv, the case's options, "--", then
    // the inputs.
    expanded.arguments.insert(expanded.arguments.end(), fromCase.begin(), fromCase.end());
    return expanded;
}

} // namespace quarnel::cli
