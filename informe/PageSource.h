#pragma once

#include "case/Case.h"
#include "case/OpenedCase.h"
#include "facts/ReportFacts.h"

#include <QString>

#include <optional>
#include <string>

namespace quarnel::informe {

// The facts of the report page of a case, gathered by the code quarnel-calc
// gathers them with (facts::gatherReportFacts), for the case as
// `quarnel-calc --open` reads it and the page file `pageName`; `computed` is
// the case's Monte Carlo when it has already been run.
class PageSource {
public:
    PageSource(const casefile::Case &theCase, const std::optional<casefile::OpenedCase> &opened,
               const std::string &pageName, const analysis::SpeedUncertainty *computed = nullptr);

    const facts::ReportFacts *facts() const { return facts_ ? &*facts_ : nullptr; }
    const QString &failure() const { return failure_; }

private:
    std::optional<facts::ReportFacts> facts_;
    QString failure_;
};

} // namespace quarnel::informe
