#include "cli/Batch.h"

#include "calc/ErrorText.h"
#include "calc/SpeedComputation.h"

#include <array>

namespace quarnel::cli {

BatchOutcome runBatch(std::istream &in, std::ostream &out, std::ostream &errors,
                      const BatchSettings &settings) {
    static constexpr std::array<SpeedColumn, 2> speedColumns = {
        {{"ms", "speed_ms"}, {"kmh", "speed_kmh"}}};
    const Separators separators = settings.separators;
    return runBatchRows(in, out, errors, settings, speedColumns,
                        [separators](auto inputs, auto speeds, std::string &error) {
                            try {
                                SpeedResult result = computeSpeed(
                                    {inputs[0], inputs[1], inputs[2], inputs[3]}, separators);
                                speeds[0] = std::move(result.metersPerSecondText);
                                speeds[1] = std::move(result.kilometersPerHourText);
                                return true;
                            } catch (const CalcError &failure) {
                                error = errorText(failure);
                                return false;
                            }
                        });
}

} // namespace quarnel::cli
