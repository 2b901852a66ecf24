#pragma once

#include "calc/DecimalSeparator.h"
#include "case/CaseFields.h"

#include <QString>

#include <array>

namespace quarnel::page {

// The Spanish texts of the report page that are more than a heading.

struct InputRow {
    const char *name;
    const char *shortName;
    const char *symbol;
    const char *unit;
    const char *practicalRange; // the warning beside a value outside it
};

extern const std::array<InputRow, 4> inputRows; // distance, friction, weight 1, weight 2

struct CaseLabel {
    casefile::CaseField field;
    const char *label;
};

// The fields of the case's identification block, in order (the notes have a
// block of their own, the conclusions).
extern const std::array<CaseLabel, 6> caseLabels;

// What the computation's model is, assumes and leaves out.
QString modelText();
// What is rounded, and how.
QString roundingNote();
// What the interval of speeds is, for pages with intervals.
QString intervalNote();

// The text with every decimal point between two digits written with the
// page's decimal mark.
QString pageNumbers(QString content, DecimalSeparator separator);

} // namespace quarnel::page
