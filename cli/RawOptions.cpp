#include "cli/RawOptions.h"

#include "case/CaseFields.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>

namespace quarnel::cli {
namespace {

constexpr std::array<OptionSpelling, 24> spellings = {{
    {"--help", OptionKind::flag},
    {"--version", OptionKind::flag},
    {"--range", OptionKind::flag},
    {"--decimal-comma", OptionKind::flag},
    {"--validate", OptionKind::flag},
    {"--uncertainty", OptionKind::flag},
    {"--batch", OptionKind::optionalValue},
    {"--format", OptionKind::value},
    {"--separator", OptionKind::value},
    {"--report", OptionKind::value},
    {"--cases", OptionKind::value},
    {"--trials", OptionKind::value},
    {"--seed", OptionKind::value},
    {"--coverage", OptionKind::value},
    {"--limit", OptionKind::value},
    {"--common-weight-error", OptionKind::value},
    {"--threads", OptionKind::value},
    {casefile::caseFieldOptions[0], OptionKind::value},
    {casefile::caseFieldOptions[1], OptionKind::value},
    {casefile::caseFieldOptions[2], OptionKind::value},
    {casefile::caseFieldOptions[3], OptionKind::value},
    {casefile::caseFieldOptions[4], OptionKind::value},
    {casefile::caseFieldOptions[5], OptionKind::value},
    {casefile::caseFieldOptions[6], OptionKind::value},
}};

const OptionSpelling *spellingOf(std::string_view name) {
    const auto at = std::find_if(spellings.begin(), spellings.end(),
                                 [&](const OptionSpelling &s) { return s.name == name; });
    return at == spellings.end() ? nullptr : &*at;
}

std::string_view nameOf(std::string_view arg) {
    return arg.substr(0, arg.find('='));
}

// What CLI11 is given, and what is noted before it, where CLI11 reads
// otherwise than quarnel-calc always has: it takes --range=yes as a flag's
// value (we refuse it as an unknown option), the argument after --report= as
// the value (we keep the empty one), an empty --batch FILE as none (we
// refuse it), and -hv as -h -v. Only arguments before the first "--" are
// options.
struct Prepared {
    std::vector<std::string> forLibrary;
    std::vector<std::string> setAside;
    std::optional<std::string> emptyOptional;
};

Prepared prepare(std::span<const std::string_view> args) {
    Prepared prepared;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const OptionSpelling *option = optionsEnded ? nullptr : spellingOf(nameOf(arg));
        optionsEnded = optionsEnded || arg == "--";
        if (option && option->kind == OptionKind::optionalValue &&
            (arg.size() == option->name.size() + 1 ||
             (arg == option->name && i + 1 < args.size() && args[i + 1].empty()))) {
            // CLI11 reads an empty value as none.
            prepared.emptyOptional = std::string(option->name);
        }
        // -h is the one short option: -hv is no -h followed by -v, as CLI11
        // would read it, but an option of no one.
        if (!optionsEnded && arg.size() > 2 && arg.starts_with("-h")) {
            prepared.setAside.emplace_back(arg);
            continue;
        }
        if (option && arg.size() > option->name.size()) { // --name=VALUE
            if (option->kind == OptionKind::flag) {
                prepared.setAside.emplace_back(arg);
                continue;
            }
            if (arg.size() == option->name.size() + 1) {
                prepared.forLibrary.emplace_back(option->name);
                prepared.forLibrary.emplace_back();
                continue;
            }
        }
        prepared.forLibrary.emplace_back(arg);
    }
    return prepared;
}

// The application that knows every option and nothing else: no help of its
// own (ours is Spanish), no inputs (they come back in order as the
// arguments left over), a repeated option kept whole to be refused.
void declareOptions(CLI::App &app) {
    app.set_help_flag();
    app.allow_extras();
    for (const OptionSpelling &spelling : spellings) {
        const std::string name(spelling.name);
        switch (spelling.kind) {
        case OptionKind::flag:
            app.add_flag(name == "--help" ? "-h,--help" : name)->disable_flag_override();
            break;
        case OptionKind::value:
            app.add_option(name)->expected(1)->allow_extra_args(false)->multi_option_policy(
                CLI::MultiOptionPolicy::TakeAll);
            break;
        case OptionKind::optionalValue:
            app.add_option(name)->expected(0, 1)->allow_extra_args(false)->multi_option_policy(
                CLI::MultiOptionPolicy::TakeAll);
            break;
        }
    }
}

enum class Parse { whole, lastLacksValue, refused };

// Parses with CLI11. Its own (English) texts of what it refuses are not shown:
// the second stage says it in the user's language.
Parse parse(CLI::App &app, std::vector<std::string> arguments) {
    std::reverse(arguments.begin(), arguments.end()); // CLI11 takes them last first
    try {
        app.parse(arguments);
        return Parse::whole;
    } catch (const CLI::ArgumentMismatch &) {
        // An option's value is the next argument, whatever it is: only the
        // last argument can lack one.
        return Parse::lastLacksValue;
    } catch (const CLI::ParseError &) {
        return Parse::refused;
    }
}

void collect(const CLI::App &app, RawOptions &raw) {
    std::vector<const CLI::Option *> order;
    for (const CLI::Option *option : app.parse_order()) {
        if (std::find(order.begin(), order.end(), option) == order.end())
            order.push_back(option);
    }
    for (const CLI::Option *option : order) {
        const auto spelling = std::find_if(spellings.begin(), spellings.end(), [&](const auto &s) {
            return option->check_lname(std::string(s.name.substr(2)));
        });
        if (spelling == spellings.end())
            continue;
        GivenOption given{spelling->name, {}};
        if (spelling->kind == OptionKind::flag)
            given.values.assign(option->count(), std::string());
        else
            given.values = option->results();
        raw.given.push_back(std::move(given));
    }
    bool optionsEnded = false;
    for (const std::string &arg : app.remaining()) {
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && arg.size() > 1 && arg[0] == '-')
            raw.unknown.push_back(arg);
        else
            raw.operands.push_back(arg);
    }
}

} // namespace

std::span<const OptionSpelling> optionSpellings() {
    return spellings;
}

const GivenOption *RawOptions::find(std::string_view name) const {
    const auto at = std::find_if(given.begin(), given.end(),
                                 [&](const GivenOption &option) { return option.name == name; });
    return at == given.end() ? nullptr : &*at;
}

RawOptions readRawOptions(std::span<const std::string_view> args) {
    Prepared prepared = prepare(args);
    RawOptions raw;
    raw.unknown = std::move(prepared.setAside);
    raw.emptyOptionalValue = std::move(prepared.emptyOptional);
    CLI::App app;
    declareOptions(app);
    Parse outcome = parse(app, prepared.forLibrary);
    if (outcome == Parse::lastLacksValue && !prepared.forLibrary.empty()) {
        raw.lastWithoutValue = prepared.forLibrary.back();
        prepared.forLibrary.pop_back();
        app.clear();
        outcome = parse(app, prepared.forLibrary);
    }
    if (outcome != Parse::whole) {
        raw.unreadable = true;
        return raw;
    }
    std::vector<std::string> setAside = std::move(raw.unknown);
    collect(app, raw);
    raw.unknown.insert(raw.unknown.begin(), setAside.begin(), setAside.end());
    return raw;
}

} // namespace quarnel::cli
