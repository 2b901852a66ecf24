#include "cli/SeparatorHint.h"

#include "messages/Messages.h"

namespace quarnel::cli {

std::optional<std::string> separatorHint(const CommandLine &command) {
    if (!command.separator || *command.separator == DecimalSeparator{})
        return std::nullopt;
    return messages::message(
        "quarnel-calc: with --separator '%1' the constant '9.81' of the computation is "
        "read as the window reads it where the regional decimal symbol is '%1', and "
        "is not a number there. Leave out --separator to compute with \".\", or give "
        "--decimal-comma for numbers written with \",\".",
        {command.separator->utf8()});
}

} // namespace quarnel::cli
