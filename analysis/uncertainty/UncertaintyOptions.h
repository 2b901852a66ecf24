#pragma once

#include <optional>
#include <string_view>

namespace quarnel::analysis {

// The option --uncertainty and its options' texts as given on the command
// line; their values are read and checked with the inputs (readUncertaintySetup).
struct UncertaintyOptionTexts {
    bool requested = false;                            // --uncertainty
    std::optional<std::string_view> trials;            // --trials M
    std::optional<std::string_view> seed;              // --seed S
    std::optional<std::string_view> coverage;          // --coverage P (percent)
    std::optional<std::string_view> limit;             // --limit L (km/h)
    std::optional<std::string_view> commonWeightError; // --common-weight-error R (percent)
    std::optional<std::string_view> threads;           // --threads N
};

} // namespace quarnel::analysis
