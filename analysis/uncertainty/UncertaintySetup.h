#pragma once

#include "analysis/uncertainty/CoverageProbability.h"
#include "analysis/uncertainty/Distribution.h"
#include "analysis/uncertainty/UncertaintyOptions.h"
#include "calc/DecimalSeparator.h"
#include "calc/Notice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quarnel::analysis {

inline constexpr std::uint64_t defaultSeed = 7;
inline constexpr double defaultCoverage = 0.95;
// The most trials a run makes: 10^8 speeds take 800 MB.
inline constexpr std::uint64_t mostTrials = 100'000'000;
// The adaptive procedure stops here when its tolerance is not reached.
inline constexpr std::uint64_t adaptiveTrialCap = 10'000'000;

// Everything a run of --uncertainty needs, read and checked.
struct UncertaintySetup {
    std::array<Distribution, 4> inputs;  // distance, friction, weight 1, weight 2
    std::optional<std::uint64_t> trials; // none: the adaptive procedure
    std::uint64_t seed = defaultSeed;
    double coverage = defaultCoverage; // a probability: probability.value()
    CoverageProbability probability;   // the same as typed, for exact comparisons
    std::string coverageText = "95";   // percent, as printed
    std::optional<double> limit;       // km/h
    std::string limitText;             // general format
    double commonWeightError = 0;      // relative standard uncertainty (0.01 for 1 %)
    unsigned threads = 1;              // --threads, by default the processor's cores
};

// The most threads --threads takes.
inline constexpr unsigned mostThreads = 256;

// Reads the four inputs (readDistribution) and the options. The usage error
// names the first input or option that breaks a rule; with no input given as a
// distribution the run is a usage error too.
std::variant<UncertaintySetup, Refusal>
readUncertaintySetup(std::span<const std::string_view, 4> texts,
                     const UncertaintyOptionTexts &options, DecimalSeparator separator);

} // namespace quarnel::analysis
