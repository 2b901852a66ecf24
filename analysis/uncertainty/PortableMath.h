#pragma once

namespace quarnel::analysis {

// The natural logarithm and the exponential in double precision, each by one
// fixed sequence of IEEE operations (frexp and ldexp, which are exact, and
// correctly rounded +, -, *, /). The C libraries of Linux and Windows may round
// std::log and std::exp differently in the last place; the trials of the Monte
// Carlo must not depend on that. Accurate to a few units in the last place.

// For finite x > 0.
double portableLog(double x);

// ln x within 1e-12 (plus the rounding of e ln 2), for sums of logarithms that
// need no more (the shares in whole percents): a table of 128 cells and no
// division, several times faster.
double roughLog(double x);

// For finite x; gives 0 or infinity beyond the double range.
double portableExp(double x);

// exp(x) - 1, accurate also for x near 0.
double portableExpMinusOne(double x);

} // namespace quarnel::analysis
