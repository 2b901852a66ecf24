#include "Plausibility.h"

#include "Messages.h"

namespace quarnel::report {

std::array<bool, 4> outsidePracticalRanges(const cli::RangeInputs &inputs) {
    std::array<bool, 4> outside{};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const PracticalRange range = practicalRanges[i];
        for (const long double bound : {inputs[i].low, inputs[i].high})
            outside[i] = outside[i] || bound < range.low || bound > range.high;
    }
    return outside;
}

std::string plausibilityWarning(std::size_t input, std::string_view typed) {
    switch (input) {
    case 0:
        return cli::message("quarnel-calc: warning: the distance %1 m is above 300 m, more than "
                            "is met in practice; the page marks it",
                            {typed});
    case 1:
        return cli::message("quarnel-calc: warning: the friction coefficient %1 lies outside 0.1 "
                            "to 1.2, the range met in practice; the page marks it",
                            {typed});
    default:
        return cli::message("quarnel-calc: warning: the weight of vehicle %1, %2 kg, lies outside "
                            "50 to 60,000 kg, the range met in practice; the page marks it",
                            {input == 2 ? "1" : "2", typed});
    }
}

} // namespace quarnel::report
