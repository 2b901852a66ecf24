#pragma once

#include "informe/FormState.h"

#include <QString>

#include <optional>

namespace quarnel::informe {

// The warning of a form whose speed lies below w = √(2·μ·g·d), the speed both
// vehicles slid off with after the impact (weight 2 below weight 1: see
// cli/PostImpactCheck.h), in Spanish, with both speeds in km/h: for exact
// inputs, at the inputs' means for distributions, and at the corners for
// intervals (the highest when no point fits, else the lowest). Nothing when the
// form has a problem or the model fits.
std::optional<QString> postImpactNotice(const FormState &form);

} // namespace quarnel::informe
