/*
 * Checks a copy of the case without its texts once, at construction, and answers from the settings
 * or the refusal that gave.
 */
#include "informe/CaseCommand.h"

#include "messages/Messages.h"

namespace quarnel::informe {
namespace {

// The case texts change nothing that is computed.
casefile::Case withoutTexts(casefile::Case theCase) {
    theCase.texts = {};
    return theCase;
}

} // namespace

// case_ is declared before settings_, so it is ready when the settings are made from it and view
// its texts.
CaseCommand::CaseCommand(const casefile::Case &theCase)
    : case_(withoutTexts(theCase))
    , settings_(facts::caseSettings(case_)) {}

QString CaseCommand::failure() const {
    const auto *refused = std::get_if<Refusal>(&settings_);
    return refused ? QString::fromStdString(messages::message(*refused)) : QString();
}

Separators CaseCommand::separators() const {
    const facts::CaseSettings *read = settings();
    return read ? read->separators() : Separators();
}

} // namespace quarnel::informe
