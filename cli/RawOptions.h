#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::cli {

// How an option of quarnel-calc is written: alone, with a value (--name VALUE
// or --name=VALUE), or with a value that may be left out (--batch [FILE]).
enum class OptionKind { flag, value, optionalValue };

struct OptionSpelling {
    std::string_view name;
    OptionKind kind;
};

// Every option of quarnel-calc (-h is --help).
std::span<const OptionSpelling> optionSpellings();

// One option as the command line gives it: its values in the order given, one
// per time it was given (a flag's, and --batch's without a file, are empty).
struct GivenOption {
    std::string_view name;
    std::vector<std::string> values;
};

// The command line as read, before any of it is checked: the first of the
// two stages of parseCommandLine. Nothing here is refused yet; the second
// stage says what is wrong in the program's own words.
struct RawOptions {
    std::vector<GivenOption> given;    // in the order each was first given
    std::vector<std::string> unknown;  // arguments that look like options of no one, as typed
    std::vector<std::string> operands; // the inputs, in order ("--" left out)
    std::optional<std::string> lastWithoutValue; // the last argument: an option lacking its value
    bool unreadable = false; // the library refused the arguments for a reason of its own
    // An option whose value may be left out, given an empty one (--batch= or
    // --batch ""): a script's unset variable, not a wish to read standard input.
    std::optional<std::string> emptyOptionalValue;

    const GivenOption *find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
};

// Reads the arguments (without the program name) by the option library. "--"
// ends the options; before it, an argument that starts with "-" and is
// longer than that is an option, a number such as -5 included.
RawOptions readRawOptions(std::span<const std::string_view> args);

} // namespace quarnel::cli
