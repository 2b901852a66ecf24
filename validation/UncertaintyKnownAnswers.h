#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"
#include "validation/KnownAnswerTable.h"

#include <functional>

#include <string>

namespace quarnel::validation {

// The text an --uncertainty case gives on this machine: for a closed-form
// case, "interval LOW HIGH km/h; P(v > L km/h) P" of a run of
// uncertaintyCaseTrials trials with seed 7 (L read from the expected text);
// for a digest case, "sha256 " and the SHA-256 of the lines of the run
// --trials 20000 --seed 12345. A refusal or failure gives its message.
// The lines quarnel-calc prints for a run (its digest is the known answer):
// the program that states the validation gives them.
using UncertaintyLines = std::function<std::string(const analysis::SpeedUncertainty &)>;

std::string obtainedUncertaintyText(const KnownAnswerCase &knownAnswer,
                                    const UncertaintyLines &linesOf);

// Every figure of the obtained text within its tolerance of the expected
// one; a digest exactly.
bool uncertaintyTextsAgree(const std::string &expected, const std::string &obtained);

} // namespace quarnel::validation
