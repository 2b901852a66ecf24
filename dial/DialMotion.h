#pragma once

// The needle's easing glide: each step covers a fifth (the factor) of the
// remaining distance, at least 0.001, and snaps to the target once strictly
// within 0.001 of it.
struct DialMotion {
    double shown = 0;
    double target = 0;
    double factor = 5;

    bool atRest() const { return shown == target; }
    // One step; gives false when the needle did not move (it snapped or rests).
    bool step();
};
