#include "CaseCommand.h"

#include "CaseOpening.h"

namespace quarnel::informe {

CaseCommand::CaseCommand(const casefile::Case &theCase)
    : arguments_(cli::argumentsOfCase(theCase))
    , views_(arguments_.begin(), arguments_.end())
    , parsed_(cli::parseCommandLine(views_)) {}

Separators CaseCommand::separators() const {
    const cli::CommandLine *parsedCommand = command();
    return parsedCommand ? cli::separatorsOf(*parsedCommand) : Separators();
}

} // namespace quarnel::informe
