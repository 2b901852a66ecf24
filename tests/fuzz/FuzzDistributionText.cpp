// The reader of --uncertainty's inputs on any bytes: a distribution whose
// numbers are finite, that keeps its probability off zero and whose parameters
// are in order, or a reason quoting nothing it was not given.
#include "FuzzSeparator.h"
#include "analysis/uncertainty/Distribution.h"
#include "analysis/uncertainty/DistributionText.h"

#include <cmath>
#include <cstdlib>
#include <string>

using namespace quarnel;
using namespace quarnel::analysis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const DecimalSeparator separator = fuzz::separatorFromByte(data[0]);
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);

    const auto read = readDistribution("distance", text, separator);
    if (const auto *refusal = std::get_if<Refusal>(&read)) {
        if (std::string_view(refusal->pattern).empty()) {
            std::abort();
        }
        return 0;
    }
    const Distribution &d = std::get<Distribution>(read);
    if (!std::isfinite(d.a) || !std::isfinite(d.b) || !std::isfinite(d.c)) {
        std::abort();
    }
    if (!(probabilityAtOrBelowZero(d) <= largestCutMass)) {
        std::abort();
    }
    using Kind = Distribution::Kind;
    const bool ordered = (d.kind == Kind::fixed && d.a > 0) ||
                         (d.kind == Kind::rectangular && d.a < d.b) ||
                         (d.kind == Kind::normal && d.b > 0) ||
                         (d.kind == Kind::triangular && d.a <= d.c && d.c <= d.b && d.a < d.b) ||
                         (d.kind == Kind::student && d.b > 0 && d.c >= 3);
    if (!ordered || !(meanOf(d) > 0) || d.meanText.empty()) {
        std::abort();
    }
    return 0;
}
