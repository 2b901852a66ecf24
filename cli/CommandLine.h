#pragma once

#include "DecimalSeparator.h"
#include "UncertaintyOptions.h"
#include "UsageError.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quarnel::cli {

enum class Mode { help, single, batch, report, validate };

// What the arguments of quarnel-calc ask for.
struct CommandLine {
    Mode mode = Mode::single;
    bool range = false; // inputs may be intervals LOW..HIGH; lowest and highest speed
    std::optional<DecimalSeparator> separator; // none: the regional settings decide
    std::array<std::string_view, 4> inputs;    // distance, friction, weight 1, weight 2
    std::string_view reportPath; // the PDF file of Mode::report, and of Mode::validate if any
    std::optional<std::string_view> casesPath; // --validate --cases FILE: a table of one's own
    UncertaintyOptionTexts uncertainty;        // --uncertainty and its options
};

// Reads the arguments (without the program name). "--" ends the options; before
// it, every argument that starts with "-" and is longer than that is an option.
std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> args);

// The help text, ending in a newline.
std::string_view usageText();

// The exit status of a command line or input the program cannot act on.
inline constexpr int usageExitStatus = 2;

// Writes the error and the help text to standard error; gives usageExitStatus.
int reportUsageError(const UsageError &usage);

} // namespace quarnel::cli
