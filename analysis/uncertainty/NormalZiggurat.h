#pragma once

#include "analysis/uncertainty/Xoshiro256.h"

namespace quarnel::analysis {

// A standard normal draw by the ziggurat method of Marsaglia and Tsang (2000)
// with 256 layers, each draw from one 64-bit output: its low 8 bits pick the
// layer, the next bit the sign, the next 52 the point in the layer (so that
// layer and point do not share bits). About 99 % of draws end there, with one
// multiplication; the rest take the wedge test (PortableMath's exponential) or
// the tail beyond r = 3.6541528853610088 (Marsaglia's exponential method, two
// PortableMath logarithms). The layers' tables are worked out once from the
// same fixed operations, so the draws are the same bits on every platform.
double zigguratNormal(Xoshiro256 &generator);

} // namespace quarnel::analysis
