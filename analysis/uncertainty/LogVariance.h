#pragma once

#include "analysis/uncertainty/Distribution.h"

#include <optional>

namespace quarnel::analysis {

// Var(ln x) of a rectangular or triangular input conditioned on positive
// values, as the trials draw it, from the closed forms of the integrals of
// ln x and ln² x against its piecewise-linear density; none for the other
// forms (their variance of ln x is taken over the draws). Being a function of
// the distribution alone, it gives inputs of the same shape relative to their
// means (9.5..10.5 and 950..1050) the same value, which the draws would not.
std::optional<double> closedFormLogVariance(const Distribution &distribution);

// Var(ln x) of a normal or Student input conditioned on positive values, by
// numerical integration of ln x and ln² x against its density (Boost.Math's
// tanh-sinh and exp-sinh quadrature); none for the other forms.
std::optional<double> quadratureLogVariance(const Distribution &distribution);

// Var(ln x) of any input from its distribution alone (0 for a fixed value),
// so that no trial needs a logarithm for the shares; none only for a form
// that has neither a closed form nor an integral here.
std::optional<double> logVarianceOf(const Distribution &distribution);

} // namespace quarnel::analysis
