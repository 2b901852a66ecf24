// The warnings that state the practical ranges state the ones the check uses:
// the ranges are numbers in analysis/Plausibility.h and words in the
// catalogue's messages, and both must say the same.
#include <gtest/gtest.h>

#include "analysis/Plausibility.h"

#include <string>

namespace {

using quarnel::analysis::CoveredValues;
using quarnel::analysis::plausibilityWarning;
using quarnel::analysis::practicalRanges;

// The ranges as the messages write them, beside the values they stand for.
struct StatedRange {
    long double low;
    long double high;
    const char *words;
};

const StatedRange stated[] = {
    {0, 300, "above 300 m"},
    {0.1L, 1.2L, "outside 0.1 to 1.2"},
    {50, 60000, "outside 50 to 60,000 kg"},
    {50, 60000, "outside 50 to 60,000 kg"},
};

TEST(PracticalRangesTest, WarningsStateTheRangesTheCheckUses) {
    for (std::size_t input = 0; input < practicalRanges.size(); ++input) {
        EXPECT_EQ(practicalRanges[input].low, stated[input].low) << input;
        EXPECT_EQ(practicalRanges[input].high, stated[input].high) << input;
        const std::string typed = englishText(plausibilityWarning(input, "7"));
        const std::string covered =
            englishText(plausibilityWarning(input, "7", CoveredValues{6, 8}, {}));
        EXPECT_NE(typed.find(stated[input].words), std::string::npos) << typed;
        EXPECT_NE(covered.find(stated[input].words), std::string::npos) << covered;
    }
}

} // namespace
