#pragma once

#include "analysis/uncertainty/UncertaintyOptions.h"
#include "calc/DecimalSeparator.h"
#include "calc/Notice.h"
#include "calc/SpeedComputation.h"
#include "case/Case.h"
#include "case/CaseFields.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace quarnel::facts {

// A case's inputs and options as its computations read them, whether they
// come from quarnel-calc's command line or from a case the workbench holds.
// The texts are views into whatever they were read from.
struct CaseSettings {
    std::array<std::string_view, 4> inputs;       // distance, friction, weight 1, weight 2
    std::optional<DecimalSeparator> separator;    // --separator
    bool decimalComma = false;                    // --decimal-comma
    bool range = false;                           // --range
    analysis::UncertaintyOptionTexts uncertainty; // --uncertainty and its options
    casefile::CaseFields caseTexts;               // --case, --author …

    // "." for the texts and the constant by default; the given one for both
    // with --separator; "," for the texts and "." for the constant with
    // --decimal-comma (as quarnel-calc computes).
    Separators separators() const;
};

// The settings of a case, checked by the rules quarnel-calc applies to the
// command line that `quarnel-calc --open` makes of it: a separator of one
// character and not beside a decimal comma, a Monte Carlo without --range,
// no empty option value or case text. The views point into the case.
std::variant<CaseSettings, Refusal> caseSettings(const casefile::Case &theCase);

} // namespace quarnel::facts
