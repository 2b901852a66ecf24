#pragma once

#include "analysis/uncertainty/SpeedUncertainty.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string_view>

namespace uncertaintytest {

// The Monte Carlo of the inputs with the options that `set` gives, run as
// quarnel-calc runs it; a refusal or a failure fails the test that asked.
inline quarnel::analysis::SpeedUncertainty
run(std::array<std::string_view, 4> inputs,
    const std::function<void(quarnel::analysis::UncertaintyOptionTexts &)> &set = {}) {
    using namespace quarnel;
    analysis::UncertaintyOptionTexts options;
    options.requested = true;
    if (set) {
        set(options);
    }
    auto outcome = analysis::computeSpeedUncertainty(inputs, options, DecimalSeparator{});
    if (const auto *usage = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << englishText(*usage);
    }
    if (const auto *failure = std::get_if<analysis::UncertaintyFailure>(&outcome)) {
        ADD_FAILURE() << analysis::failureText(
            *failure, [](const Notice &notice) { return englishText(notice); });
    }
    return std::get<analysis::SpeedUncertainty>(std::move(outcome));
}

} // namespace uncertaintytest
