#include "cli/Csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace quarnel::cli;

namespace {

using Fields = std::vector<std::string>;

struct ReadCase {
    const char *name;
    std::string input;
    std::vector<Fields> records;
    bool lastWellFormed = true;
};

void PrintTo(const ReadCase &row, std::ostream *out) {
    *out << row.name;
}

const ReadCase readCases[] = {
    {"EmptyInput", "", {}},
    {"OneRecord", "a,b,c,d\n", {{"a", "b", "c", "d"}}},
    {"NoFinalLineBreak", "a,b", {{"a", "b"}}},
    {"CrLfLineBreaks", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
    {"LoneCarriageReturnKept", "a\rb", {{"a\rb"}}},
    {"BlanksKept", " 1 , 2 ", {{" 1 ", " 2 "}}},
    {"EmptyFields", ",,\n", {{"", "", ""}}},
    {"BlankLine", "\n", {{""}}},
    {"QuotedComma", "\"1,5\",2\n", {{"1,5", "2"}}},
    {"DoubledQuote", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
    {"QuotedLineBreak", "\"a\r\nb\",c\n", {{"a\r\nb", "c"}}},
    {"QuoteInsideUnquotedField", "a\"b,c\n", {{"a\"b", "c"}}},
    {"TextAfterClosingQuote", "\"a\"b,c\n", {{"ab", "c"}}},
    {"UnclosedQuote", "x,\"abc\n", {{"x", "abc\n"}}, false},
};

class CsvReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, SplitsRecordsAndFields) {
    const ReadCase &row = GetParam();
    std::istringstream in(row.input);
    CsvReader reader(in);
    std::vector<Fields> records;
    bool lastWellFormed = true;
    while (const auto record = reader.next()) {
        records.push_back(record->fields);
        lastWellFormed = record->wellFormed;
    }
    EXPECT_EQ(records, row.records);
    EXPECT_EQ(lastWellFormed, row.lastWellFormed);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CsvReadTest, testing::ValuesIn(readCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct WriteCase {
    const char *name;
    Fields fields;
    std::string line;
};

void PrintTo(const WriteCase &row, std::ostream *out) {
    *out << row.name;
}

const WriteCase writeCases[] = {
    {"Plain", {"14.35 m/s", "51.67 km/h"}, "14.35 m/s,51.67 km/h\n"},
    {"EmptyFields", {"", "", ""}, ",,\n"},
    {"BlanksUnquoted", {" 1 "}, " 1 \n"},
    {"Comma", {"1,5", "x"}, "\"1,5\",x\n"},
    {"Quote", {"EConvertError: 'a\"b' is not"}, "\"EConvertError: 'a\"\"b' is not\"\n"},
    {"LineBreaks", {"a\nb", "c\rd"}, "\"a\nb\",\"c\rd\"\n"},
};

class CsvWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(CsvWriteTest, QuotesWhereNeededAndReadsBack) {
    const WriteCase &row = GetParam();
    std::ostringstream out;
    writeCsvRecord(out, row.fields);
    EXPECT_EQ(out.str(), row.line);

    std::istringstream in(out.str());
    EXPECT_EQ(CsvReader(in).next()->fields, row.fields);
}

INSTANTIATE_TEST_SUITE_P(Records, CsvWriteTest, testing::ValuesIn(writeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
