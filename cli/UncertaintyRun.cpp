/*
 * Runs one Monte Carlo computation from a parsed command line, prints it in the chosen format and
 * turns the outcome into an exit status. The computation yields a refusal, a failure or a result,
 * and the first two end the run before any result is written. A result is printed first, and the
 * notes on it follow on standard error, so a program reading standard output gets the figures
 * alone. A run stopped at the cap still delivers its figures, although its status reports an
 * error.
 */
#include "cli/UncertaintyRun.h"

#include "analysis/uncertainty/SpeedUncertainty.h"
#include "cli/UncertaintyFormats.h"
#include "cli/UncertaintyOutput.h"
#include "host/ExitStatus.h"
#include "messages/Messages.h"

#include <iostream>
#include <string>

namespace quarnel::cli {

int runUncertainty(const CommandLine &command, Separators separators) {
    // The outcome stays in this local for the whole function because the pointers and the
    // reference taken below point into it.
    const auto outcome =
        analysis::computeSpeedUncertainty(command.inputs, command.uncertainty, separators);
    if (const auto *usage = std::get_if<Refusal>(&outcome)) {
        return reportUsageError(*usage);
    }
    if (const auto *failure = std::get_if<analysis::UncertaintyFailure>(&outcome)) {
        // The callback puts each notice into the user's language while the failure text is being
        // built.
        std::cerr << analysis::failureText(*failure, [](const Notice &notice) {
            return messages::message(notice);
        }) << '\n';
        return host::exitComputationError;
    }
    // The two tests above must come first: std::get throws when the variant holds another
    // alternative.
    const auto &result = std::get<analysis::SpeedUncertainty>(outcome);
    // Text and CSV follow the user's decimal mark, and CSV also needs a delimiter that suits the
    // command. JSON is given no mark, since its numbers are written with a point whatever the user
    // chose. There is no default, so a new format must be added here or nothing is printed for it.
    switch (command.format) {
    case OutputFormat::text:
        writeSpeedUncertainty(std::cout, result, separators.texts);
        break;
    case OutputFormat::csv:
        writeSpeedUncertaintyCsv(std::cout, command.inputs, result, separators.texts,
                                 csvDelimiterOf(command));
        break;
    case OutputFormat::json:
        writeSpeedUncertaintyJson(std::cout, command.inputs, result);
        break;
    }
    // One note appears for each input listed, and none when the list is empty. The notes are
    // warnings and leave the exit status alone.
    for (const std::string_view input : result.heavyTailed) {
        std::cerr
            << messages::message(
                   "quarnel-calc: %1: the mean of 3 measurements follows Student's t "
                   "with 2 degrees of freedom, whose variance is infinite: its tails "
                   "are heavy. The speed still has a standard deviation (it varies as the "
                   "square root of the input or of its inverse), but the trials' estimate of it "
                   "settles slowly and the stdev line may change with the seed; the "
                   "intervals and bounds are not affected. A fourth measurement gives "
                   "the input a finite variance.",
                   {input})
            << '\n';
    }
    // The speed varies as 1 / sqrt(m1), so a trial with a weight 100 times smaller gives a speed
    // 10 times higher. A few such trials can dominate the standard deviation, while the intervals
    // depend on the order of the trials and hardly move.
    if (result.divisorReachesZero) {
        std::cerr << messages::message(
                         "quarnel-calc: weight1: its distribution reaches zero, where the "
                         "speed, which grows as 1 / sqrt(m1), has no bound: the speed has "
                         "no finite variance, and the stdev line (and the adaptive "
                         "procedure's stop) depend on the few trials drawn near zero and "
                         "change with the seed; the intervals and bounds are not affected.")
                  << '\n';
    }
    // At the cap, a tolerance that was met means that only the verdict kept the run going: reached
    // 0.004 with tolerance 0.005 ends here, and so does an exact tie. This test must precede the
    // next one, which accepts every run stopped at the cap and would blame the tolerance instead.
    if (result.stopping == analysis::Stopping::adaptiveAtCap &&
        result.reached <= result.tolerance) {
        std::cerr << messages::message(
                         "quarnel-calc: the adaptive procedure did not settle the verdict "
                         "within %1 trials: P(v > L) lies too near the coverage probability "
                         "or its complement; the lines above are for those trials",
                         {std::to_string(analysis::adaptiveTrialCap)})
                  << '\n';
        return host::exitComputationError;
    }
    // What remains here is a run whose figures themselves had not settled, for instance reached
    // 0.006 with tolerance 0.005. The unrounded values are compared, not the printed ones.
    if (result.stopping == analysis::Stopping::adaptiveAtCap) {
        std::cerr << messages::message(
                         "quarnel-calc: the adaptive procedure did not reach two "
                         "significant digits of the standard uncertainty within %1 trials; "
                         "the lines above are for those trials (--trials M fixes the number "
                         "of trials)",
                         {std::to_string(analysis::adaptiveTrialCap)})
                  << '\n';
        return host::exitComputationError;
    }
    // Runs with a fixed number of trials and adaptive runs that settled end here, even when notes
    // on heavy tails or on a weight near zero were printed.
    return host::exitDone;
}

} // namespace quarnel::cli
