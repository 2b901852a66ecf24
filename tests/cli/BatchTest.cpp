#include "cli/Batch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace quarnel;

namespace {

const std::string header = "distance,friction,weight1,weight2,ms,kmh,error\n";

struct BatchCase {
    const char *name;
    std::string input;
    std::string output; // whole, header included
    int status;         // 0 all computed, 1 a row not, 2 refused
};

void PrintTo(const BatchCase &row, std::ostream *out) {
    *out << row.name;
}

using namespace std::string_literals;

// A row of exactly the given number of bytes (before its line end): the last
// weight written with leading zeros.
std::string rowOfBytes(std::size_t bytes) {
    const std::string start = "10,0.7,1000,";
    return start + std::string(bytes - start.size() - 4, '0') + "1500";
}

const BatchCase batchCases[] = {
    {"NoRows", "", header, 0},
    {"Computed", "10,0.7,1000,1500\n25,0.75,1200,1200\n",
     header + "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n25,0.75,1200,1200,19.18 m/s,69.05 km/h,\n",
     0},
    {"BlankLinesSkipped", "\n10,0.7,1000,1500\r\n\r\n",
     header + "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n", 0},
    {"ComputationError", "0.00,0.00,0.00,0.00\n",
     header + "0.00,0.00,0.00,0.00,,,EInvalidOp: Invalid floating point operation\n", 1},
    {"QuotedInputAndError", "\"1,5\",1,1,1\n",
     header + "\"1,5\",1,1,1,,,\"EConvertError: '1,5' is not a valid floating point value\"\n", 1},
    {"TooFewFields", "10,0.7\n",
     header + "10,0.7,,,,,\"Malformed row: expected 4 fields, found 2\"\n", 1},
    {"TooManyFieldsThenGoodRow", "1,2,3,4,5\n10,0.7,1000,1500\n",
     header + "1,2,3,4,,,\"Malformed row: expected 4 fields, found 5\"\n"
              "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n",
     1},
    {"UnclosedQuote", "10,0.7,1000,\"1500\n",
     header + "10,0.7,1000,\"1500\n\",,,Malformed row: a quoted field is not closed\n", 1},
    // The longest row kept, and one byte more: an error row, and the run goes on.
    {"RowAtTheLengthLimit", rowOfBytes(65536) + "\n",
     header + rowOfBytes(65536) + ",14.35 m/s,51.67 km/h,\n", 0},
    {"RowOneByteOverTheLimit", rowOfBytes(65537) + "\n10,0.7,1000,1500\n",
     header +
         ",,,,,,Malformed row: longer than 65536 bytes\n10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n",
     1},
    {"QuotedLineEndsInALongRowAreNoRowEnds",
     "\"" + std::string(70000, 'x') + "\n10,0.7,1000,1500\n\",1,1,1\n10,0.7,1000,1500\n",
     header +
         ",,,,,,Malformed row: longer than 65536 bytes\n10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n",
     1},
    // A NUL byte (binary data, /dev/zero): the reading stops there.
    {"NulByteEndsTheReading", "10,0.7,1000,1500\n1,2\0,3,4\n10,0.7,1000,1500\n"s,
     header + "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n"
              ",,,,,,Not CSV text: a NUL byte (UTF-16 or binary data); the rest of the input "
              "was not read\n",
     1},
    // In the first row (UTF-16 without its mark): refused, nothing written.
    {"NulByteAtTheStart", "\0\0\0\0"s, "", 2},
    {"Utf16WithoutMark", "1\0000\0,\0000\0.\0007\0,\0"s, "", 2},
};

class BatchTest : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchTest, WritesOneRowPerScenario) {
    const BatchCase &row = GetParam();
    std::istringstream in(row.input);
    std::ostringstream out;
    std::ostringstream errors;
    const cli::BatchOutcome outcome = cli::runBatch(in, out, errors, {});
    EXPECT_EQ(cli::batchExitStatus(outcome), row.status);
    EXPECT_EQ(out.str(), row.output);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BatchTest, testing::ValuesIn(batchCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
