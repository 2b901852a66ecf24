#pragma once

#include "case/Case.h"
#include "cli/CaseOpening.h"
#include "report/ReportFacts.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::informe {

// The facts of the report page of a case, gathered by the report's own code
// from the command line quarnel-calc --open makes of the case, with the page
// file `pageName`. The facts hold views into the arguments they were read
// from, which live as long as this object.
class PageSource {
public:
    PageSource(const casefile::Case &theCase, const std::optional<casefile::OpenedCase> &opened,
               const std::string &pageName);
    PageSource(const PageSource &) = delete;
    PageSource &operator=(const PageSource &) = delete;

    const page::ReportFacts *facts() const { return facts_ ? &*facts_ : nullptr; }
    const QString &failure() const { return failure_; }

private:
    std::unique_ptr<const std::vector<std::string>> arguments_;
    std::vector<std::string_view> views_;
    std::optional<page::ReportFacts> facts_;
    QString failure_;
};

} // namespace quarnel::informe
