#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"

#include <ostream>

namespace quarnel::cli {

// Writes the tab-separated lines beside the trials' own figures:
//   at-least   <P>%  <m/s> m/s  <km/h> km/h   (exceeded with probability P)
//   at-most    <P>%  <m/s> m/s  <km/h> km/h
//   truncated  <input>  <mass>        (one per input cut at zero; two digits)
void writeOneSidedAndCuts(std::ostream &out, const analysis::SpeedUncertainty &result,
                          DecimalSeparator separator);

// The significant digits of the budget's figures and of the coverage factor,
// in the text lines and in CSV and JSON alike.
inline constexpr int budgetDigits = 4;

// Writes the GUM's budget and its check (budgetDigits significant digits unless said):
//   budget  <input>  <kind>  <u(x)> [unit]  <c> km/h[/unit]  <u_i(v)> km/h  <percent of u_c²>%
//           dof  <N - 1 | inf>
//   gum  stdev  <m/s> m/s  <km/h> km/h             (u_c, hundredths)
//   gum  coverage-factor  <k>  dof  <effective degrees of freedom | inf>
//   gum  interval  <P>%  <low> m/s  <high> m/s  <low> km/h  <high> km/h
//   gum-check  <valid | not valid>  <|low difference|> km/h  <|high difference|> km/h
//              <tolerance> km/h
void writeGumBudget(std::ostream &out, const analysis::SpeedUncertainty &result, DecimalSeparator separator);

} // namespace quarnel::cli
