#pragma once

#include "analysis/uncertainty/Distribution.h"
#include "calc/DecimalSeparator.h"
#include "calc/Notice.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::analysis {

// The friction of a road measured by test skids: skids:V1,V2,… lists the
// friction coefficient of each skid, or the speed at the start of a skid and
// the distance it stopped in as SPEED/DISTANCE (km/h and metres), from which
// the coefficient is mu = v² ⁄ (2 g s) with g = 9.81 m/s² and v in m/s
// (km/h ⁄ 3.6). With the decimal comma the values are separated by ";", as
// CSV is where "," is the decimal mark.
inline constexpr std::string_view skidsPrefix = "skids:";
inline constexpr std::size_t mostSkids = 1000;

// The character between the values of a skids text.
char skidsListSeparator(DecimalSeparator separator);

// What the skids give the Monte Carlo: their mean, sample standard deviation
// (N - 1 in the denominator) and count, the inputs of student:MEAN:S:N.
struct SkidsSummary {
    std::vector<double> frictions;  // one per skid, in the order typed
    std::vector<std::string> items; // each skid as typed: "0,62" or "50/14"
    double mean = 0;
    double s = 0;
    std::size_t count = 0;
};

// The friction coefficient of a skid from SPEED km/h to rest in DISTANCE m.
double frictionOfStop(double speedKmh, double distanceMetres);

// Reads a skids text (with its prefix). The usage error names the input and
// the value it refuses: not a number, not positive, fewer than 2 or more than
// mostSkids values, or values that are all the same (s would be zero).
std::variant<SkidsSummary, Refusal> readSkids(std::string_view name, std::string_view text,
                                              DecimalSeparator separator);

// The same as the distribution of --uncertainty: Student's t of the mean.
std::variant<Distribution, Refusal>
readSkidsDistribution(std::string_view name, std::string_view text, DecimalSeparator separator);

} // namespace quarnel::analysis
