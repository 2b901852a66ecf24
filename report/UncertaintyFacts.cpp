#include "report/UncertaintyFacts.h"

#include "page/ShellQuote.h"

namespace quarnel::report {

std::string uncertaintyOptionsText(const cli::CommandLine &command, std::uint64_t seed) {
    const analysis::UncertaintyOptionTexts &options = command.uncertainty;
    std::string text = " --uncertainty";
    const auto add = [&](std::string_view name, const std::optional<std::string_view> &value) {
        if (value)
            text.append(" ").append(name).append(" ").append(page::shellQuoted(*value));
    };
    add("--trials", options.trials);
    text.append(" --seed ").append(std::to_string(seed));
    add("--coverage", options.coverage);
    add("--limit", options.limit);
    add("--common-weight-error", options.commonWeightError);
    return text;
}

} // namespace quarnel::report
