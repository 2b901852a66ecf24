#pragma once

#include "case/Case.h"
#include "informe/InputEntry.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

namespace quarnel::informe {

// Everything the workbench's form holds, as typed: the case texts, the four
// inputs and the options of the Monte Carlo. Numbers carry the user's mark.
struct FormState {
    std::array<InputEntry, 4> inputs; // distance, friction, weight 1, weight 2
    std::array<QString, 7> texts;     // in the order of casefile::caseTextKeys
    bool monteCarlo = false;          // asked for; an input's distribution asks for it too
    QString limit;                    // km/h
    QString coverage;                 // percent
    QString commonWeightError;        // percent, one scale's error shared by both weights
    QString seed;
    QString trials;
    DecimalSeparator mark; // the user's decimal mark: "," or "."
    // The regional symbol a case was opened with (--separator), kept as it was.
    std::optional<std::string> separator;

    bool operator==(const FormState &) const = default;
};

// The decimal mark the form uses for the user's locale: "," where the locale
// writes a decimal comma, else ".".
DecimalSeparator formMarkOf(QChar localeDecimalPoint);

// Whether any input is known by a distribution (normal, triangular, the mean
// of measurements or test skids): those need the Monte Carlo.
bool hasDistribution(const FormState &form);
bool hasInterval(const FormState &form);
// The Monte Carlo runs when asked for, for a distribution, or for the
// weights' common error.
bool runsMonteCarlo(const FormState &form);

// The case file's case of a form, and the form of a case for a user whose
// mark is `mark` (its numbers rewritten from the case's mark to it).
casefile::Case caseOfForm(const FormState &form);
FormState formOfCase(const casefile::Case &theCase, DecimalSeparator mark);

} // namespace quarnel::informe
