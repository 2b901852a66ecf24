// The computation from texts read once (as --range reads its bounds for
// their checks) gives every known answer of validation/cases.tsv that the
// computation from the texts gives.
#include "calc/CalcErrors.h"
#include "calc/ErrorText.h"
#include "calc/NumberText.h"
#include "calc/SpeedComputation.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace quarnel;

namespace {

std::vector<std::string> tabFields(const std::string &line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        fields.push_back(field);
    }
    return fields;
}

std::string outcomeOf(const ReadInputs &values) {
    try {
        const SpeedResult result = computeSpeed(values, Separators{});
        return result.metersPerSecondText + " " + result.kilometersPerHourText;
    } catch (const CalcError &error) {
        return errorText(error);
    }
}

TEST(ReadInputsSpeedTest, GivesTheKnownAnswersOfTheTextsItWasReadFrom) {
    std::ifstream table(QUARNEL_CASES_TABLE);
    ASSERT_TRUE(table) << QUARNEL_CASES_TABLE;
    int checked = 0;
    for (std::string line; std::getline(table, line);) {
        const std::vector<std::string> fields = tabFields(line);
        if (line.empty() || line[0] == '#' || fields.size() < 6 || fields[0] != ".") {
            continue;
        }
        std::array<long double, 4> values{};
        bool read = true;
        for (std::size_t i = 0; i < values.size(); ++i) {
            try {
                values[i] = textToNumber(fields[i + 1], DecimalSeparator{});
            } catch (const EConvertError &) {
                read = false; // no number: refused before any computation
            }
        }
        if (!read) {
            continue;
        }
        EXPECT_EQ(outcomeOf({values[0], values[1], values[2], values[3]}), fields[5]) << line;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

} // namespace
