/*
 * Turns a case into the settings its computations read, or into a refusal that says what is wrong.
 * The checks run in order and the first failure returns at once. The texts are not copied but
 * viewed, so the case has to outlive the settings and keep its texts unchanged.
 */
#include "facts/CaseSettings.h"

namespace quarnel::facts {
namespace {

// An absent text stays absent, while an empty one becomes a present, empty view. The argument must
// be a lasting object, as the view points into it.
std::optional<std::string_view> view(const std::optional<std::string> &text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

} // namespace

Separators CaseSettings::separators() const {
    // Tested first, so the comma wins if both fields are set by hand; caseSettings refuses that
    // pair.
    if (decimalComma)
        return {DecimalSeparator(U','), DecimalSeparator{}};
    return separator.value_or(DecimalSeparator{});
}

std::variant<CaseSettings, Refusal> caseSettings(const casefile::Case &theCase) {
    CaseSettings settings;
    std::copy(theCase.inputs.begin(), theCase.inputs.end(), settings.inputs.begin());
    settings.decimalComma = theCase.decimalMark == ",";
    if (theCase.separator) {
        const auto separator = DecimalSeparator::fromCharacter(*theCase.separator);
        if (!separator)
            return refusal("--separator takes one character, not '%1'", {*theCase.separator});
        settings.separator = *separator;
    }
    settings.range = theCase.range;
    if (theCase.uncertainty) {
        analysis::UncertaintyOptionTexts &u = settings.uncertainty;
        u.requested = true;
        const std::pair<std::string_view, const std::optional<std::string> *> values[] = {
            {"--trials", &theCase.trials},
            {"--seed", &theCase.seed},
            {"--coverage", &theCase.coverage},
            {"--limit", &theCase.limit},
            {"--common-weight-error", &theCase.commonWeightError},
        };
        // An absent value passes, a present but empty one is refused, and the table's order
        // decides which is named. Without an uncertainty request these values are neither checked
        // nor taken over.
        for (const auto &[name, value] : values)
            if (*value && (*value)->empty())
                return refusal("%1 needs a value", {name});
        u.trials = view(theCase.trials);
        u.seed = view(theCase.seed);
        u.coverage = view(theCase.coverage);
        u.limit = view(theCase.limit);
        u.commonWeightError = view(theCase.commonWeightError);
    }
    // The option names, the case's texts and the views share the index k, so their orders must
    // agree.
    for (std::size_t k = 0; k < casefile::caseFieldOptions.size(); ++k) {
        if (theCase.texts[k] && theCase.texts[k]->empty())
            return refusal("%1 needs a text", {casefile::caseFieldOptions[k]});
        settings.caseTexts[k] = view(theCase.texts[k]);
    }
    if (settings.uncertainty.requested && settings.range)
        return refusal("--uncertainty takes its inputs as arguments, without --range or "
                       "--batch");
    if (settings.separator && settings.decimalComma)
        return refusal("--decimal-comma and --separator exclude each other");
    return settings;
}

} // namespace quarnel::facts
