/*
 * Writes a speed range as tab-separated lines: the lowest and highest speed, each in m/s and km/h,
 * then one line for each share, if there are shares.
 */
#include "analysis/range/RangeOutput.h"

namespace quarnel::analysis {

void writeSpeedRange(std::ostream &out, const SpeedRange &range) {
    out << "lowest\t" << range.lowest.metersPerSecondText << '\t'
        << range.lowest.kilometersPerHourText << '\n';
    out << "highest\t" << range.highest.metersPerSecondText << '\t'
        << range.highest.kilometersPerHourText << '\n';
    for (const InputShare &share : range.shares) {
        out << "share\t" << share.name << '\t' << share.percent << "%\n";
    }
}

} // namespace quarnel::analysis
