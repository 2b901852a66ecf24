#pragma once

#include "calc/Notice.h"
#include "case/Case.h"
#include "facts/CaseSettings.h"

#include <QString>

#include <variant>

namespace quarnel::informe {

// A case's inputs and options as quarnel-calc computes them for
// `quarnel-calc --open`, checked by its rules (facts::caseSettings): the
// workbench computes what that command computes, with its separators. The
// case texts are left out: they change nothing computed.
class CaseCommand {
public:
    explicit CaseCommand(const casefile::Case &theCase);
    CaseCommand(const CaseCommand &) = delete;
    CaseCommand &operator=(const CaseCommand &) = delete;

    // The settings (their texts are views into this object), or nothing when
    // quarnel-calc would refuse the case: then failure() says why.
    const facts::CaseSettings *settings() const {
        return std::get_if<facts::CaseSettings>(&settings_);
    }
    QString failure() const;
    Separators separators() const;

private:
    casefile::Case case_;
    std::variant<facts::CaseSettings, Refusal> settings_;
};

} // namespace quarnel::informe
