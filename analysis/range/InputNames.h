#pragma once

#include <array>
#include <string_view>

namespace quarnel::analysis {

// The names of the four inputs, in their order on the command line and in CSV.
inline constexpr std::array<std::string_view, 4> inputNames = {"distance", "friction", "weight1",
                                                               "weight2"};

} // namespace quarnel::analysis
