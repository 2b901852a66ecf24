#include "analysis/range/IntervalText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace quarnel;
using namespace quarnel::analysis;

namespace {

struct SplitCase {
    const char *name;
    std::string_view text;
    std::optional<analysis::IntervalText> expected; // nothing: refused
};

void PrintTo(const SplitCase &row, std::ostream *out) {
    *out << row.name;
}

const SplitCase splitCases[] = {
    {"PointBounds", "9.5..10.5", analysis::IntervalText{"9.5", "10.5", true}},
    {"LowStartsWithSeparator", ".5..1", IntervalText{".5", "1", true}},
    {"HighEndsWithSeparator", "1..5.", IntervalText{"1", "5.", true}},
    {"CommaBounds", "9,5..10,5", IntervalText{"9,5", "10,5", true}},
    {"BlanksAroundMark", " 9.5 .. 10.5 ", IntervalText{" 9.5 ", " 10.5 ", true}},
    {"EmptyLow", "..5", IntervalText{"", "5", true}},
    {"EmptyHigh", "5..", IntervalText{"5", "", true}},
    {"MarkAlone", "..", IntervalText{"", "", true}},
    {"SingleNumber", "10.5", IntervalText{"10.5", "10.5", false}},
    {"LoneSeparator", ".", IntervalText{".", ".", false}},
    {"Empty", "", IntervalText{"", "", false}},
    {"ThreeDotsAmbiguous", "1...5", std::nullopt},
    {"FourDots", "1....5", std::nullopt},
    {"TwoMarks", "1..2..3", std::nullopt},
    {"ThreeDotsAtEnd", "1...", std::nullopt},
};

class SplitIntervalTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitIntervalTest, SplitsAtTheOneMark) {
    const SplitCase &row = GetParam();
    const auto split = analysis::splitInterval(row.text);
    ASSERT_EQ(split.has_value(), row.expected.has_value());
    if (split) {
        EXPECT_EQ(split->low, row.expected->low);
        EXPECT_EQ(split->high, row.expected->high);
        EXPECT_EQ(split->isInterval, row.expected->isInterval);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitIntervalTest, testing::ValuesIn(splitCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
