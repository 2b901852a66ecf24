#include "cli/RangeOutput.h"

namespace quarnel::cli {

void writeSpeedRange(std::ostream &out, const analysis::SpeedRange &range) {
    out << "lowest\t" << range.lowest.metersPerSecondText << '\t'
        << range.lowest.kilometersPerHourText << '\n';
    out << "highest\t" << range.highest.metersPerSecondText << '\t'
        << range.highest.kilometersPerHourText << '\n';
    for (const analysis::InputShare &share : range.shares) {
        out << "share\t" << share.name << '\t' << share.percent << "%\n";
    }
}

} // namespace quarnel::cli
