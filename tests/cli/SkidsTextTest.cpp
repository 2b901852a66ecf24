// The friction of test skids: their mean, sample standard deviation and count
// against values worked out by hand, the speed-and-stopping-distance form
// against mu = v² / (2 g s), and the refusals.
#include "analysis/uncertainty/SkidsText.h"
#include "analysis/uncertainty/DistributionText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using quarnel::DecimalSeparator;
using namespace quarnel;
using namespace quarnel::analysis;

const DecimalSeparator point;
const DecimalSeparator comma(U',');

struct WorkedSkids {
    const char *text;
    DecimalSeparator separator;
    double mean;
    double s;
    std::size_t count;
};

// Worked by hand: 0.62, 0.70, 0.66 have mean 0.66 and squares about it
// 0.0016 + 0.0016 + 0 = 0.0032, so s = sqrt(0.0032 / 2) = 0.04. Adding 0.68
// and 0.64 keeps the mean and makes the squares 0.004: s = sqrt(0.001).
// 36 km/h is 10 m/s: 100 / (2 x 9.81 x 10) = 0.509684; 72 km/h over 25 m:
// 400 / 490.5 = 0.815494; their s is their difference over sqrt(2).
const WorkedSkids worked[] = {
    {"skids:0.62,0.70,0.66", point, 0.66, 0.04, 3},
    {"skids:0,62;0,70;0,66", comma, 0.66, 0.04, 3},
    {"skids:0.62,0.70,0.66,0.68,0.64", point, 0.66, 0.0316227766016838, 5},
    {"skids:36/10,72/25", point, 0.6625891946992865, 0.2162406058674457, 2},
    {"skids:36/10;72/25", comma, 0.6625891946992865, 0.2162406058674457, 2},
    {"skids: 0.5 , 0.7", point, 0.6, 0.1414213562373095, 2},
};

TEST(SkidsTextTest, MeanSAndCountAreThoseWorkedByHand) {
    for (const WorkedSkids &c : worked) {
        SCOPED_TRACE(c.text);
        const auto read = readSkids("friction", c.text, c.separator);
        ASSERT_TRUE(std::holds_alternative<SkidsSummary>(read));
        const auto &summary = std::get<SkidsSummary>(read);
        EXPECT_NEAR(summary.mean, c.mean, 1e-15);
        EXPECT_NEAR(summary.s, c.s, 1e-15);
        EXPECT_EQ(summary.count, c.count);
    }
}

TEST(SkidsTextTest, AStopGivesMuOfTheSpeedInMetresPerSecond) {
    EXPECT_NEAR(frictionOfStop(36, 10), 100 / 196.2, 1e-15);
    EXPECT_NEAR(frictionOfStop(72, 25), 400 / 490.5, 1e-15);
    // 50 km/h is 13.88889 m/s: 192.9012 / (19.62 x 14.2 = 278.604) = 0.692385.
    EXPECT_NEAR(frictionOfStop(50, 14.2), 0.692385, 1e-6);
}

TEST(SkidsTextTest, TheUncertaintyTakesThemAsStudentOfTheMean) {
    const auto read = readDistribution("friction", "skids:0.62,0.70,0.66,0.68,0.64", point);
    ASSERT_TRUE(std::holds_alternative<Distribution>(read));
    const auto &d = std::get<Distribution>(read);
    EXPECT_EQ(d.kind, Distribution::Kind::student);
    EXPECT_NEAR(d.a, 0.66, 1e-15);
    EXPECT_NEAR(d.b, std::sqrt(0.001), 1e-15);
    EXPECT_EQ(d.c, 5);
    EXPECT_EQ(d.meanText, "0.66");
}

TEST(SkidsTextTest, RefusesWhatIsNoListOfSkids) {
    const struct {
        const char *text;
        DecimalSeparator separator;
        const char *says;
    } refused[] = {
        {"skids:0.7", point, "fewer than 2"},
        {"skids:", point, "is not a positive number"},
        {"skids:0.7,abc", point, "'abc' is not a positive number"},
        {"skids:0.7,-0.6", point, "'-0.6' is not a positive number"},
        {"skids:0.7,0", point, "'0' is not a positive number"},
        {"skids:0.7,0.7,0.7", point, "all the same"},
        {"skids:0,7,0,6", comma, "is not a positive number"}, // "," is the mark: ";" separates
        {"skids:50/,0.6", point, "SPEED/DISTANCE"},
        {"skids:50/0,60/12", point, "SPEED/DISTANCE"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.text);
        const auto read = readSkids("friction", c.text, c.separator);
        ASSERT_TRUE(std::holds_alternative<Refusal>(read));
        EXPECT_NE(englishText(std::get<Refusal>(read)).find(c.says), std::string::npos)
            << englishText(std::get<Refusal>(read));
    }
}

TEST(SkidsTextTest, MoreThanTheMostSkidsIsRefusedWithoutReadingThemAll) {
    std::string text = "skids:0.7";
    for (std::size_t i = 0; i < mostSkids; ++i) {
        text += ",0.6";
    }
    const auto read = readSkids("friction", text, point);
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_NE(englishText(std::get<Refusal>(read)).find("more than 1000"), std::string::npos);
}

} // namespace

namespace {

// Two skids, as student:MEAN:S:2, leave the speed no standard deviation: the
// Monte Carlo refuses them and says how many are needed (found by fuzzing:
// "skids:73,71" was taken).
TEST(SkidsTextTest, TwoSkidsAreRefusedForTheMonteCarlo) {
    const auto read = readDistribution("friction", "skids:0.73,0.71", DecimalSeparator());
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_NE(englishText(std::get<Refusal>(read)).find("at least 3 test skids are needed"),
              std::string::npos)
        << englishText(std::get<Refusal>(read));
    EXPECT_TRUE(std::holds_alternative<Distribution>(
        readDistribution("friction", "skids:0.73,0.71,0.69", DecimalSeparator())));
}

} // namespace
