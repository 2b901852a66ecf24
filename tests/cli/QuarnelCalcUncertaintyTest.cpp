// quarnel-calc --uncertainty as a process: its lines, its refusals, and the
// same bytes from the same seed on every platform.
#include <algorithm>
#include <gtest/gtest.h>

#include "ToolRun.h"
#include "analysis/uncertainty/SpeedUncertainty.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string firstLine(const std::string &text) {
    return text.substr(0, text.find('\n'));
}

struct RefusedCase {
    const char *name;
    std::vector<std::string> args;
    std::string errFirstLine;
};

void PrintTo(const RefusedCase &row, std::ostream *out) {
    *out << row.name;
}

const std::vector<std::string> good = {"9.5..10.5", "0.7", "1000", "1500"};

std::vector<std::string> with(std::vector<std::string> options,
                              const std::vector<std::string> &inputs = good) {
    options.insert(options.begin(), "--uncertainty");
    options.insert(options.end(), inputs.begin(), inputs.end());
    return options;
}

const RefusedCase refusedCases[] = {
    {"UnknownForm", with({}, {"10", "gauss:0.7:0.1", "1000", "1500"}),
     "quarnel-calc: friction: 'gauss:0.7:0.1' is not one of the forms a number, LOW..HIGH, "
     "normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N"},
    {"WrongCount", with({}, {"normal:10", "0.7", "1000", "1500"}),
     "quarnel-calc: distance: 'normal:10' needs 2 numbers (normal:MEAN:SD), not 1"},
    {"SdNotPositive", with({}, {"10", "0.7", "normal:1000:0", "1500"}),
     "quarnel-calc: weight1: SD '0' is not positive"},
    {"LowAboveHigh", with({}, {"10", "0.7", "1000", "1600..1500"}),
     "quarnel-calc: weight2: low bound '1600' is above high bound '1500'"},
    {"ModeOutside", with({}, {"10", "triangular:0.6:0.9:0.8", "1000", "1500"}),
     "quarnel-calc: friction: MODE '0.9' lies outside 0.6..0.8"},
    {"FewerThanTwoMeasurements", with({}, {"10", "student:0.7:0.03:1", "1000", "1500"}),
     "quarnel-calc: friction: N '1' is not a whole number of at least 3"},
    {"TwoMeasurements", with({}, {"10", "student:0.7:0.00001:2", "1000", "1500"}),
     "quarnel-calc: friction: N '2': the mean of 2 measurements follows Student's t with 1 "
     "degree of freedom, which has no variance, so the speed would have no standard deviation; "
     "at least 3 measurements (test skids) are needed"},
    {"ProbabilityAtZero", with({}, {"normal:1:0.5", "0.7", "1000", "1500"}),
     "quarnel-calc: distance: 'normal:1:0.5' puts 0.023 of its probability at or below zero; "
     "at most 0.01 may be cut off there (a distance, a friction or a weight is positive)"},
    {"NoDistribution", with({}, {"10", "0.7", "1000", "1500"}),
     "quarnel-calc: --uncertainty needs at least one input given as a distribution (LOW..HIGH, "
     "normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N); with every input a number, "
     "the command without --uncertainty computes the speed"},
    {"NoDistributionButTheCommonWeightError",
     with({"--common-weight-error", "2"}, {"10", "0.7", "1000", "1500"}),
     "quarnel-calc: --uncertainty needs at least one input given as a distribution (LOW..HIGH, "
     "normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N); with every input a number, "
     "the command without --uncertainty computes the speed"},
    {"FixedNotPositive", with({"--"}, {"10", "0.7", "-1000", "1500"}),
     "quarnel-calc: weight1: '-1000' is not positive (a distance, a friction or a weight is a "
     "positive quantity)"},
    {"NotANumber", with({}, {"10", "0.7", "1000", "abc"}),
     "quarnel-calc: weight2: 'abc' is not a number (an input is a number, LOW..HIGH, "
     "normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N)"},
    {"TooFewTrials", with({"--trials", "1999"}),
     "quarnel-calc: --trials takes a whole number of trials from 2000 (for this coverage) to "
     "100000000, not '1999'"},
    {"TrialsNotWhole", with({"--trials=1e6"}),
     "quarnel-calc: --trials takes a whole number of trials from 2000 (for this coverage) to "
     "100000000, not '1e6'"},
    {"SeedNotWhole", with({"--seed", "-1"}),
     "quarnel-calc: --seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
    {"SeedTooLarge", with({"--seed", "18446744073709551616"}),
     "quarnel-calc: --seed takes a whole number from 0 to 18446744073709551615, not "
     "'18446744073709551616'"},
    {"CoverageOfAll", with({"--coverage", "100"}),
     "quarnel-calc: --coverage takes a percentage above 50 and below 100 (at most 99.99, with "
     "at most 6 decimals), not '100'"},
    {"CoverageAsAFraction", with({"--coverage", "0.95"}),
     "quarnel-calc: --coverage takes a percentage: 95 for 95 %, not the fraction '0.95'"},
    {"CoverageOfOne", with({"--coverage", "1"}),
     "quarnel-calc: --coverage takes a percentage: 95 for 95 %, not the fraction '1'"},
    {"CoverageOfHalf", with({"--coverage", "50"}),
     "quarnel-calc: --coverage takes a percentage above 50 and below 100 (at most 99.99, with "
     "at most 6 decimals), not '50'"},
    {"CoverageBelowHalf", with({"--coverage", "3"}),
     "quarnel-calc: --coverage takes a percentage above 50 and below 100 (at most 99.99, with "
     "at most 6 decimals), not '3'"},
    {"CoverageBeyondTheBlocks", with({"--coverage", "99.995"}),
     "quarnel-calc: --coverage takes a percentage above 50 and below 100 (at most 99.99, with "
     "at most 6 decimals), not '99.995'"},
    {"TooFewTrialsAtNinety", with({"--coverage", "90", "--trials", "999"}),
     "quarnel-calc: --trials takes a whole number of trials from 1000 (for this coverage) to "
     "100000000, not '999'"},
    {"TooFewTrialsAtNinetyNinePointNine", with({"--coverage", "99.9", "--trials", "99999"}),
     "quarnel-calc: --trials takes a whole number of trials from 100000 (for this coverage) to "
     "100000000, not '99999'"},
    {"ThreadsZero", with({"--threads", "0"}),
     "quarnel-calc: --threads takes a whole number of threads from 1 to 256, not '0'"},
    {"LimitNotPositive", with({"--limit", "0"}),
     "quarnel-calc: --limit takes a positive speed in km/h, not '0'"},
    {"CommonWeightErrorTooLarge", with({"--common-weight-error", "25"}),
     "quarnel-calc: --common-weight-error takes a relative standard uncertainty in percent, "
     "from 0 to about 21 (the weights' factor must stay positive), not '25'"},
    {"OptionWithoutUncertainty",
     {"--trials", "10000", "10", "0.7", "1000", "1500"},
     "quarnel-calc: --trials, --seed, --coverage, --limit, --common-weight-error and --threads "
     "belong to --uncertainty"},
    {"WithRange",
     {"--uncertainty", "--range", "10", "0.7", "1000", "1500"},
     "quarnel-calc: --uncertainty takes its inputs as arguments, without --range or --batch"},
    {"OptionWithoutValue",
     {"--uncertainty", "10", "0.7", "1000", "1500", "--limit"},
     "quarnel-calc: --limit needs a value"},
};

class QuarnelCalcUncertaintyRefusalTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(QuarnelCalcUncertaintyRefusalTest, ExitsWithTwoNamingTheInputAndPrintsNothing) {
    const RefusedCase &row = GetParam();
    const ToolRun run = runTool({{"LC_ALL", "C"}}, row.args, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(firstLine(run.err), row.errFirstLine);
}

INSTANTIATE_TEST_SUITE_P(BadInputs, QuarnelCalcUncertaintyRefusalTest,
                         testing::ValuesIn(refusedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The estimate is the exact computation at the inputs' means, character for
// character what quarnel-calc prints for those means.
TEST(QuarnelCalcUncertaintyTest, EstimateIsTheComputationAtTheMeans) {
    const ToolRun run =
        runTool({{"LC_ALL", "C"}},
                with({"--trials", "10000"}, {"9.5..10.5", "normal:0.7:0.02",
                                             "triangular:900:1000:1100", "student:1500:20:4"}),
                "");
    const ToolRun means = runTool({{"LC_ALL", "C"}}, {"10", "0.7", "1000", "1500"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(firstLine(run.out), "estimate\t" + firstLine(means.out));
}

// As every computation, the estimate fails on the constant with a separator
// other than "."; nothing is printed.
TEST(QuarnelCalcUncertaintyTest, CommaSeparatorFailsOnTheConstant) {
    const ToolRun run = runTool({{"LC_ALL", "C"}},
                                {"--separator", ",", "--uncertainty", "--limit", "50,5",
                                 "9,5..10,5", "normal:0,7:0,02", "1000", "1500"},
                                "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The error, then the line that says why and what to do.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "estimate at the inputs' means: EConvertError: '9.81' is not a valid "
              "floating point value\n");
    EXPECT_NE(run.err.find("--decimal-comma"), std::string::npos) << run.err;
}

// With --decimal-comma the inputs and every number printed use ",", and the
// digits are those of the same inputs written with ".".
TEST(QuarnelCalcUncertaintyTest, DecimalCommaGivesTheDigitsOfThePointForm) {
    const ToolRun comma =
        runTool({{"LC_ALL", "C"}},
                {"--decimal-comma", "--uncertainty", "--trials", "20000", "--limit", "50,5",
                 "9,5..10,5", "normal:0,7:0,02", "1000", "1500"},
                "");
    const ToolRun point = runTool({{"LC_ALL", "C"}},
                                  {"--uncertainty", "--trials", "20000", "--limit", "50.5",
                                   "9.5..10.5", "normal:0.7:0.02", "1000", "1500"},
                                  "");
    ASSERT_EQ(point.status, 0) << point.err;
    EXPECT_EQ(comma.status, 0) << comma.err;
    std::string expected = point.out;
    std::replace(expected.begin(), expected.end(), '.', ',');
    EXPECT_EQ(comma.out, expected);
}

// A weight 1 whose distribution reaches zero (0.6 % cut off there): the speed
// grows as 1 / sqrt(m1) without bound near zero and has no finite variance, its
// standard deviation never settles, and the adaptive procedure stops at its
// cap, says so, prints its lines for the trials made and exits with 1.
TEST(QuarnelCalcUncertaintyTest, AdaptiveRunThatNeverSettlesStopsAtTheCap) {
    const ToolRun run =
        runTool({{"LC_ALL", "C"}}, with({}, {"10", "0.7", "normal:1000:400", "1500"}), "");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\ntrials\t10000000\tseed\t7\tgenerator\txoshiro256**\tredraws\t"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\tprocedure\tadaptive-cap\ntolerance\t0.5 km/h\treached\t"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.err, "quarnel-calc: weight1: its distribution reaches zero, where the speed, "
                       "which grows as 1 / sqrt(m1), has no bound: the speed has no finite "
                       "variance, and the stdev line (and the adaptive procedure's stop) depend "
                       "on the few trials drawn near zero and change with the seed; the "
                       "intervals and bounds are not affected.\n"
                       "quarnel-calc: the adaptive procedure did not reach two significant digits "
                       "of the standard uncertainty within 10000000 trials; the lines above are "
                       "for those trials (--trials M fixes the number of trials)\n");
}

// Three skids and a weight 1 that reaches zero are taken with a warning each;
// a weight 1 cut by less than a millionth (9.6e-7) without one.
TEST(QuarnelCalcUncertaintyTest, HeavyTailsAndAWeightNearZeroAreWarnedOf) {
    const ToolRun three =
        runTool({{"LC_ALL", "C"}},
                with({"--trials", "20000"}, {"10", "student:0.7:0.03:3", "1000", "1500"}), "");
    EXPECT_EQ(three.status, 0);
    EXPECT_TRUE(three.err.starts_with("quarnel-calc: friction: the mean of 3 measurements follows "
                                      "Student's t with 2 degrees of freedom"))
        << three.err;
    const ToolRun near =
        runTool({{"LC_ALL", "C"}},
                with({"--trials", "20000"}, {"10", "0.7", "normal:1000:250", "1500"}), "");
    EXPECT_EQ(near.status, 0);
    EXPECT_TRUE(near.err.starts_with("quarnel-calc: weight1: its distribution reaches zero"))
        << near.err;
    const ToolRun far =
        runTool({{"LC_ALL", "C"}},
                with({"--trials", "20000"}, {"10", "0.7", "normal:1000:210", "1500"}), "");
    EXPECT_EQ(far.status, 0);
    EXPECT_EQ(far.err, "");
    EXPECT_NE(far.out.find("\ntruncated\tweight1\t9.6e-07\n"), std::string::npos) << far.out;
}

// A fixed seed's whole output. The generator, the transforms and the
// elementary functions are the program's own, so the Windows build must print
// these bytes too (this test runs there under wine); the figures themselves are
// checked against closed forms in SpeedUncertaintyTest and MonteCarloEngineTest.
struct PinnedCase {
    const char *name;
    std::vector<std::string> args;
    std::string out;
    int status;
};

void PrintTo(const PinnedCase &row, std::ostream *out) {
    *out << row.name;
}

const PinnedCase pinnedCases[] = {
    {"FixedWithEveryForm",
     with({"--trials", "20000", "--seed", "12345", "--limit", "55", "--coverage", "90",
           "--common-weight-error", "1.5"},
          {"triangular:9:10:11.5", "student:0.7:0.03:5", "normal:1000:10", "1500..1520"}),
     "estimate\t14.52 m/s\t52.27 km/h\n"
     "mean\t14.52 m/s\t52.26 km/h\n"
     "stdev\t0.43 m/s\t1.54 km/h\n"
     "interval\t90%\t13.85 m/s\t15.24 m/s\t49.85 km/h\t54.87 km/h\n"
     "shortest\t90%\t13.81 m/s\t15.2 m/s\t49.72 km/h\t54.73 km/h\n"
     "at-least\t90%\t13.98 m/s\t50.31 km/h\n"
     "at-most\t90%\t15.09 m/s\t54.31 km/h\n"
     "truncated\tfriction\t4e-07\n"
     "share\tdistance\t75%\n"
     "share\tfriction\t22%\n"
     "share\tweight1\t3%\n"
     "share\tweight2\t0%\n"
     "budget\tdistance\ttriangular\t0.5137 m\t2.571 km/h/m\t1.321 km/h\t84%\tdof\tinf\n"
     "budget\tfriction\tstudent\t0.01342\t37.34 km/h\t0.5009 km/h\t12%\tdof\t4\n"
     "budget\tweight1\tnormal\t10 kg\t-0.02614 km/h/kg\t0.2614 km/h\t3%\tdof\tinf\n"
     "budget\tweight2\trectangular\t5.774 kg\t0.01731 km/h/kg\t0.09993 km/h\t1%\tdof\tinf\n"
     "budget\tcommon-weight\tnormal\t0.015\t0 km/h\t0 km/h\t0%\tdof\tinf\n"
     "gum\tstdev\t0.4 m/s\t1.44 km/h\n"
     "gum\tcoverage-factor\t1.65\tdof\t273\n"
     "gum\tinterval\t90%\t13.86 m/s\t15.18 m/s\t49.9 km/h\t54.65 km/h\n"
     "gum-check\tnot valid\t0.05 km/h\t0.22 km/h\t0.05 km/h\n"
     "limit\t55 km/h\t0.0405\t0.0014\tnot exceeded\n"
     "trials\t20000\tseed\t12345\tgenerator\txoshiro256**\tredraws\t0\tprocedure\tfixed\n",
     0},
    // P beyond p = 95.2 %, 2 u(P) back across it: 4 0.9544 0.0456 / 0.0024^2
    // = 30222.7 trials would decide.
    {"FixedUndecided",
     with({"--trials", "20000", "--seed", "3", "--limit", "49.9", "--coverage", "95.2"},
          {"9.5..10.5", "student:0.7:0.03:5", "normal:1000:10", "normal:1500:15"}),
     "estimate\t14.35 m/s\t51.67 km/h\n"
     "mean\t14.35 m/s\t51.66 km/h\n"
     "stdev\t0.3 m/s\t1.08 km/h\n"
     "interval\t95.2%\t13.77 m/s\t14.92 m/s\t49.58 km/h\t53.72 km/h\n"
     "shortest\t95.2%\t13.76 m/s\t14.91 m/s\t49.53 km/h\t53.67 km/h\n"
     "at-least\t95.2%\t13.87 m/s\t49.92 km/h\n"
     "at-most\t95.2%\t14.83 m/s\t53.4 km/h\n"
     "truncated\tfriction\t4e-07\n"
     "share\tdistance\t47%\n"
     "share\tfriction\t42%\n"
     "share\tweight1\t6%\n"
     "share\tweight2\t5%\n"
     "budget\tdistance\trectangular\t0.2887 m\t2.584 km/h/m\t0.7458 km/h\t60%\tdof\tinf\n"
     "budget\tfriction\tstudent\t0.01342\t36.91 km/h\t0.4952 km/h\t26%\tdof\t4\n"
     "budget\tweight1\tnormal\t10 kg\t-0.02584 km/h/kg\t0.2584 km/h\t7%\tdof\tinf\n"
     "budget\tweight2\tnormal\t15 kg\t0.01722 km/h/kg\t0.2584 km/h\t7%\tdof\tinf\n"
     "gum\tstdev\t0.27 m/s\t0.97 km/h\n"
     "gum\tcoverage-factor\t2.02\tdof\t58\n"
     "gum\tinterval\t95.2%\t13.81 m/s\t14.9 m/s\t49.72 km/h\t53.62 km/h\n"
     "gum-check\tnot valid\t0.14 km/h\t0.1 km/h\t0.05 km/h\n"
     "limit\t49.9 km/h\t0.9544\t0.0015\tinconclusive\n"
     "undecided\ttrials-needed\t30223\n"
     "trials\t20000\tseed\t3\tgenerator\txoshiro256**\tredraws\t0\tprocedure\tfixed\n",
     0},
    {"AdaptiveReadmeExample",
     with({"--limit", "50", "--common-weight-error", "1"},
          {"9.5..10.5", "student:0.7:0.03:5", "normal:1000:10", "normal:1500:15"}),
     "estimate\t14.35 m/s\t51.67 km/h\n"
     "mean\t14.35 m/s\t51.67 km/h\n"
     "stdev\t0.3 m/s\t1.08 km/h\n"
     "interval\t95%\t13.79 m/s\t14.92 m/s\t49.64 km/h\t53.73 km/h\n"
     "shortest\t95%\t13.78 m/s\t14.91 m/s\t49.59 km/h\t53.68 km/h\n"
     "at-least\t95%\t13.88 m/s\t49.95 km/h\n"
     "at-most\t95%\t14.83 m/s\t53.39 km/h\n"
     "truncated\tfriction\t4e-07\n"
     "share\tdistance\t47%\n"
     "share\tfriction\t42%\n"
     "share\tweight1\t6%\n"
     "share\tweight2\t5%\n"
     "budget\tdistance\trectangular\t0.2887 m\t2.584 km/h/m\t0.7458 km/h\t60%\tdof\tinf\n"
     "budget\tfriction\tstudent\t0.01342\t36.91 km/h\t0.4952 km/h\t26%\tdof\t4\n"
     "budget\tweight1\tnormal\t10 kg\t-0.02584 km/h/kg\t0.2584 km/h\t7%\tdof\tinf\n"
     "budget\tweight2\tnormal\t15 kg\t0.01722 km/h/kg\t0.2584 km/h\t7%\tdof\tinf\n"
     "budget\tcommon-weight\tnormal\t0.01\t0 km/h\t0 km/h\t0%\tdof\tinf\n"
     "gum\tstdev\t0.27 m/s\t0.97 km/h\n"
     "gum\tcoverage-factor\t2.002\tdof\t58\n"
     "gum\tinterval\t95%\t13.82 m/s\t14.89 m/s\t49.74 km/h\t53.61 km/h\n"
     "gum-check\tnot valid\t0.1 km/h\t0.12 km/h\t0.05 km/h\n"
     "limit\t50 km/h\t0.94515\t0.00066\tinconclusive\n"
     "trials\t120000\tseed\t7\tgenerator\txoshiro256**\tredraws\t0\tprocedure\tadaptive\n"
     "tolerance\t0.05 km/h\treached\t0.045 km/h\n",
     0},
};

class QuarnelCalcUncertaintyPinnedTest : public testing::TestWithParam<PinnedCase> {};

TEST_P(QuarnelCalcUncertaintyPinnedTest, FixedSeedGivesTheseBytesOnEveryPlatform) {
    const PinnedCase &row = GetParam();
    const ToolRun run = runTool({{"LC_ALL", "C"}}, row.args, "");
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, row.out);
}

INSTANTIATE_TEST_SUITE_P(Pinned, QuarnelCalcUncertaintyPinnedTest, testing::ValuesIn(pinnedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The same bytes on 1, 3 and 8 threads, for a fixed and an adaptive run.
TEST(QuarnelCalcUncertaintyTest, ThreadsGiveTheSameBytes) {
    for (const std::vector<std::string> &options :
         {std::vector<std::string>{"--trials", "123457", "--limit", "50"},
          std::vector<std::string>{"--limit", "49.9", "--coverage", "99"}}) {
        std::vector<std::string> outputs;
        for (const char *threads : {"1", "3", "8"}) {
            std::vector<std::string> args = options;
            args.insert(args.end(), {"--threads", threads});
            const ToolRun run = runTool(
                {{"LC_ALL", "C"}},
                with(args, {"9.5..10.5", "student:0.7:0.03:5", "normal:1000:10", "normal:1500:15"}),
                "");
            EXPECT_EQ(run.status, 0) << run.err;
            outputs.push_back(run.out);
        }
        EXPECT_EQ(outputs[1], outputs[0]);
        EXPECT_EQ(outputs[2], outputs[0]);
    }
}

// Two decimals hide a difference in the last bits of a speed; the digest of
// every trial's bits, in the trials' order, does not.
TEST(QuarnelCalcUncertaintyTest, FixedSeedGivesTheseSpeedsToTheLastBit) {
    using namespace quarnel;
    using namespace quarnel::analysis;
    UncertaintyOptionTexts options;
    options.requested = true;
    options.trials = "100000";
    options.commonWeightError = "2";
    const std::array<std::string_view, 4> inputs = {"triangular:9:10:11.5", "student:0.7:0.03:5",
                                                    "normal:1000:10", "1500..1520"};
    const auto outcome = computeSpeedUncertainty(inputs, options, {});
    ASSERT_TRUE(std::holds_alternative<SpeedUncertainty>(outcome));
    std::uint64_t digest = 0xcbf29ce484222325u; // FNV-1a over the speeds' bytes
    for (const double speed : std::get<SpeedUncertainty>(outcome).speeds) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &speed, sizeof bits);
        for (int k = 0; k < 8; ++k) {
            digest = (digest ^ ((bits >> (8 * k)) & 0xff)) * 0x100000001b3u;
        }
    }
    EXPECT_EQ(digest, 6984301793079278973u);
}

} // namespace
