#include "Batch.h"

#include "BatchRows.h"
#include "ErrorText.h"
#include "SpeedComputation.h"

#include <array>

namespace quarnel::cli {

bool runBatch(std::istream &in, std::ostream &out, DecimalSeparator separator) {
    constexpr std::array<std::string_view, 3> resultNames = {"ms", "kmh", "error"};
    return runBatchRows(in, out, resultNames, [separator](auto inputs, auto results) {
        try {
            const SpeedResult result =
                computeSpeed({inputs[0], inputs[1], inputs[2], inputs[3]}, separator);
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
