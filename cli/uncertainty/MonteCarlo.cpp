#include "MonteCarlo.h"

#include "CoverageInterval.h"
#include "PortableMath.h"
#include "Sampling.h"
#include "SortDoubles.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace quarnel::cli {
namespace {

constexpr double twiceGravity = 19.62;
constexpr double kilometersPerHour = 3.6;
constexpr double finestTolerance = 0.005; // km/h

// Sums of ln x - ln(mean) over the draws of one input: the shift keeps the
// sum of squares from cancelling.
struct LogSums {
    double shift = 0;
    double sum = 0;
    double squares = 0;

    void add(double logValue) {
        const double d = logValue - shift;
        sum += d;
        squares += d * d;
    }
    double variance(std::uint64_t n) const {
        const double count = double(n);
        return std::max(0.0, (squares - sum * sum / count) / (count - 1));
    }
};

class TrialDrawer {
public:
    explicit TrialDrawer(const UncertaintySetup &setup)
        : setup_(setup)
        , sampler_(setup.seed) {
        for (std::size_t i = 0; i < 4; ++i) {
            logs_[i].shift = portableLog(meanOf(setup.inputs[i]));
        }
    }

    double trial() {
        std::array<double, 4> x{};
        for (std::size_t i = 0; i < 4; ++i) {
            const Distribution &input = setup_.inputs[i];
            x[i] = positiveDraw([&] { return sampler_.draw(input); });
            if (input.uncertain()) {
                logs_[i].add(roughLog(x[i])); // enough for whole percents
            }
        }
        if (setup_.commonWeightError > 0) {
            const double factor = positiveDraw(
                [&] { return 1 + setup_.commonWeightError * sampler_.standardNormal(); });
            x[2] *= factor;
            x[3] *= factor;
        }
        double q = x[3] * x[1];
        q *= x[0];
        q *= twiceGravity;
        q /= x[2];
        return std::sqrt(q);
    }

    std::uint64_t redraws() const { return redraws_; }

    std::array<double, 4> logVariances(std::uint64_t trials) const {
        std::array<double, 4> variances{};
        for (std::size_t i = 0; i < 4; ++i) {
            variances[i] = setup_.inputs[i].uncertain() ? logs_[i].variance(trials) : 0;
        }
        return variances;
    }

private:
    template<class Draw> double positiveDraw(Draw draw) {
        double value = draw();
        while (!(value > 0)) {
            ++redraws_;
            value = draw();
        }
        return value;
    }

    const UncertaintySetup &setup_;
    Sampler sampler_;
    std::array<LogSums, 4> logs_{};
    std::uint64_t redraws_ = 0;
};

// What one block of the adaptive procedure gives, in m/s.
struct BlockSummary {
    double mean = 0;
    double stdev = 0;
    CoverageInterval symmetric;
    CoverageInterval shortest;
};

double meanOfValues(std::span<const double> values) {
    double sum = 0;
    for (const double v : values) {
        sum += v;
    }
    return sum / double(values.size());
}

double sumOfSquaredDeviations(std::span<const double> values, double mean) {
    double sum = 0;
    for (const double v : values) {
        sum += (v - mean) * (v - mean);
    }
    return sum;
}

// The standard deviation of the mean of h block results.
double standardDeviationOfMean(const std::vector<double> &results) {
    const double h = double(results.size());
    const double mean = meanOfValues(results);
    return std::sqrt(sumOfSquaredDeviations(results, mean) / (h * (h - 1)));
}

// Pools blocks' counts, means and sums of squared deviations exactly (Chan et
// al.), so the standard uncertainty of all trials so far costs nothing extra.
struct PooledMoments {
    double count = 0;
    double mean = 0;
    double squares = 0;

    void add(double n, double blockMean, double blockSquares) {
        const double total = count + n;
        const double delta = blockMean - mean;
        mean += delta * n / total;
        squares += blockSquares + delta * delta * count * n / total;
        count = total;
    }
    double stdev() const { return std::sqrt(squares / (count - 1)); }
};

void fillBlock(TrialDrawer &drawer, std::vector<double> &speeds, std::uint64_t trials) {
    for (std::uint64_t k = 0; k < trials; ++k) {
        speeds.push_back(drawer.trial());
    }
}

bool allFinite(std::span<const double> sorted) {
    return !sorted.empty() && std::isfinite(sorted.back()) && std::isfinite(sorted.front());
}

Stopping runAdaptive(TrialDrawer &drawer, std::vector<double> &speeds, double coverage) {
    const std::uint64_t blockSize = adaptiveBlockSize(coverage);
    const std::uint64_t mostBlocks = std::max<std::uint64_t>(2, adaptiveTrialCap / blockSize);
    std::array<std::vector<double>, 6> results; // mean, stdev, two ends of each interval
    PooledMoments pooled;
    for (std::uint64_t h = 1; h <= mostBlocks; ++h) {
        const std::size_t start = speeds.size();
        fillBlock(drawer, speeds, blockSize);
        const std::span<double> block(speeds.data() + start, blockSize);
        sortDoubles(block);
        if (!allFinite(block)) {
            return Stopping::adaptive; // the caller reports the overflow
        }
        const double mean = meanOfValues(block);
        const double squares = sumOfSquaredDeviations(block, mean);
        pooled.add(double(blockSize), mean, squares);
        const CoverageInterval symmetric = symmetricInterval(block, coverage);
        const CoverageInterval shortest = shortestInterval(block, coverage);
        const double summary[6] = {mean,          std::sqrt(squares / double(blockSize - 1)),
                                   symmetric.low, symmetric.high,
                                   shortest.low,  shortest.high};
        for (std::size_t k = 0; k < results.size(); ++k) {
            results[k].push_back(summary[k]);
        }
        if (h < 2) {
            continue;
        }
        const double tolerance = adaptiveTolerance(pooled.stdev() * kilometersPerHour);
        const bool settled = std::all_of(results.begin(), results.end(), [&](const auto &r) {
            return 2 * standardDeviationOfMean(r) * kilometersPerHour <= tolerance;
        });
        if (settled) {
            return Stopping::adaptive;
        }
    }
    return Stopping::adaptiveAtCap;
}

} // namespace

std::uint64_t adaptiveBlockSize(double coverage) {
    return std::max<std::uint64_t>(10'000, fewestTrials(coverage));
}

double adaptiveTolerance(double u) {
    if (!(u > 0)) {
        return finestTolerance;
    }
    // The power of ten of u's second significant digit, by exact steps of ten
    // (no logarithm whose last bit could differ between platforms).
    double unit = 1;
    while (u >= 100 * unit) {
        unit *= 10;
    }
    while (u < 10 * unit) {
        unit /= 10;
    }
    return std::max(unit / 2, finestTolerance);
}

TrialRun runTrials(const UncertaintySetup &setup) {
    TrialDrawer drawer(setup);
    TrialRun run;
    if (setup.trials) {
        run.speeds.reserve(*setup.trials);
        fillBlock(drawer, run.speeds, *setup.trials);
        run.stopping = Stopping::fixed;
    } else {
        run.stopping = runAdaptive(drawer, run.speeds, setup.coverage);
    }
    sortDoubles(run.speeds);
    run.overflowed = !allFinite(run.speeds);
    run.logVariances = drawer.logVariances(run.speeds.size());
    run.redraws = drawer.redraws();
    return run;
}

} // namespace quarnel::cli
