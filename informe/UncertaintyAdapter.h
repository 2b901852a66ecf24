#pragma once

#include "analysis/range/SpeedRange.h"
#include "analysis/uncertainty/SpeedUncertainty.h"
#include "analysis/uncertainty/TrialProgress.h"
#include "informe/PageSource.h"
#include "case/Case.h"
#include "informe/PageSource.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quarnel::informe {

// What the slower computations of quarnel-calc find for a case: the lowest
// and highest speed of a case of intervals, or the Monte Carlo of a case with
// distributions, with the texts quarnel-calc prints for them.
struct Findings {
    std::optional<analysis::SpeedRange> range;
    std::optional<analysis::SpeedUncertainty>
        uncertainty;            // with every trial's speed, for the histogram
    DecimalSeparator separator; // the case's decimal mark, for every number shown
    QStringList lines;          // the result in Spanish, one fact a line
    QString failure;            // quarnel-calc's refusal or computation error
    bool cancelled = false;     // stopped through the progress: nothing to show
    // The report page's facts, when they were asked for.
    std::shared_ptr<const PageSource> page;
};

// What the report page is made of: the case (that of the saved file when it
// is saved unchanged), the file it was opened from and the page's file name.
struct PageRequest {
    casefile::Case theCase;
    std::optional<casefile::OpenedCase> opened;
    std::string pageName;
};

// Computes the case as quarnel-calc --open does; nothing for a case of exact
// inputs (its one result is the exact computation's). The Monte Carlo tells
// the progress of its trials, which may stop it.
Findings analyseCase(const casefile::Case &theCase, const analysis::TrialProgress &progress = {});

} // namespace quarnel::informe
