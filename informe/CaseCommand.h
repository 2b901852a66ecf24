#pragma once

#include "case/Case.h"
#include "cli/CommandLine.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::informe {

// The quarnel-calc command line of a case, exactly as `quarnel-calc --open`
// makes it from the case file, parsed by quarnel-calc's own parser: the
// workbench computes what that command computes, with its separators. The
// case texts are left out: they change nothing computed.
class CaseCommand {
public:
    explicit CaseCommand(const casefile::Case &theCase);
    CaseCommand(const CaseCommand &) = delete;
    CaseCommand &operator=(const CaseCommand &) = delete;

    // The parsed command (its texts are views into this object), or the
    // usage error quarnel-calc would give.
    const std::variant<cli::CommandLine, cli::UsageError> &parsed() const { return parsed_; }
    const cli::CommandLine *command() const { return std::get_if<cli::CommandLine>(&parsed_); }
    Separators separators() const;

private:
    std::vector<std::string> arguments_;
    std::vector<std::string_view> views_;
    std::variant<cli::CommandLine, cli::UsageError> parsed_;
};

} // namespace quarnel::informe
