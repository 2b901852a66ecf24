/*
 * Converts between the form, which holds text as typed, and the case that is saved and computed.
 * caseOfForm decides from the inputs and options whether the case is a Monte Carlo, a range or a
 * plain calculation. formOfCase goes the other way and rewrites numbers from the case's decimal
 * mark to the user's. The small predicates hold the rules for that decision, which the checks and
 * the window also use.
 */
#include "informe/FormState.h"

#include "informe/FieldKeys.h"

#include <algorithm>

namespace quarnel::informe {
namespace {

// Blank text becomes no value at all, so an option of spaces is the same as one left out.
std::optional<std::string> optionalText(const QString &text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<std::string>(trimmed.toStdString());
}

QString formText(const std::optional<std::string> &text) {
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

// Any symbol other than a comma gives the default mark.
DecimalSeparator formMarkOf(QChar localeDecimalPoint) {
    return localeDecimalPoint == u',' ? DecimalSeparator(U',') : DecimalSeparator();
}

bool hasDistribution(const FormState &form) {
    return std::any_of(form.inputs.begin(), form.inputs.end(), [](const InputEntry &entry) {
        return entry.kind != InputKind::exact && entry.kind != InputKind::interval;
    });
}

bool hasInterval(const FormState &form) {
    return std::any_of(form.inputs.begin(), form.inputs.end(),
                       [](const InputEntry &entry) { return entry.kind == InputKind::interval; });
}

// Each condition is enough by itself: a common weight error starts the Monte Carlo even when the
// four inputs are plain numbers.
bool runsMonteCarlo(const FormState &form) {
    return form.monteCarlo || hasDistribution(form) || !form.commonWeightError.trimmed().isEmpty();
}

casefile::Case caseOfForm(const FormState &form) {
    casefile::Case theCase;
    for (std::size_t i = 0; i < form.inputs.size(); ++i) {
        theCase.inputs[i] = caseTextOf(form.inputs[i], form.mark);
    }
    theCase.decimalMark = std::string(form.mark.utf8());
    theCase.separator = form.separator;
    theCase.uncertainty = runsMonteCarlo(form);
    // Range and uncertainty exclude each other. An interval beside a normal input makes a Monte
    // Carlo, not a range.
    theCase.range = !theCase.uncertainty && hasInterval(form);
    // Options typed while no Monte Carlo runs stay in the form but do not enter the case.
    if (theCase.uncertainty) {
        theCase.trials = optionalText(form.trials);
        theCase.seed = optionalText(form.seed);
        theCase.coverage = optionalText(form.coverage);
        theCase.limit = optionalText(form.limit);
        theCase.commonWeightError = optionalText(form.commonWeightError);
    }
    for (std::size_t k = 0; k < form.texts.size(); ++k) {
        // Case texts are kept as typed: blanks of their own are the author's.
        if (!form.texts[k].isEmpty()) {
            theCase.texts[k] = form.texts[k].toStdString();
        }
    }
    return theCase;
}

FormState formOfCase(const casefile::Case &theCase, DecimalSeparator mark) {
    FormState form;
    form.mark = mark;
    const DecimalSeparator from =
        theCase.decimalMark == "," ? DecimalSeparator(U',') : DecimalSeparator();
    for (std::size_t i = 0; i < form.inputs.size(); ++i) {
        form.inputs[i] = entryOfCaseText(theCase.inputs[i], from, mark);
        // Only the friction has a table of skids: elsewhere the text stays whole.
        if (form.inputs[i].kind == InputKind::skids && int(i) != frictionInput) {
            // The entry is reset to its default before the original text goes into the first
            // field, so no table rows are left behind. checkInput recognises that text by its
            // prefix and explains it.
            form.inputs[i] = InputEntry{};
            form.inputs[i].fields[0] = QString::fromStdString(theCase.inputs[i]);
        }
    }
    form.separator = theCase.separator;
    form.monteCarlo = theCase.uncertainty;
    const auto number = [&](const std::optional<std::string> &text) {
        return withMark(formText(text), from, mark);
    };
    // Trials and seed are taken over unchanged; the three percentages and speeds below can carry a
    // decimal mark and are rewritten.
    form.trials = formText(theCase.trials);
    form.seed = formText(theCase.seed);
    form.coverage = number(theCase.coverage);
    form.limit = number(theCase.limit);
    form.commonWeightError = number(theCase.commonWeightError);
    for (std::size_t k = 0; k < form.texts.size(); ++k) {
        form.texts[k] = formText(theCase.texts[k]);
    }
    return form;
}

} // namespace quarnel::informe
