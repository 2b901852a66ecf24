#pragma once

#include "Distribution.h"

#include <optional>

namespace quarnel::cli {

// Var(ln x) of a rectangular or triangular input conditioned on positive
// values, as the trials draw it, from the closed forms of the integrals of
// ln x and ln² x against its piecewise-linear density; none for the other
// forms (their variance of ln x is taken over the draws). Being a function of
// the distribution alone, it gives inputs of the same shape relative to their
// means (9.5..10.5 and 950..1050) the same value, which the draws would not.
std::optional<double> closedFormLogVariance(const Distribution &distribution);

} // namespace quarnel::cli
