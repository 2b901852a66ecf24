#include "UncertaintyRun.h"

#include "Messages.h"
#include "SpeedUncertainty.h"
#include "UncertaintyOutput.h"

#include <iostream>
#include <string>

namespace quarnel::cli {

int runUncertainty(const CommandLine &command, Separators separators) {
    const auto outcome = computeSpeedUncertainty(command.inputs, command.uncertainty, separators);
    if (const auto *usage = std::get_if<UsageError>(&outcome)) {
        return reportUsageError(*usage);
    }
    if (const auto *failure = std::get_if<UncertaintyFailure>(&outcome)) {
        std::cerr << failure->text << '\n';
        return 1;
    }
    const auto &result = std::get<SpeedUncertainty>(outcome);
    writeSpeedUncertainty(std::cout, result, separators.texts);
    if (result.stopping == Stopping::adaptiveAtCap && result.reached <= result.tolerance) {
        std::cerr << message("quarnel-calc: the adaptive procedure did not settle the verdict "
                             "within %1 trials: P(v > L) lies too near the coverage probability "
                             "or its complement; the lines above are for those trials",
                             {std::to_string(adaptiveTrialCap)})
                  << '\n';
        return 1;
    }
    if (result.stopping == Stopping::adaptiveAtCap) {
        std::cerr << message("quarnel-calc: the adaptive procedure did not reach two "
                             "significant digits of the standard uncertainty within %1 trials; "
                             "the lines above are for those trials (--trials M fixes the number "
                             "of trials)",
                             {std::to_string(adaptiveTrialCap)})
                  << '\n';
        return 1;
    }
    return 0;
}

} // namespace quarnel::cli
