// The Monte Carlo's progress and its cancelling: the blocks told add up to
// the trials asked for (counted from the stream size, not from the engine's
// own figures), a run told of its progress gives byte for byte the figures
// and speeds of one that is not, on any number of threads, and a cancelled run
// stops within one block a thread of the request (blocks counted, not time).
#include <gtest/gtest.h>

#include "analysis/uncertainty/MonteCarlo.h"
#include "analysis/uncertainty/SpeedUncertainty.h"
#include "analysis/uncertainty/TrialProgress.h"
#include "analysis/uncertainty/UncertaintySetup.h"

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

// The README's example: an interval, a Student friction, two exact weights.
constexpr std::array<std::string_view, 4> readmeInputs = {"9.5..10.5", "student:0.7:0.03:5", "1000",
                                                          "1500"};

analysis::UncertaintySetup setupOf(std::optional<std::string_view> trials, std::string_view threads) {
    analysis::UncertaintyOptionTexts options;
    options.requested = true;
    options.trials = trials;
    options.threads = threads;
    auto setup = analysis::readUncertaintySetup(readmeInputs, options, DecimalSeparator{});
    EXPECT_TRUE(std::holds_alternative<analysis::UncertaintySetup>(setup));
    return std::get<analysis::UncertaintySetup>(std::move(setup));
}

std::uint64_t blocksOf(std::uint64_t trials) {
    return (trials + analysis::streamTrials - 1) / analysis::streamTrials;
}

struct Told {
    std::vector<std::uint64_t> done;
    std::vector<std::uint64_t> planned;
};

analysis::TrialProgress telling(Told &told) {
    analysis::TrialProgress progress;
    progress.onBlock = [&told](std::uint64_t done, std::uint64_t planned) {
        told.done.push_back(done);
        told.planned.push_back(planned);
    };
    return progress;
}

template<class T> bool sameBytes(const T &a, const T &b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void expectSameRun(const analysis::TrialRun &a, const analysis::TrialRun &b) {
    ASSERT_EQ(a.speeds.size(), b.speeds.size());
    EXPECT_EQ(std::memcmp(a.speeds.data(), b.speeds.data(), a.speeds.size() * sizeof(double)), 0);
    EXPECT_TRUE(sameBytes(a.mean, b.mean));
    EXPECT_TRUE(sameBytes(a.stdev, b.stdev));
    EXPECT_TRUE(sameBytes(a.symmetric.low, b.symmetric.low));
    EXPECT_TRUE(sameBytes(a.symmetric.high, b.symmetric.high));
    EXPECT_TRUE(sameBytes(a.shortest.low, b.shortest.low));
    EXPECT_TRUE(sameBytes(a.shortest.high, b.shortest.high));
    EXPECT_TRUE(sameBytes(a.oneSided.atLeast, b.oneSided.atLeast));
    EXPECT_TRUE(sameBytes(a.oneSided.atMost, b.oneSided.atMost));
    EXPECT_EQ(a.above, b.above);
    EXPECT_EQ(a.redraws, b.redraws);
    EXPECT_EQ(a.stopping, b.stopping);
    EXPECT_TRUE(sameBytes(a.reached, b.reached));
}

} // namespace

// 100,003 trials: twenty whole blocks of 5000 and one of 3.
TEST(TrialProgressTest, FixedRunTellsEveryBlockUpToTheTrialsAsked) {
    const std::uint64_t trials = 100'003;
    for (const std::string_view threads : {"1", "3", "8"}) {
        SCOPED_TRACE(std::string(threads));
        Told told;
        const analysis::TrialRun run = runTrials(setupOf("100003", threads), telling(told));
        ASSERT_EQ(told.done.size(), blocksOf(trials));
        EXPECT_EQ(told.done.size(), 21u);
        for (std::size_t k = 0; k < told.done.size(); ++k) {
            EXPECT_EQ(told.planned[k], trials);
            if (k > 0) {
                EXPECT_GT(told.done[k], told.done[k - 1]);
            }
        }
        EXPECT_EQ(told.done.back(), trials);
        EXPECT_FALSE(run.cancelled);
        EXPECT_EQ(run.speeds.size(), trials);
    }
}

TEST(TrialProgressTest, AdaptiveRunEndsWithTheTrialsItMade) {
    Told told;
    const analysis::TrialRun run = runTrials(setupOf(std::nullopt, "4"), telling(told));
    ASSERT_FALSE(told.done.empty());
    ASSERT_EQ(run.stopping, analysis::Stopping::adaptive);
    // Planned: the cap of the procedure while it runs, then what it made.
    EXPECT_EQ(told.planned.front(), analysis::adaptiveTrialCap);
    EXPECT_EQ(told.done.back(), run.speeds.size());
    EXPECT_EQ(told.planned.back(), run.speeds.size());
    EXPECT_LT(run.speeds.size(), analysis::adaptiveTrialCap);
}

TEST(TrialProgressTest, TellingTheProgressChangesNoByte) {
    for (const std::optional<std::string_view> trials :
         {std::optional<std::string_view>("100003"), std::optional<std::string_view>()}) {
        for (const std::string_view threads : {"1", "3", "8"}) {
            SCOPED_TRACE(std::string(threads) + (trials ? " fixed" : " adaptive"));
            const analysis::UncertaintySetup setup = setupOf(trials, threads);
            const analysis::TrialRun plain = runTrials(setup);
            Told told;
            const std::atomic<bool> never{false};
            analysis::TrialProgress progress = telling(told);
            progress.cancel = &never;
            expectSameRun(analysis::runTrials(setup, progress), plain);
            // And against one thread: the blocks are joined in their order.
            if (threads != "1") {
                expectSameRun(plain, runTrials(setupOf(trials, "1")));
            }
        }
    }
}

// Cancelled when the third block is told: on one thread nothing more is made;
// on n threads at most the n - 1 blocks the others had started.
TEST(TrialProgressTest, CancelledRunStopsWithinABlockPerThread) {
    constexpr std::uint64_t cancelAt = 3;
    for (const std::optional<std::string_view> trials :
         {std::optional<std::string_view>("1000000"), std::optional<std::string_view>()}) {
        for (const unsigned threads : {1u, 4u}) {
            SCOPED_TRACE(std::to_string(threads) + (trials ? " fixed" : " adaptive"));
            std::atomic<bool> cancel{false};
            std::uint64_t blocks = 0;
            analysis::TrialProgress progress;
            progress.cancel = &cancel;
            progress.onBlock = [&](std::uint64_t, std::uint64_t) {
                if (++blocks == cancelAt) {
                    cancel.store(true, std::memory_order_release);
                }
            };
            const analysis::TrialRun run = runTrials(setupOf(trials, std::to_string(threads)), progress);
            EXPECT_TRUE(run.cancelled);
            EXPECT_TRUE(run.speeds.empty());
            EXPECT_GE(blocks, cancelAt);
            EXPECT_LE(blocks, cancelAt + threads - 1);
        }
    }
}

TEST(TrialProgressTest, CancelledBeforeTheStartGivesACancelledOutcomeAndNoBlock) {
    const std::atomic<bool> cancel{true};
    std::uint64_t blocks = 0;
    analysis::TrialProgress progress;
    progress.cancel = &cancel;
    progress.onBlock = [&](std::uint64_t, std::uint64_t) { ++blocks; };
    analysis::UncertaintyOptionTexts options;
    options.requested = true;
    options.threads = "4";
    const auto outcome =
        analysis::computeSpeedUncertainty(readmeInputs, options, DecimalSeparator{}, progress);
    const auto *failure = std::get_if<analysis::UncertaintyFailure>(&outcome);
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->cancelled);
    EXPECT_EQ(blocks, 0u);
}
