#pragma once

#include "analysis/range/RangeInputs.h"
#include "analysis/range/SpeedRange.h"
#include "calc/DecimalSeparator.h"
#include "calc/Notice.h"
#include "calc/SpeedComputation.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnel::analysis {

// The speed w = √(2·μ·g·d), g = 9.81 m/s², at which both vehicles slid off
// together after the impact. Momentum over the impact, m1·v = (m1 + m2)·w,
// puts the impact speed v of vehicle 1 at or above w; the energy model's
// v = √(m2 ⁄ m1)·w lies below it exactly when m2 < m1, and a result there is
// one the impact cannot have had.
struct PostImpactCheck {
    SpeedResult slide; // w, rounded and written as every speed is
    bool speedBelow = false;
};

// For the values the computation stores (doubles of the typed texts). Nothing
// when w itself cannot be computed (beyond the extended range).
std::optional<PostImpactCheck> postImpactCheck(const BrakingInputs &inputs,
                                               DecimalSeparator separator);

// The same for the texts of a computation that has succeeded.
std::optional<PostImpactCheck> postImpactCheck(const BrakingTexts &texts,
                                               DecimalSeparator separator);

// An interval computation is checked corner by corner, each corner's speed
// against w at that same corner (its d and μ): the lowest corner's speed lies
// below exactly when some point of the intervals has m2 < m1, the highest
// corner's when every point has. Gives {lowest, highest}.
struct CornerChecks {
    std::optional<PostImpactCheck> lowest;
    std::optional<PostImpactCheck> highest;
};
CornerChecks postImpactCornerChecks(const RangeInputs &inputs, DecimalSeparator separator);

// The warning of standard error for a speed below w, in the user's language:
// the speed and w in km/h as printed.
Notice postImpactWarning(const SpeedResult &speed, const PostImpactCheck &check);

// The same for a corner of an interval computation.
Notice postImpactCornerWarning(bool lowestCorner, const SpeedResult &speed,
                               const PostImpactCheck &check);

// The one warning an interval computation gets: that of the highest corner
// when the model fits no point of the intervals, else that of the lowest when
// it fails part of them; nothing when every point fits.
std::optional<Notice> postImpactRangeWarning(const RangeInputs &inputs, const SpeedRange &range,
                                             DecimalSeparator separator);

} // namespace quarnel::analysis
