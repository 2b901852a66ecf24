/*
 * Gathers the facts of a report page once, at construction, and keeps either them or a text saying
 * why there are none. The settings are read first, since the gathering needs them.
 */
#include "informe/PageSource.h"

#include "facts/FactsGathering.h"
#include "host/CommandPlace.h"
#include "messages/Messages.h"

namespace quarnel::informe {

// Ends with facts_ set or with failure_ set, never both; a refusal is stored as text for the
// caller to show, so facts() has to be tested before use.
PageSource::PageSource(const casefile::Case &theCase,
                       const std::optional<casefile::OpenedCase> &opened,
                       const std::string &pageName, const analysis::SpeedUncertainty *computed) {
    const auto settings = facts::caseSettings(theCase);
    if (const auto *refused = std::get_if<Refusal>(&settings)) {
        failure_ = QString::fromStdString(messages::message(*refused));
        return;
    }
    facts::PagePlace place;
    place.program = host::commandProgram();
    place.reportPath = host::commandReportPath(pageName);
    if (opened)
        place.caseFile = facts::CaseFileFacts{opened->file, opened->sha256};
    auto gathered =
        facts::gatherReportFacts(std::get<facts::CaseSettings>(settings), place, computed);
    // The last branch may take the facts without a test because the two failures are ruled out
    // before it.
    if (const auto *refused = std::get_if<Refusal>(&gathered))
        failure_ = QString::fromStdString(messages::message(*refused));
    else if (const auto *computation = std::get_if<facts::ComputationFailure>(&gathered))
        failure_ = QString::fromStdString(analysis::failureText(
            *computation, [](const Notice &notice) { return messages::message(notice); }));
    else
        facts_ = std::move(std::get<facts::GatheredFacts>(gathered).facts);
}

} // namespace quarnel::informe
