/*
 * Turns the form into a case, picks one text for each of the four inputs and computes the speed
 * once from them. Errors end up in failure, with result left empty.
 */
#include "informe/ExactResult.h"

#include "analysis/uncertainty/DistributionText.h"
#include "calc/CalcErrors.h"
#include "informe/CaseCommand.h"
#include "informe/FieldKeys.h"
#include "messages/Messages.h"

namespace quarnel::informe {

ExactOutcome exactResult(const FormState &form) {
    ExactOutcome outcome;
    const casefile::Case theCase = caseOfForm(form);
    const CaseCommand command(theCase);
    const Separators separators = command.separators();
    for (std::size_t i = 0; i < 4; ++i) {
        if (form.inputs[i].kind == InputKind::exact) {
            outcome.values[i] = theCase.inputs[i];
            continue;
        }
        outcome.atMeans = true;
        // An input that is not exact is read as a distribution and stands in by its mean's text,
        // so one such input among four leaves the other three as typed. A refusal ends the loop,
        // and the values after it stay empty.
        auto read = analysis::readDistribution("", theCase.inputs[i], separators.texts);
        if (const auto *usage = std::get_if<Refusal>(&read)) {
            outcome.failure = QString::fromStdString(messages::message(*usage));
            return outcome;
        }
        outcome.values[i] = std::get<analysis::Distribution>(read).meanText;
    }
    const auto &v = outcome.values;
    try {
        outcome.result = computeSpeed({v[0], v[1], v[2], v[3]}, separators);
    } catch (const CalcError &error) {
        // result is not assigned when computeSpeed throws, so failure alone tells the outcome.
        outcome.failure =
            QString::fromUtf8(error.className().data(), qsizetype(error.className().size())) +
            QStringLiteral(": ") + QString::fromUtf8(error.what());
    }
    return outcome;
}

} // namespace quarnel::informe
