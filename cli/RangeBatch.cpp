#include "cli/RangeBatch.h"

#include "analysis/range/SpeedRange.h"
#include "cli/BatchRows.h"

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

bool runRangeBatch(std::istream &in, std::ostream &out, Separators separators, char delimiter) {
    constexpr std::array<std::string_view, 5> resultNames = {"ms_low", "kmh_low", "ms_high",
                                                             "kmh_high", "error"};
    return runBatchRows(in, out, delimiter, resultNames, [separators](auto inputs, auto results) {
        const std::array<std::string_view, 4> texts = {inputs[0], inputs[1], inputs[2], inputs[3]};
        const auto outcome = analysis::computeSpeedRange(texts, separators);
        if (const auto *range = std::get_if<analysis::SpeedRange>(&outcome)) {
            results[0] = range->lowest.metersPerSecondText;
            results[1] = range->lowest.kilometersPerHourText;
            results[2] = range->highest.metersPerSecondText;
            results[3] = range->highest.kilometersPerHourText;
            return true;
        }
        return std::visit(ErrorColumn{results[4]}, outcome);
    });
}

} // namespace quarnel::cli
