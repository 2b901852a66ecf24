#include "cli/ReportPage.h"

#include "cli/ReportLauncher.h"
#include "cli/SeparatorHint.h"
#include "facts/FactsGathering.h"
#include "facts/PageDocument.h"
#include "host/CommandPlace.h"
#include "host/ExitStatus.h"
#include "messages/Messages.h"

#include <iostream>

namespace quarnel::cli {

facts::CaseSettings caseSettingsOf(const CommandLine &command) {
    facts::CaseSettings settings;
    settings.inputs = command.inputs;
    settings.separator = command.separator;
    settings.decimalComma = command.decimalComma;
    settings.range = command.range;
    settings.uncertainty = command.uncertainty;
    settings.caseTexts = command.caseFields;
    return settings;
}

int writeReportPage(const CommandLine &command, const std::optional<casefile::OpenedCase> &opened) {
    facts::PagePlace place;
    place.program = host::commandProgram();
    place.reportPath = host::commandReportPath(command.reportPath);
    if (opened)
        place.caseFile = facts::CaseFileFacts{opened->file, opened->sha256};
    auto gathered = facts::gatherReportFacts(caseSettingsOf(command), place);
    if (const auto *usage = std::get_if<Refusal>(&gathered))
        return reportUsageError(*usage);
    if (const auto *failure = std::get_if<facts::ComputationFailure>(&gathered)) {
        std::cerr << analysis::failureText(
                         *failure, [](const Notice &notice) { return messages::message(notice); })
                  << '\n';
        if (const auto hint = separatorHint(command))
            std::cerr << *hint << '\n';
        return host::exitComputationError;
    }
    auto &made = std::get<facts::GatheredFacts>(gathered);
    // Values outside those met in practice, a result the impact cannot have
    // had: marked on the page, which is written all the same.
    for (const Notice &warning : made.warnings)
        std::cerr << messages::message(warning) << '\n';
    std::cerr.flush();
    facts::PageDocument document;
    document.file = std::string(command.reportPath);
    document.report = std::move(made.facts);
    return runReportProgram(facts::pageDocumentText(document));
}

int writeValidationPage(const CommandLine &command,
                        const validation::ValidationStatement &statement) {
    facts::PageDocument document;
    document.kind = facts::PageDocument::Kind::validation;
    document.file = std::string(command.reportPath);
    document.validationStatement = validation::validationStatementText(statement);
    return runReportProgram(facts::pageDocumentText(document));
}

} // namespace quarnel::cli
