#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"

#include <ostream>
#include <string>
#include <string_view>

namespace quarnel::cli {

// The adaptive procedure's tolerance reached: two significant digits,
// rounded up (never shown smaller than it is): "0.05", "0.0031".
std::string toleranceText(double value, DecimalSeparator separator);

std::string_view verdictKey(analysis::LimitVerdict verdict); // "exceeded", ...
std::string_view stoppingKey(analysis::Stopping stopping);   // "fixed", "adaptive", ...

// Writes the tab-separated lines
//   estimate  <m/s> m/s  <km/h> km/h        (the exact computation at the means)
//   mean      <m/s> m/s  <km/h> km/h
//   stdev     <m/s> m/s  <km/h> km/h
//   interval  <P>%  <low> m/s  <high> m/s  <low> km/h  <high> km/h   (symmetric)
//   shortest  <P>%  <low> m/s  <high> m/s  <low> km/h  <high> km/h
//   at-least, at-most, truncated            (writeOneSidedAndCuts)
//   share     <input>  <whole percent>%     (one per uncertain input)
//   budget, gum, gum-check                  (writeGumBudget)
//   limit     <L> km/h  <P(v > L)>  <u(P)>  <verdict>    (with --limit)
//   undecided trials-needed  <N>    (when only the trials leave it inconclusive)
//   trials    <M>  seed <S>  generator xoshiro256**  redraws <n>  procedure
//   <fixed|adaptive|adaptive-cap>
//   tolerance <delta> km/h  reached <twice the largest standard deviation> km/h
//             (adaptive runs)
void writeSpeedUncertainty(std::ostream &out, const analysis::SpeedUncertainty &result,
                           DecimalSeparator separator);

// The lines of writeSpeedUncertainty with the point as decimal mark, as the
// known answers digest them.
std::string uncertaintyLines(const analysis::SpeedUncertainty &uncertainty);

} // namespace quarnel::cli
