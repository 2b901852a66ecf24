#include "cli/Batch.h"

#include "calc/ErrorText.h"
#include "calc/SpeedComputation.h"
#include "cli/BatchRows.h"

#include <array>

namespace quarnel::cli {

bool runBatch(std::istream &in, std::ostream &out, Separators separators, char delimiter) {
    constexpr std::array<std::string_view, 3> resultNames = {"ms", "kmh", "error"};
    return runBatchRows(in, out, delimiter, resultNames, [separators](auto inputs, auto results) {
        try {
            const SpeedResult result =
                computeSpeed({inputs[0], inputs[1], inputs[2], inputs[3]}, separators);
            results[0] = result.metersPerSecondText;
            results[1] = result.kilometersPerHourText;
            return true;
        } catch (const CalcError &error) {
            results[2] = errorText(error);
            return false;
        }
    });
}

} // namespace quarnel::cli
