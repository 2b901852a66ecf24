// Reading the inputs of --uncertainty: each form, and each way to get one wrong.
#include <gtest/gtest.h>

#include "analysis/uncertainty/DistributionText.h"

#include <string>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

struct ReadCase {
    const char *text;
    Distribution::Kind kind;
    double a, b, c;
    const char *meanText;
};

void PrintTo(const ReadCase &row, std::ostream *out) {
    *out << row.text;
}

using Kind = Distribution::Kind;
const ReadCase readCases[] = {
    {"10", Kind::fixed, 10, 0, 0, "10"},
    {" 1e3 ", Kind::fixed, 1000, 0, 0, " 1e3 "},
    {"0.55..0.70", Kind::rectangular, 0.55, 0.70, 0, "0.625"},
    {".5..1", Kind::rectangular, 0.5, 1, 0, "0.75"},
    {"7..7", Kind::fixed, 7, 7, 0, "7"},
    {"normal:10:0.5", Kind::normal, 10, 0.5, 0, "10"},
    {"normal: 1E1 :5e-1", Kind::normal, 10, 0.5, 0, " 1E1 "},
    {"triangular:0.6:0.7:0.9", Kind::triangular, 0.6, 0.9, 0.7, "0.733333333333333"},
    {"triangular:1:1:2", Kind::triangular, 1, 2, 1, "1.33333333333333"},
    {"triangular:3:3:3", Kind::fixed, 3, 3, 3, "3"},
    {"student:0.7:0.03:5", Kind::student, 0.7, 0.03, 5, "0.7"},
};

class ReadDistributionTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadDistributionTest, ReadsTheFormAndItsNumbers) {
    const ReadCase &row = GetParam();
    const auto read = readDistribution("friction", row.text, DecimalSeparator{});
    ASSERT_TRUE(std::holds_alternative<Distribution>(read)) << englishText(std::get<Refusal>(read));
    const auto &distribution = std::get<Distribution>(read);
    EXPECT_EQ(distribution.kind, row.kind);
    EXPECT_DOUBLE_EQ(distribution.a, row.a);
    if (row.kind != Kind::fixed) {
        EXPECT_DOUBLE_EQ(distribution.b, row.b);
        EXPECT_DOUBLE_EQ(distribution.c, row.c);
    }
    EXPECT_EQ(distribution.meanText, row.meanText);
}

INSTANTIATE_TEST_SUITE_P(Forms, ReadDistributionTest, testing::ValuesIn(readCases));

TEST(ReadDistributionTest, NumbersFollowTheSeparatorInForce) {
    const DecimalSeparator comma(U',');
    const auto read = readDistribution("friction", "normal:9,5:0,25", comma);
    ASSERT_TRUE(std::holds_alternative<Distribution>(read));
    EXPECT_EQ(std::get<Distribution>(read).a, 9.5);
    EXPECT_EQ(std::get<Distribution>(read).b, 0.25);
    const auto interval = readDistribution("friction", "9,5..10,5", comma);
    ASSERT_TRUE(std::holds_alternative<Distribution>(interval));
    EXPECT_EQ(std::get<Distribution>(interval).meanText, "10");
    EXPECT_TRUE(
        std::holds_alternative<Refusal>(readDistribution("friction", "normal:9.5:0.25", comma)));
}

struct RefusalCase {
    const char *text;
    const char *reason;
};

void PrintTo(const RefusalCase &row, std::ostream *out) {
    *out << row.text;
}

const RefusalCase refusalCases[] = {
    {"abc", "'abc' is not a number (an input is a number, LOW..HIGH, normal:MEAN:SD, "
            "triangular:LOW:MODE:HIGH or student:MEAN:S:N)"},
    {"", "'' is not a number (an input is a number, LOW..HIGH, normal:MEAN:SD, "
         "triangular:LOW:MODE:HIGH or student:MEAN:S:N)"},
    {"gauss:1:2", "'gauss:1:2' is not one of the forms a number, LOW..HIGH, normal:MEAN:SD, "
                  "triangular:LOW:MODE:HIGH or student:MEAN:S:N"},
    {"Normal:1:0.1", "'Normal:1:0.1' is not one of the forms a number, LOW..HIGH, "
                     "normal:MEAN:SD, triangular:LOW:MODE:HIGH or student:MEAN:S:N"},
    {"normal:10", "'normal:10' needs 2 numbers (normal:MEAN:SD), not 1"},
    {"normal:10:1:2", "'normal:10:1:2' needs 2 numbers (normal:MEAN:SD), not 3"},
    {"triangular:1:2", "'triangular:1:2' needs 3 numbers (triangular:LOW:MODE:HIGH), not 2"},
    {"student:1:2", "'student:1:2' needs 3 numbers (student:MEAN:S:N), not 2"},
    {"normal:x:1", "MEAN 'x' is not a number"},
    {"normal:10:", "SD '' is not a number"},
    {"normal:10:0", "SD '0' is not positive"},
    {"normal:10:-1", "SD '-1' is not positive"},
    {"normal:1e400:1", "MEAN '1e400' lies beyond the range of a double"},
    {"10..9", "low bound '10' is above high bound '9'"},
    {"1...5", "'1...5' holds more than one '..' (an interval is LOW..HIGH)"},
    {"1..x", "high bound 'x' is not a number"},
    {"triangular:3:2:1", "LOW '3' is above HIGH '1'"},
    {"triangular:1:5:3", "MODE '5' lies outside 1..3"},
    {"triangular:1:0.5:3", "MODE '0.5' lies outside 1..3"},
    {"student:0.7:0.03:1", "N '1' is not a whole number of at least 3"},
    {"student:0.7:0.03:2.5", "N '2.5' is not a whole number of at least 3"},
    {"student:0.7:0.00001:2",
     "N '2': the mean of 2 measurements follows Student's t with 1 degree of freedom, which has "
     "no variance, so the speed would have no standard deviation; at least 3 measurements (test "
     "skids) are needed"},
    {"student:0.7:0:5", "S '0' is not positive"},
    {"0", "'0' is not positive (a distance, a friction or a weight is a positive quantity)"},
    {"-0", "'-0' is not positive (a distance, a friction or a weight is a positive quantity)"},
    {"-1..1", "'-1..1' puts 0.5 of its probability at or below zero; at most 0.01 may be cut "
              "off there (a distance, a friction or a weight is positive)"},
    {"normal:1:1", "'normal:1:1' puts 0.16 of its probability at or below zero; at most 0.01 "
                   "may be cut off there (a distance, a friction or a weight is positive)"},
    // 2.3 standard deviations leave 0.0107 below zero; 2.33 leave 0.0099.
    {"normal:2.3:1", "'normal:2.3:1' puts 0.011 of its probability at or below zero; at most "
                     "0.01 may be cut off there (a distance, a friction or a weight is positive)"},
    {"triangular:-1:2:3", "'triangular:-1:2:3' puts 0.083 of its probability at or below zero; "
                          "at most 0.01 may be cut off there (a distance, a friction or a weight "
                          "is positive)"},
    // Just above a hundredth: 1.0001 of 100.0001 lies below zero.
    {"-1.0001..99", "'-1.0001..99' puts 0.010001 of its probability at or below zero; at most 0.01 "
                    "may be cut off there (a distance, a friction or a weight is positive)"},
    // Student's t has heavier tails than the normal: 3.5 scale units from
    // zero still leave 1.2 % there with 4 degrees of freedom (2.33 leave 1 %
    // of a normal).
    {"student:0.7:0.4472136:5", "'student:0.7:0.4472136:5' puts 0.012 of its probability at or "
                                "below zero; at most 0.01 may be cut off there (a distance, a "
                                "friction or a weight is positive)"},
};

class RefuseDistributionTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefuseDistributionTest, GivesTheReason) {
    const RefusalCase &row = GetParam();
    const auto read = readDistribution("friction", row.text, DecimalSeparator{});
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_EQ(englishText(std::get<Refusal>(read)), std::string("friction: ") + row.reason);
}

INSTANTIATE_TEST_SUITE_P(BadInputs, RefuseDistributionTest, testing::ValuesIn(refusalCases));

// A hundredth cut off is taken: exactly (1 of 100 below zero), a normal 2.33
// standard deviations from zero (0.0099), a few test skids' Student input
// (student:0.62:0.04:5 leaves 2.1e-6), three skids (heavy tails, taken).
TEST(RefuseDistributionTest, AcceptsWhatCutsAtMostOneHundredthAtZero) {
    for (const char *text : {"-1..99", "normal:2.33:1", "0..1", "student:0.62:0.04:5",
                             "student:0.7:0.03:3", "triangular:-0.1:1:10"}) {
        EXPECT_TRUE(std::holds_alternative<Distribution>(readDistribution("friction", text, {})))
            << text;
    }
}

} // namespace
