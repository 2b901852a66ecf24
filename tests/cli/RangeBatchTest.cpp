#include "cli/RangeBatch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace quarnel;

namespace {

const std::string header =
    "distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,kmh_high,error\n";

struct RangeBatchCase {
    const char *name;
    std::string input;
    std::string output; // after the header
    bool allComputed;
};

void PrintTo(const RangeBatchCase &row, std::ostream *out) {
    *out << row.name;
}

const RangeBatchCase rangeBatchCases[] = {
    {"NoRows", "", "", true},
    {"IntervalsAndSingles",
     "9.5..10.5,0.65..0.8,1000,1500\n\n10,0.7,1000,1500\r\n25,0.75,1100..1300,1100..1300\n",
     "9.5..10.5,0.65..0.8,1000,1500,13.48 m/s,48.53 km/h,15.72 m/s,56.6 km/h,\n"
     "10,0.7,1000,1500,14.35 m/s,51.67 km/h,14.35 m/s,51.67 km/h,\n"
     "25,0.75,1100..1300,1100..1300,17.64 m/s,63.52 km/h,20.85 m/s,75.06 km/h,\n",
     true},
    {"InputErrorThenGoodRow", "10,0.8..0.65,1000,1500\n20..30,0.7,1000,1500\n",
     "10,0.8..0.65,1000,1500,,,,,friction: low bound '0.8' is above high bound '0.65'\n"
     "20..30,0.7,1000,1500,20.3 m/s,73.07 km/h,24.86 m/s,89.5 km/h,\n",
     false},
    {"NotPositive", "0,0.7,1000,1500\n",
     "0,0.7,1000,1500,,,,,distance: '0' is not positive (with --range every bound must be)\n",
     false},
    {"CornerError", "1..1E300,1,1E-10..1,1\n",
     "1..1E300,1,1E-10..1,1,,,,,highest corner (distance 1E300; friction 1; weight1 1E-10; "
     "weight2 1): EOverflow: Floating point overflow\n",
     false},
    {"QuotedCommaBound", "\"9,5..10,5\",0.7,1000,1500\n",
     "\"9,5..10,5\",0.7,1000,1500,,,,,\"distance: low bound '9,5' is not a number\"\n", false},
    {"TooFewFields", "10..11,0.7\n",
     "10..11,0.7,,,,,,,\"Malformed row: expected 4 fields, found 2\"\n", false},
};

class RangeBatchTest : public testing::TestWithParam<RangeBatchCase> {};

TEST_P(RangeBatchTest, WritesBothBoundsPerRow) {
    const RangeBatchCase &row = GetParam();
    std::istringstream in(row.input);
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(cli::runRangeBatch(in, out, errors, {}).allComputed, row.allComputed);
    EXPECT_EQ(out.str(), header + row.output);
}

INSTANTIATE_TEST_SUITE_P(Inputs, RangeBatchTest, testing::ValuesIn(rangeBatchCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
