#pragma once

#include "calc/SpeedComputation.h"
#include "informe/FormState.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

namespace quarnel::informe {

// The exact computation of the form: with every input exact, the window's
// and quarnel-calc's own result for those texts; else the estimate at the
// inputs' means, the one quarnel-calc --uncertainty reports as its estimate.
struct ExactOutcome {
    std::optional<SpeedResult> result;
    bool atMeans = false;                // an input is not exact
    std::array<std::string, 4> values{}; // the texts computed with
    QString failure;                     // the computation's error, as it reads
};

// Only for a form without problems (checkForm).
ExactOutcome exactResult(const FormState &form);

} // namespace quarnel::informe
