#include "analysis/uncertainty/MonteCarlo.h"

#include "analysis/uncertainty/LimitDecision.h"
#include "analysis/uncertainty/PortableMath.h"
#include "analysis/uncertainty/SampleMoments.h"
#include "analysis/uncertainty/Sampling.h"
#include "analysis/uncertainty/SortDoubles.h"
#include "analysis/uncertainty/WorkerPool.h"
#include "calc/SpeedModel.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <utility>

namespace quarnel::analysis {
namespace {

constexpr double finestTolerance = 0.005; // km/h
// The groups of trials whose shortest intervals measure the spread of the
// pooled one's ends.
constexpr std::size_t spreadGroups = 8;

// A count, mean and sum of squared deviations, joined exactly (Chan et al.).
struct Moments {
    double count = 0;
    double mean = 0;
    double squares = 0;

    void add(const Moments &other) {
        const double total = count + other.count;
        const double delta = other.mean - mean;
        mean += delta * other.count / total;
        squares += other.squares + delta * delta * count * other.count / total;
        count = total;
    }
    double stdev() const { return std::sqrt(squares / (count - 1)); }
};

// What one stream's trials give, joined in the streams' order.
struct StreamSums {
    Moments speeds;
    std::uint64_t redraws = 0;
    std::uint64_t above = 0;
    bool finite = true;

    void add(const StreamSums &other) {
        speeds.add(other.speeds);
        redraws += other.redraws;
        above += other.above;
        finite = finite && other.finite;
    }
};

class TrialDrawer {
public:
    TrialDrawer(const UncertaintySetup &setup, const Xoshiro256 &stream)
        : setup_(setup)
        , sampler_(stream) {}

    double trial(StreamSums &sums) {
        std::array<double, 4> x{};
        for (std::size_t i = 0; i < 4; ++i) {
            const Distribution &input = setup_.inputs[i];
            x[i] = positiveDraw(sums, [&] { return sampler_.draw(input); });
        }
        if (setup_.commonWeightError > 0) {
            const double factor = positiveDraw(
                sums, [&] { return 1 + setup_.commonWeightError * sampler_.standardNormal(); });
            x[2] *= factor;
            x[3] *= factor;
        }
        return std::sqrt(squaredSpeed(x[0], x[1], x[2], x[3]));
    }

private:
    template<class Draw> double positiveDraw(StreamSums &sums, Draw draw) {
        double value = draw();
        while (!(value > 0)) {
            ++sums.redraws;
            value = draw();
        }
        return value;
    }

    const UncertaintySetup &setup_;
    Sampler sampler_;
};

// A stretch of trials drawn from one stream.
struct Stretch {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
};

// The run's streams, its speeds and their sums, stretch by stretch; each
// stretch told to the progress when made, none started once it cancels.
class TrialMaker {
public:
    TrialMaker(const UncertaintySetup &setup, WorkerPool &pool, std::uint64_t mostTrials,
               const TrialProgress &progress)
        : setup_(setup)
        , pool_(pool)
        , nextStream_(setup.seed)
        , progress_(progress)
        , planned_(mostTrials) {
        speeds_.reserve(mostTrials);
    }

    // Makes the trials first .. first + count - 1 in blocks of blockSize, each
    // block in stretches of at most streamTrials, each stretch from the next
    // stream; gives their sums, one per stretch, block by block.
    std::vector<StreamSums> make(std::uint64_t first, std::uint64_t count,
                                 std::uint64_t blockSize) {
        std::vector<Stretch> stretches;
        std::vector<Xoshiro256> streams;
        for (std::uint64_t block = first; block < first + count; block += blockSize) {
            const std::uint64_t end = std::min(block + blockSize, first + count);
            for (std::uint64_t at = block; at < end; at += streamTrials) {
                stretches.push_back({at, std::min(streamTrials, end - at)});
                streams.push_back(nextStream_);
                nextStream_.jump();
            }
        }
        speeds_.resize(first + count);
        std::vector<StreamSums> sums(stretches.size());
        pool_.run(stretches.size(), [&](std::size_t k) {
            if (progress_.cancelled()) {
                return; // the run is given up: its sums are never read
            }
            makeStretch(stretches[k], streams[k], sums[k]);
            told(stretches[k].count);
        });
        return sums;
    }

    bool cancelled() const { return progress_.cancelled(); }

    // The adaptive procedure has stopped: all it made is all there is.
    void tellEnd(std::uint64_t trials) {
        if (progress_.onBlock) {
            const std::lock_guard lock(toldMutex_);
            progress_.onBlock(trials, trials);
        }
    }

    std::span<const double> speeds() const { return speeds_; }
    SpeedValues takeSpeeds(std::uint64_t trials) {
        speeds_.resize(trials);
        return std::move(speeds_);
    }

private:
    void makeStretch(const Stretch &stretch, const Xoshiro256 &stream, StreamSums &result) {
        // Summed here, not in place: the neighbouring results belong to other
        // threads, and sharing their cache line would slow every thread down.
        StreamSums sums;
        TrialDrawer drawer(setup_, stream);
        double *out = speeds_.data() + stretch.first;
        double sum = 0;
        const double limit = setup_.limit.value_or(0);
        for (std::uint64_t k = 0; k < stretch.count; ++k) {
            const double v = drawer.trial(sums);
            out[k] = v;
            sum += v;
            sums.above += setup_.limit && v * kmhPerMeterPerSecond<double> > limit;
            sums.finite = sums.finite && std::isfinite(v);
        }
        const double mean = sum / double(stretch.count);
        double squares = 0;
        for (std::uint64_t k = 0; k < stretch.count; ++k) {
            squares += (out[k] - mean) * (out[k] - mean);
        }
        sums.speeds = {double(stretch.count), mean, squares};
        result = sums;
    }

    void told(std::uint64_t trials) {
        if (progress_.onBlock) {
            const std::lock_guard lock(toldMutex_);
            done_ += trials;
            progress_.onBlock(done_, planned_);
        }
    }

    const UncertaintySetup &setup_;
    WorkerPool &pool_;
    Xoshiro256 nextStream_;
    SpeedValues speeds_;
    const TrialProgress &progress_;
    const std::uint64_t planned_;
    std::mutex toldMutex_; // one call of the progress at a time, in the order of done_
    std::uint64_t done_ = 0;
};

StreamSums joined(std::span<const StreamSums> parts) {
    StreamSums all = parts.front();
    for (std::size_t k = 1; k < parts.size(); ++k) {
        all.add(parts[k]);
    }
    return all;
}

struct Intervals {
    CoverageInterval symmetric;
    CoverageInterval shortest;
};

Intervals intervalsOf(std::span<const double> speeds, const CoverageProbability &coverage,
                      WorkerPool *pool = nullptr) {
    const std::uint64_t m = speeds.size();
    const std::span<const double> ranges[] = {speeds};
    const SortedTails tails = sortedTails(ranges, m - coverage.coveredCount(m), pool);
    return {symmetricInterval(tails), shortestInterval(tails)};
}

// The mean and standard deviation of h results, and the standard deviation of
// their mean.
struct Spread {
    double mean = 0;
    double ofMean = 0;
};

Spread spreadOf(const std::vector<double> &results) {
    const double h = double(results.size());
    const SampleMoments<double> moments = sampleMoments<double>(results);
    return {moments.mean, std::sqrt(moments.squares / (h - 1) / h)};
}

double standardDeviation(std::span<const double> results) {
    return sampleMoments<double>(results).standardDeviation();
}

// The block results of JCGM 101 7.9: mean, standard deviation and the ends of
// both intervals.
using BlockResult = std::array<double, 6>;

BlockResult blockResult(std::span<const double> block, const Moments &moments,
                        const CoverageProbability &coverage) {
    const Intervals intervals = intervalsOf(block, coverage);
    return {moments.mean,
            moments.stdev(),
            intervals.symmetric.low,
            intervals.symmetric.high,
            intervals.shortest.low,
            intervals.shortest.high};
}

// The pooled shortest interval's ends converge more slowly than a block
// average (like M^(-1/3) where the density is smooth): their standard
// deviation is taken from the shortest intervals of spreadGroups equal groups
// of the trials, as s / groups^(1/3) (1/2 for 8 groups), which is the more
// cautious of the two rates.
double shortestEndsSpread(std::span<const double> speeds, const CoverageProbability &coverage,
                          WorkerPool &pool) {
    std::array<double, spreadGroups> lows{};
    std::array<double, spreadGroups> highs{};
    const std::uint64_t m = speeds.size();
    pool.run(spreadGroups, [&](std::size_t g) {
        const std::uint64_t from = m * g / spreadGroups;
        const std::uint64_t to = m * (g + 1) / spreadGroups;
        const Intervals intervals = intervalsOf(speeds.subspan(from, to - from), coverage);
        lows[g] = intervals.shortest.low;
        highs[g] = intervals.shortest.high;
    });
    return std::max(standardDeviation(lows), standardDeviation(highs)) / 2;
}

struct AdaptiveOutcome {
    std::uint64_t trials = 0;
    StreamSums sums;
    Stopping stopping = Stopping::adaptiveAtCap;
    double tolerance = 0;
    double reached = 0;
    bool cancelled = false;
};

AdaptiveOutcome runAdaptive(const UncertaintySetup &setup, TrialMaker &maker, WorkerPool &pool) {
    const CoverageProbability &coverage = setup.probability;
    const std::uint64_t blockSize = adaptiveBlockSize(coverage);
    const std::uint64_t mostBlocks = std::max<std::uint64_t>(2, adaptiveTrialCap / blockSize);
    // Blocks made at once, so that every thread has streams to draw; those
    // beyond the block where the procedure stops are left out.
    const std::uint64_t blocksAtOnce =
        std::max<std::uint64_t>(1, 2 * pool.threads() * streamTrials / blockSize);
    std::array<std::vector<double>, 6> results;
    AdaptiveOutcome outcome;
    std::uint64_t lastPooledCheck = 0;
    double lastPooled = 0;
    for (std::uint64_t h = 0; h < mostBlocks;) {
        const std::uint64_t made = std::min(blocksAtOnce, mostBlocks - h);
        const std::vector<StreamSums> parts =
            maker.make(h * blockSize, made * blockSize, blockSize);
        if (maker.cancelled()) {
            outcome.cancelled = true;
            return outcome;
        }
        const std::size_t perBlock = parts.size() / made;
        std::vector<StreamSums> blockSums(made);
        std::vector<BlockResult> blockResults(made);
        for (std::uint64_t b = 0; b < made; ++b) {
            blockSums[b] = joined(std::span(parts).subspan(b * perBlock, perBlock));
        }
        pool.run(made, [&](std::size_t b) {
            if (blockSums[b].finite) {
                blockResults[b] =
                    blockResult(maker.speeds().subspan((h + b) * blockSize, blockSize),
                                blockSums[b].speeds, coverage);
            }
        });
        for (std::uint64_t b = 0; b < made; ++b, ++h) {
            if (h == 0) {
                outcome.sums = blockSums[b];
            } else {
                outcome.sums.add(blockSums[b]);
            }
            outcome.trials = (h + 1) * blockSize;
            if (!blockSums[b].finite) {
                outcome.stopping = Stopping::adaptive; // the caller reports the overflow
                return outcome;
            }
            for (std::size_t k = 0; k < results.size(); ++k) {
                results[k].push_back(blockResults[b][k]);
            }
            if (h < 1) {
                continue;
            }
            outcome.tolerance =
                adaptiveTolerance(outcome.sums.speeds.stdev() * kmhPerMeterPerSecond<double>);
            double reached = 0;
            for (const auto &r : results) {
                reached = std::max(reached, 2 * spreadOf(r).ofMean * kmhPerMeterPerSecond<double>);
            }
            const bool settled =
                !setup.limit ||
                limitFigures(outcome.sums.above, outcome.trials, coverage, {}).settled;
            // The pooled ends' spread costs a pass over the trials: it is taken
            // once the rest holds, and again only after a quarter more trials.
            if (reached > outcome.tolerance || !settled ||
                4 * outcome.trials < 5 * lastPooledCheck) {
                outcome.reached = std::max(reached, lastPooled);
                continue;
            }
            if (maker.cancelled()) {
                outcome.cancelled = true; // before a pass over every trial so far
                return outcome;
            }
            lastPooledCheck = outcome.trials;
            lastPooled = 2 *
                         shortestEndsSpread(maker.speeds().first(outcome.trials), coverage, pool) *
                         kmhPerMeterPerSecond<double>;
            outcome.reached = std::max(reached, lastPooled);
            if (outcome.reached <= outcome.tolerance) {
                outcome.stopping = Stopping::adaptive;
                return outcome;
            }
        }
    }
    outcome.stopping = Stopping::adaptiveAtCap;
    return outcome;
}

} // namespace

std::uint64_t adaptiveBlockSize(const CoverageProbability &coverage) {
    return std::max<std::uint64_t>(10'000, coverage.fewestTrials());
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

std::uint64_t bytesForTrials(std::uint64_t trials, const CoverageProbability &coverage) {
    const std::uint64_t tail = trials - coverage.coveredCount(trials);
    return 8 * trials + 3 * 8 * tail;
}

TrialRun runTrials(const UncertaintySetup &setup, const TrialProgress &progress) {
    WorkerPool pool(setup.threads);
    TrialRun run;
    const std::uint64_t most = setup.trials.value_or(
        std::max<std::uint64_t>(2, adaptiveTrialCap / adaptiveBlockSize(setup.probability)) *
        adaptiveBlockSize(setup.probability));
    TrialMaker maker(setup, pool, most, progress);
    StreamSums sums;
    std::uint64_t trials = 0;
    if (setup.trials) {
        trials = *setup.trials;
        sums = joined(maker.make(0, trials, trials));
        run.stopping = Stopping::fixed;
    } else {
        const AdaptiveOutcome outcome = runAdaptive(setup, maker, pool);
        trials = outcome.trials;
        sums = outcome.sums;
        run.stopping = outcome.stopping;
        run.tolerance = outcome.tolerance;
        run.reached = outcome.reached;
        if (!outcome.cancelled) {
            maker.tellEnd(trials);
        }
    }
    // Also before the sort of the tails, the last pass over every trial.
    if (maker.cancelled()) {
        run.cancelled = true;
        return run;
    }
    run.speeds = maker.takeSpeeds(trials);
    run.overflowed = !sums.finite;
    if (!run.overflowed) {
        // One pass for the intervals and the one-sided bounds: the tails one
        // value longer at each end hold y(T + 1) (at least) and y(q) (at
        // most), beside the T values at each end the intervals take.
        const std::uint64_t m = run.speeds.size();
        const std::uint64_t t = m - setup.probability.coveredCount(m);
        const std::span<const double> ranges[] = {run.speeds};
        SortedTails tails = sortedTails(ranges, std::min(t + 1, m), &pool);
        run.oneSided = {valueOfSortKey(tails.low[std::size_t(t)]),
                        valueOfSortKey(tails.high.front())};
        tails.low.pop_back();
        tails.high.erase(tails.high.begin());
        run.symmetric = symmetricInterval(tails);
        run.shortest = shortestInterval(tails);
    }
    run.mean = sums.speeds.mean;
    run.stdev = sums.speeds.stdev();
    run.above = sums.above;
    run.redraws = sums.redraws;
    return run;
}

} // namespace quarnel::analysis
