#include "cli/RangeBatch.h"

#include "analysis/range/SpeedRange.h"

#include <array>

namespace quarnel::cli {
namespace {

// The error column of a row that was not computed.
struct ErrorColumn {
    std::string &error;
    bool operator()(const Refusal &usage) const {
        error = englishText(usage);
        return false;
    }
    bool operator()(const analysis::CornerError &corner) const {
        error = corner.text;
        return false;
    }
    bool operator()(const analysis::SpeedRange &) const { return true; }
};

} // namespace

BatchOutcome runRangeBatch(std::istream &in, std::ostream &out, std::ostream &errors,
                           const BatchSettings &settings) {
    static constexpr std::array<SpeedColumn, 4> speedColumns = {{{"ms_low", "speed_ms_low"},
                                                                 {"kmh_low", "speed_kmh_low"},
                                                                 {"ms_high", "speed_ms_high"},
                                                                 {"kmh_high", "speed_kmh_high"}}};
    const Separators separators = settings.separators;
    return runBatchRows(in, out, errors, settings, speedColumns,
                        [separators](auto inputs, auto speeds, std::string &error) {
                            auto outcome = analysis::computeSpeedBounds(inputs, separators);
                            if (auto *range = std::get_if<analysis::SpeedRange>(&outcome)) {
                                speeds[0] = std::move(range->lowest.metersPerSecondText);
                                speeds[1] = std::move(range->lowest.kilometersPerHourText);
                                speeds[2] = std::move(range->highest.metersPerSecondText);
                                speeds[3] = std::move(range->highest.kilometersPerHourText);
                                return true;
                            }
                            return std::visit(ErrorColumn{error}, outcome);
                        });
}

} // namespace quarnel::cli
