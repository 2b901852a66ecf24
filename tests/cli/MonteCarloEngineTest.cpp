// The Monte Carlo engine and the verdict against a limit: the rule on the
// printed figures against a table worked by hand and against the printed
// texts read back; P(v > L) against the closed form of one normal input; P
// exactly at p from the draws themselves; the same results on any number of
// threads; the adaptive procedure's printed intervals against a long run.
#include <gtest/gtest.h>

#include "SucceedingUncertaintyRun.h"
#include "analysis/uncertainty/LimitDecision.h"
#include "analysis/uncertainty/MonteCarlo.h"
#include "analysis/uncertainty/SpeedUncertainty.h"
#include "analysis/uncertainty/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <vector>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

constexpr double kmh = 3.6;

CoverageProbability percent(const char *text) {
    return readCoveragePercent(text, {}).value();
}

using uncertaintytest::run;

struct FiguresCase {
    std::uint64_t above;
    std::uint64_t trials;
    const char *coverage;
    const char *probability;
    const char *uncertainty;
    LimitVerdict verdict;
    const char *trialsNeeded; // "" when the verdict is not undecided
};

// Worked by hand: u = sqrt(P (1 - P) / M) to two significant digits, P to the
// same decimals (at least four), then the rule with k = 2.
const FiguresCase figuresCases[] = {
    // u = 0.00196 -> 0.0020; 0.9600 - 0.0040 = 0.9560: exactly p, exceeded.
    {9600, 10000, "95.6", "0.9600", "0.0020", LimitVerdict::exceeded, ""},
    // The same a hundredth of a percent above: inconclusive for want of
    // trials, 4 0.96 0.04 / 0.0039^2 = 10098.6...
    {9600, 10000, "95.61", "0.9600", "0.0020", LimitVerdict::inconclusive, "10099"},
    // 0.0400 + 0.0040 = 0.0440: exactly 1 - p, not exceeded.
    {400, 10000, "95.6", "0.0400", "0.0020", LimitVerdict::notExceeded, ""},
    {400, 10000, "95.61", "0.0400", "0.0020", LimitVerdict::inconclusive, "10099"},
    // P exactly p: no number of trials decides it.
    {9500, 10000, "95", "0.9500", "0.0022", LimitVerdict::inconclusive, ""},
    {500, 10000, "95", "0.0500", "0.0022", LimitVerdict::inconclusive, ""},
    // Every trial above or none: u = 0.
    {10000, 10000, "99.9", "1.0000", "0", LimitVerdict::exceeded, ""},
    {0, 10000, "99.9", "0.0000", "0", LimitVerdict::notExceeded, ""},
    // u = 0.000457 -> 0.00046, P with five decimals.
    {296900, 1000000, "95", "0.29690", "0.00046", LimitVerdict::inconclusive, ""},
    // u = 0.0000218 -> 0.000022: 0.950060 - 0.000044 = 0.950016 >= 0.95.
    {95006000, 100000000, "95", "0.950060", "0.000022", LimitVerdict::exceeded, ""},
    // 0.950040 - 0.000044 = 0.949996: undecided, 4 0.95004 0.04996 / 0.00004^2.
    {95004000, 100000000, "95", "0.950040", "0.000022", LimitVerdict::inconclusive, "118659996"},
    // P halves up: 1/20000 = 0.00005, u = 0.0000500 -> 0.000050.
    {1, 20000, "95", "0.000050", "0.000050", LimitVerdict::notExceeded, ""},
};

TEST(MonteCarloEngineTest, VerdictFollowsThePrintedFigures) {
    for (const FiguresCase &row : figuresCases) {
        const LimitFigures figures = limitFigures(row.above, row.trials, percent(row.coverage), {});
        SCOPED_TRACE(std::to_string(row.above) + " of " + std::to_string(row.trials) + " at " +
                     row.coverage);
        EXPECT_EQ(figures.probabilityText, row.probability);
        EXPECT_EQ(figures.uncertaintyText, row.uncertainty);
        EXPECT_EQ(figures.verdict, row.verdict);
        EXPECT_EQ(figures.undecided, *row.trialsNeeded != 0);
        EXPECT_EQ(figures.trialsNeeded, row.trialsNeeded);
    }
    const auto comma = DecimalSeparator::fromSymbol(",");
    EXPECT_EQ(limitFigures(9600, 10000, percent("95"), comma).probabilityText, "0,9600");
    EXPECT_EQ(limitFigures(9600, 10000, percent("95"), comma).uncertaintyText, "0,0020");
}

// A decimal text as a whole number of 10^-20.
long double tenToMinusTwenty(const std::string &text) {
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1);
    digits.append(20 - (text.size() - point - 1), '0');
    return std::stold(digits);
}

// Every count of a run of 2000 trials (the fewest at 95 %) and of 20000 at
// 99 %: the verdict is the rule applied to the printed texts, read back.
TEST(MonteCarloEngineTest, PrintedFiguresNeverContradictTheVerdict) {
    for (const auto &[trials, coverage, p] :
         {std::tuple{2000u, "95", 0.95L}, std::tuple{20000u, "99", 0.99L}}) {
        for (std::uint64_t above = 0; above <= trials; ++above) {
            const LimitFigures f = limitFigures(above, trials, percent(coverage), {});
            // In units of 10^-20 every printed figure is whole: exact in a long double.
            const long double at = tenToMinusTwenty(f.probabilityText);
            const long double u =
                f.uncertaintyText == "0" ? 0 : tenToMinusTwenty(f.uncertaintyText);
            const long double threshold = std::round(p * 1e20L);
            const long double other = 1e20L - threshold;
            const LimitVerdict expected = at - 2 * u >= threshold ? LimitVerdict::exceeded
                                          : at + 2 * u <= other   ? LimitVerdict::notExceeded
                                                                  : LimitVerdict::inconclusive;
            ASSERT_EQ(f.verdict, expected)
                << above << ": " << f.probabilityText << " " << f.uncertaintyText;
            const bool beyond = at > threshold || at < other;
            ASSERT_EQ(f.undecided, expected == LimitVerdict::inconclusive && beyond) << above;
        }
    }
}

TEST(MonteCarloEngineTest, AdaptiveBlocksAreTheLargerOfJAndTenThousand) {
    EXPECT_EQ(adaptiveBlockSize(percent("80")), 10000u);
    EXPECT_EQ(adaptiveBlockSize(percent("90")), 10000u);
    EXPECT_EQ(adaptiveBlockSize(percent("99")), 10000u);
    EXPECT_EQ(adaptiveBlockSize(percent("99.5")), 20000u);
    EXPECT_EQ(adaptiveBlockSize(percent("99.9")), 100000u);
    EXPECT_EQ(adaptiveBlockSize(percent("99.99")), 1000000u);
}

// Only the friction uncertain, normal (0.7, 0.03): v = k sqrt(mu), so
// P(v > L) = Phi((0.7 - (L/k)^2) / 0.03). (u(v) is then 1.1 km/h, whose
// tolerance of 0.05 km/h the adaptive procedure reaches well within its cap.) The limit at which P
// is a given value, with six decimals, and P from that text.
struct ClosedFormLimit {
    std::string text;
    double probability;
};

ClosedFormLimit limitWithProbability(double z) {
    const double k = std::sqrt(1500 * 10 * 19.62 / 1000.0) * kmh;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", k * std::sqrt(0.7 - 0.03 * z));
    const double limit = std::stod(text);
    const double x = (0.7 - (limit / k) * (limit / k)) / 0.03;
    return {text, 0.5 * std::erfc(-x / std::sqrt(2.0))};
}

const std::array<std::string_view, 4> oneNormal = {"10", "normal:0.7:0.03", "1000", "1500"};

// The adaptive procedure on the one normal input against the limit, seeded.
SpeedUncertainty runWithLimit(const ClosedFormLimit &limit, int seed) {
    const std::string seedText = std::to_string(seed);
    return run(oneNormal, [&](auto &o) {
        o.limit = limit.text;
        o.seed = seedText;
    });
}

// P = 0.955, just above p = 95 %: the adaptive procedure runs until the
// verdict is settled, and every seed finds the same.
TEST(MonteCarloEngineTest, LimitJustBelowTheSpeedIsExceededWithEverySeed) {
    const ClosedFormLimit limit = limitWithProbability(1.6953977102721358);
    ASSERT_NEAR(limit.probability, 0.955, 1e-5);
    for (int seed = 1; seed <= 10; ++seed) {
        const SpeedUncertainty result = runWithLimit(limit, seed);
        ASSERT_TRUE(result.limit);
        EXPECT_EQ(result.limit->verdict, LimitVerdict::exceeded) << seed;
        EXPECT_EQ(result.stopping, Stopping::adaptive) << seed;
        EXPECT_NEAR(result.limit->probability, limit.probability, 4 * result.limit->uncertainty);
    }
}

// P = 0.945, just below p: never exceeded.
TEST(MonteCarloEngineTest, LimitJustAboveTheSpeedIsNeverExceeded) {
    const ClosedFormLimit limit = limitWithProbability(1.5981931399228169);
    ASSERT_NEAR(limit.probability, 0.945, 1e-5);
    for (int seed = 1; seed <= 10; ++seed) {
        const SpeedUncertainty result = runWithLimit(limit, seed);
        ASSERT_TRUE(result.limit);
        EXPECT_EQ(result.limit->verdict, LimitVerdict::inconclusive) << seed;
        EXPECT_FALSE(result.limit->undecided) << seed;
    }
}

// A limit between two of the trials' speeds, so that exactly p M (or
// (1 - p) M) of them lie above it: P is p itself, inconclusive, and no number
// of trials is named.
TEST(MonteCarloEngineTest, ProbabilityExactlyAtTheThresholdIsInconclusive) {
    const auto fixed = [](auto &o) {
        o.trials = "20000";
        o.seed = "5";
    };
    std::vector<double> speeds;
    for (const double v : run(oneNormal, fixed).speeds) {
        speeds.push_back(v * kmh);
    }
    std::sort(speeds.begin(), speeds.end());
    for (const std::uint64_t above : {19000u, 1000u}) {
        const double below = speeds[speeds.size() - above - 1];
        const double next = speeds[speeds.size() - above];
        ASSERT_LT(below, next);
        char text[40];
        std::snprintf(text, sizeof text, "%.9f", below + (next - below) / 2);
        ASSERT_GT(std::stod(text), below);
        ASSERT_LT(std::stod(text), next);
        const std::string limit = text;
        const SpeedUncertainty result = run(oneNormal, [&](auto &o) {
            fixed(o);
            o.limit = limit;
        });
        ASSERT_TRUE(result.limit);
        EXPECT_EQ(result.limit->above, above);
        EXPECT_EQ(result.limit->probabilityText, above == 19000 ? "0.9500" : "0.0500");
        EXPECT_EQ(result.limit->uncertaintyText, "0.0015"); // sqrt(0.95 0.05 / 20000)
        EXPECT_EQ(result.limit->verdict, LimitVerdict::inconclusive);
        EXPECT_FALSE(result.limit->undecided);
    }
}

// The same seed gives the same trials, bit for bit and in the same order, and
// the same figures, whatever the number of threads.
TEST(MonteCarloEngineTest, ThreadsDoNotChangeTheResults) {
    const std::array<std::string_view, 4> inputs = {"9.5..10.5", "student:0.7:0.03:5",
                                                    "normal:1000:10", "normal:1500:15"};
    for (const bool adaptive : {false, true}) {
        std::vector<SpeedUncertainty> results;
        for (const char *threads : {"1", "3", "8"}) {
            results.push_back(run(inputs, [&](auto &o) {
                o.threads = threads;
                o.limit = "50";
                o.commonWeightError = "1";
                if (!adaptive) {
                    o.trials = "123457"; // blocks of 5000 and one of 2457
                }
            }));
        }
        for (const SpeedUncertainty &r : results) {
            EXPECT_TRUE(std::equal(r.speeds.begin(), r.speeds.end(), results[0].speeds.begin(),
                                   results[0].speeds.end()));
            EXPECT_EQ(r.mean, results[0].mean);
            EXPECT_EQ(r.stdev, results[0].stdev);
            EXPECT_EQ(r.shortest.low, results[0].shortest.low);
            EXPECT_EQ(r.shortest.high, results[0].shortest.high);
            EXPECT_EQ(r.limit->above, results[0].limit->above);
            EXPECT_EQ(r.trials, results[0].trials);
            EXPECT_EQ(r.reached, results[0].reached);
        }
    }
}

// The printed intervals of adaptive runs against a run of 10^7 trials: within
// the tolerance they state (plus the reference's own rounding) for all but a
// few seeds. A stop on the block averages alone missed it for about one seed
// in four.
TEST(MonteCarloEngineTest, AdaptiveIntervalsAreWithinTheirTolerance) {
    const std::array<std::string_view, 4> inputs = {"9.5..10.5", "student:0.7:0.03:5",
                                                    "normal:1000:10", "normal:1500:15"};
    const SpeedUncertainty reference = run(inputs, [](auto &o) {
        o.trials = "10000000";
        o.seed = "999";
        o.commonWeightError = "1";
    });
    int misses = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        const std::string seedText = std::to_string(seed);
        const SpeedUncertainty result = run(inputs, [&](auto &o) {
            o.seed = seedText;
            o.commonWeightError = "1";
        });
        ASSERT_EQ(result.stopping, Stopping::adaptive);
        ASSERT_LE(result.reached, result.tolerance);
        const double allowed = result.tolerance + 0.01;
        bool miss = false;
        for (const auto &[got, expected] :
             {std::pair{result.shortest.low, reference.shortest.low},
              std::pair{result.shortest.high, reference.shortest.high},
              std::pair{result.symmetric.low, reference.symmetric.low},
              std::pair{result.symmetric.high, reference.symmetric.high}}) {
            miss = miss || std::fabs(got - expected) * kmh > allowed;
        }
        misses += miss;
    }
    EXPECT_LE(misses, 2);
}

// Every task runs once, whichever thread takes it; a task's exception comes
// back to the caller once the job has ended, and the pool takes the next job.
TEST(MonteCarloEngineTest, WorkerPoolRunsEveryTaskOnce) {
    WorkerPool pool(4);
    for (int job = 0; job < 50; ++job) {
        std::vector<int> runs(1000, 0);
        pool.run(runs.size(), [&](std::size_t k) { ++runs[k]; });
        ASSERT_EQ(std::count(runs.begin(), runs.end(), 1), 1000) << job;
    }
    EXPECT_THROW(pool.run(100,
                          [](std::size_t k) {
                              if (k == 37) {
                                  throw std::bad_alloc();
                              }
                          }),
                 std::bad_alloc);
    std::vector<int> after(10, 0);
    pool.run(after.size(), [&](std::size_t k) { ++after[k]; });
    EXPECT_EQ(std::count(after.begin(), after.end(), 1), 10);
}

} // namespace
