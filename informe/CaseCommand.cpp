#include "informe/CaseCommand.h"

#include "cli/CaseOpening.h"

namespace quarnel::informe {
namespace {

// The case texts change nothing that is computed, and quarnel-calc takes them
// only with a page to put them on.
casefile::Case withoutTexts(casefile::Case theCase) {
    theCase.texts = {};
    return theCase;
}

} // namespace

CaseCommand::CaseCommand(const casefile::Case &theCase)
    : arguments_(cli::argumentsOfCase(withoutTexts(theCase)))
    , views_(arguments_.begin(), arguments_.end())
    , parsed_(cli::parseCommandLine(views_)) {}

Separators CaseCommand::separators() const {
    const cli::CommandLine *parsedCommand = command();
    return parsedCommand ? cli::separatorsOf(*parsedCommand) : Separators();
}

} // namespace quarnel::informe
