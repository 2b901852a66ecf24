#pragma once

#include "dial/DialSettings.h"

// The side of the window's dial, in pixels: the unit its look is drawn for.
inline constexpr int windowDialSide = 249;

// The look the main window gives its speed dial: a 0 to 250 km/h scale in the
// window's pale blues, with navy ticks, labels and readout. The printed page
// and the workbench draw the dial with it, without building the window; the
// window's form sets the same values from its form description, and a test
// holds the two to each other field by field.
DialLook windowDialLook();
