// --batch's header row, its columns written back, its output formats, the
// encodings of its input and its hint about ";"-separated rows: each against
// rows and outputs written out by hand.
#include "cli/Batch.h"
#include "cli/BatchCommand.h"
#include "cli/RangeBatch.h"

#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace quarnel;
using namespace std::string_literals;

namespace {

// The UTF-16 bytes of a text, with its byte-order mark: each unit split in two bytes.
std::string utf16(std::u16string_view text, bool bigEndian, bool mark = true) {
    std::string bytes;
    // Works on units, not characters, so an unpaired surrogate in a test text is written out as it
    // stands.
    const auto put = [&](char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The mark 0xFEFF becomes FF FE in little-endian order and FE FF in big-endian order.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    };
    // Left out for the case of UTF-16 that does not announce itself.
    if (mark) {
        put(0xFEFF);
    }
    for (const char16_t unit : text) {
        put(unit);
    }
    return bytes;
}

// Selects the function under test: runBatch for single values, runRangeBatch for low..high ranges.
enum class Mode { speeds, ranges };

// An input with the complete output and the exit status expected. The fields from status on have
// defaults, so a plain row of a table needs just its name, input and output.
struct RowsCase {
    const char *name;
    std::string input;
    std::string output; // whole, header included
    int status = 0;     // 0 all computed, 1 a row not, 2 refused
    cli::OutputFormat format = cli::OutputFormat::text;
    // Stands for three settings at once; settingsOf sets them.
    bool decimalComma = false;
    Mode mode = Mode::speeds;
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const RowsCase &row, std::ostream *out) {
    *out << row.name;
}

// Turns a row into the settings of a run. With the decimal comma the separators, the delimiter and
// the flag change together: a "," inside numbers can no longer separate fields, so ";" does.
cli::BatchSettings settingsOf(const RowsCase &row) {
    cli::BatchSettings settings;
    settings.format = row.format;
    if (row.decimalComma) {
        // The first separator is for the texts, the second for the constant 9.81, which keeps its
        // ".".
        settings.separators = Separators(DecimalSeparator(U','), DecimalSeparator{});
        settings.delimiter = ';';
        settings.decimalComma = true;
    }
    return settings;
}

// The header put above the results when the input has none of its own. It and the two strings
// below are joined into the tables during their initialization and so must stay above them.
const std::string textHeader = "distance,friction,weight1,weight2,ms,kmh,error\n";
const std::string row10 = "10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n";
const std::string notUtf16Tail =
    " (a surrogate without its pair or an odd byte at the end); the rest of the input was not "
    "read\n";

// A line is a header when the four input names each occur once, in English or Spanish, in whatever
// order, letter case or spacing; otherwise it is taken as data and fails as such. The header is
// written back as typed. Result columns of an earlier run are dropped and computed afresh. A short
// row is filled with empty fields so that its error still lands in the last column: after
// "A,10,0.7" come two missing inputs and two empty speeds.
const RowsCase headerCases[] = {
    {"EnglishHeader", "distance,friction,weight1,weight2\n10,0.7,1000,1500\n", textHeader + row10},
    {"SpanishHeaderInAnyCase", "Distancia, ROZAMIENTO ,Peso 1,peso_2\n10,0.7,1000,1500\n",
     "Distancia, ROZAMIENTO ,Peso 1,peso_2,ms,kmh,error\n" + row10},
    {"HeaderOnly", "distancia,rozamiento,peso1,peso2\n",
     "distancia,rozamiento,peso1,peso2,ms,kmh,error\n"},
    {"HeaderAfterABlankLine", "\r\nmasa2,masa1,rozamiento,distancia\r\n1500,1000,0.7,10\r\n",
     "masa2,masa1,rozamiento,distancia,ms,kmh,error\n1500,1000,0.7,10,14.35 m/s,51.67 km/h,\n"},
    {"OtherColumnsWrittenBack",
     "caso,distancia,rozamiento,peso1,peso2,nota\nA-1,10,0.7,1000,1500,\"frenada, seco\"\n",
     "caso,distancia,rozamiento,peso1,peso2,nota,ms,kmh,error\n"
     "A-1,10,0.7,1000,1500,\"frenada, seco\",14.35 m/s,51.67 km/h,\n"},
    {"OwnOutputReadAgain",
     textHeader + row10 + "25,0.75,1200,1200,,,EInvalidOp: Invalid floating point operation\n",
     textHeader + row10 + "25,0.75,1200,1200,19.18 m/s,69.05 km/h,\n"},
    {"OwnCsvOutputReadAgain",
     "distance,friction,weight1,weight2,speed_ms,speed_kmh,error\n10,0.7,1000,1500,14.35,51.67,\n",
     textHeader + row10},
    {"RowOfAnotherLength", "caso,distance,friction,weight1,weight2\nA,10,0.7\n",
     "caso,distance,friction,weight1,weight2,ms,kmh,error\n"
     "A,10,0.7,,,,,\"Malformed row: expected 5 fields, found 3\"\n",
     1},
    {"NameTwiceIsNoHeader", "distance,distance,weight1,weight2\n",
     textHeader +
         "distance,distance,weight1,weight2,,,EConvertError: 'distance' is not a valid floating "
         "point value\n",
     1},
    {"NameMissingIsNoHeader", "distancia,rozamiento,peso1\n",
     textHeader + "distancia,rozamiento,peso1,,,,\"Malformed row: expected 4 fields, found 3\"\n",
     1},
    {"RangeHeaderWrittenBack",
     "caso,distancia,rozamiento,peso1,peso2\nA,9.5..10.5,0.65..0.8,1000,1500\n",
     "caso,distancia,rozamiento,peso1,peso2,ms_low,kmh_low,ms_high,kmh_high,error\n"
     "A,9.5..10.5,0.65..0.8,1000,1500,13.48 m/s,48.53 km/h,15.72 m/s,56.6 km/h,\n",
     0, cli::OutputFormat::text, false, Mode::ranges},
};

// CSV puts the unit in the column name and leaves it out of the value; with the decimal comma the
// value is written "14,35". JSON writes one object per row and no header, keeps the inputs as
// typed ("0,7") but gives the speeds as numbers with a point. "row" counts the header, so the
// first data row below one is 2. Fields missing from a short row are null. Columns with an empty
// or repeated name are named by position: "column 1", "column 6", "column 7". Ranges pair low with
// low: 9.5 and 0.65 give 13.48 m/s.
const RowsCase formatCases[] = {
    {"Csv", "caso,distance,friction,weight1,weight2\nA,10,0.7,1000,1500\nB,0,0,0,0\n",
     "caso,distance,friction,weight1,weight2,speed_ms,speed_kmh,error\nA,10,0.7,1000,1500,14.35,"
     "51.67,\nB,0,0,0,0,,,EInvalidOp: Invalid floating point operation\n",
     1, cli::OutputFormat::csv},
    {"CsvWithDecimalComma", "10;0,7;1000;1500\n",
     "distance;friction;weight1;weight2;speed_ms;speed_kmh;error\n10;0,7;1000;1500;14,35;51,67;\n",
     0, cli::OutputFormat::csv, true},
    {"CsvRanges", "9.5..10.5,0.65..0.8,1000,1500\n",
     "distance,friction,weight1,weight2,speed_ms_low,speed_kmh_low,speed_ms_high,speed_kmh_high,"
     "error\n9.5..10.5,0.65..0.8,1000,1500,13.48,48.53,15.72,56.6,\n",
     0, cli::OutputFormat::csv, false, Mode::ranges},
    {"Json", "caso,distance,friction,weight1,weight2\nA,10,0.7,1000,1500\nB,0,0,0,0\n",
     R"({"row":2,"distance":"10","friction":"0.7","weight1":"1000","weight2":"1500","columns":{"caso":"A"},"ms":14.35,"kmh":51.67,"error":null})"
     "\n"
     R"({"row":3,"distance":"0","friction":"0","weight1":"0","weight2":"0","columns":{"caso":"B"},"ms":null,"kmh":null,"error":"EInvalidOp: Invalid floating point operation"})"
     "\n",
     1, cli::OutputFormat::json},
    {"JsonWithDecimalComma", "10;0,7;1000;1500\n",
     R"({"row":1,"distance":"10","friction":"0,7","weight1":"1000","weight2":"1500","columns":{},"ms":14.35,"kmh":51.67,"error":null})"
     "\n",
     0, cli::OutputFormat::json, true},
    {"JsonShortRowAndEscapes", "nota,distance,friction,weight1,weight2\n\"a \"\"b\"\"\\\tc\",10\n",
     R"({"row":2,"distance":"10","friction":null,"weight1":null,"weight2":null,"columns":{"nota":"a \"b\"\\\u0009c"},"ms":null,"kmh":null,"error":"Malformed row: expected 5 fields, found 2"})"
     "\n",
     1, cli::OutputFormat::json},
    {"JsonEmptyAndRepeatedNames",
     ",distance,friction,weight1,weight2,x,x\np,10,0.7,1000,1500,1,2\n",
     R"({"row":2,"distance":"10","friction":"0.7","weight1":"1000","weight2":"1500","columns":{"column 1":"p","column 6":"1","column 7":"2"},"ms":14.35,"kmh":51.67,"error":null})"
     "\n",
     0, cli::OutputFormat::json},
    {"JsonRanges", "9.5..10.5,0.65..0.8,1000,1500\n10,0.8..0.65,1000,1500\n",
     R"({"row":1,"distance":"9.5..10.5","friction":"0.65..0.8","weight1":"1000","weight2":"1500","columns":{},"ms_low":13.48,"kmh_low":48.53,"ms_high":15.72,"kmh_high":56.6,"error":null})"
     "\n"
     R"({"row":2,"distance":"10","friction":"0.8..0.65","weight1":"1000","weight2":"1500","columns":{},"ms_low":null,"kmh_low":null,"ms_high":null,"kmh_high":null,"error":"friction: low bound '0.8' is above high bound '0.65'"})"
     "\n",
     1, cli::OutputFormat::json, false, Mode::ranges},
    {"JsonNoRows", "distance,friction,weight1,weight2\n", "", 0, cli::OutputFormat::json},
};

// The car is a surrogate pair in UTF-16 and four bytes in UTF-8, so it exercises the longest form
// of both encodings.
const char16_t *const spanishRows16 =
    u"caso,distancia,rozamiento,peso1,peso2\r\nObservación 🚗,10,0.7,1000,1500\r\n";
// The output is UTF-8 without a mark and with plain line feeds, whatever the encoding and line
// ends of the input.
const std::string spanishRowsOut = "caso,distancia,rozamiento,peso1,peso2,ms,kmh,error\n"
                                   "Observación 🚗,10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n";

// A fault in the first row refuses the input: no output at all and status 2. A later fault keeps
// the rows already computed, adds one row holding just the error and ends with status 1. Byte
// positions count from 0 and include the mark: the first row is 17 characters, so in UTF-16 the
// second starts at 2 + 34 = 36, and the surrogate after "1," stands at 40. The row with a NUL uses
// the s suffix, without which the text would end there.
const RowsCase encodingCases[] = {
    {"Utf16LittleEndian", utf16(spanishRows16, false), spanishRowsOut},
    {"Utf16BigEndian", utf16(spanishRows16, true), spanishRowsOut},
    {"Utf8WithMark",
     "\xEF\xBB\xBF"
     "caso,distancia,rozamiento,peso1,peso2\r\nObservación 🚗,10,0.7,1000,1500\r\n",
     spanishRowsOut},
    {"Utf8WithoutMark", "caso,distancia,rozamiento,peso1,peso2\nObservación 🚗,10,0.7,1000,1500\n",
     spanishRowsOut},
    {"Utf16WithoutMark", utf16(u"10,0.7,1000,1500\n", false, false), "", 2},
    {"SurrogateWithoutPairInTheFirstRow", utf16(u"10,\xD800,1000,1500\n", false), "", 2},
    {"LowSurrogateFirstLater", utf16(u"10,0.7,1000,1500\n1,\xDC00,1,1\n", true),
     textHeader + row10 + ",,,,,,Not UTF-16 text at byte 40" + notUtf16Tail, 1},
    {"OddByteAtTheEnd", utf16(u"10,0.7,1000,1500\n", false) + "1",
     textHeader + row10 + ",,,,,,Not UTF-16 text at byte 36" + notUtf16Tail, 1},
    {"NulCharacterInUtf16", utf16(u"10,0.7,1000,1500\n1\0,1,1,1\n"s, false),
     textHeader + row10 +
         ",,,,,,Not CSV text: a NUL byte (UTF-16 or binary data); the rest of the input was not "
         "read\n",
     1},
    {"Latin1InTheFirstRow", "caso,distancia,rozamiento,peso1,peso2,observaci\xF3n\n", "", 2},
    {"Latin1Later", "10,0.7,1000,1500\nA\xF3,1,1,1\n10,0.7,1000,1500\n",
     textHeader + row10 + ",,,,,,Not UTF-8 text at byte 18; the rest of the input was not read\n",
     1},
    {"TruncatedCharacterAtTheEnd", "10,0.7,1000,1500\n10,0.7,1000,1500\xE2\x82",
     textHeader + row10 + ",,,,,,Not UTF-8 text at byte 33; the rest of the input was not read\n",
     1},
    {"SurrogateInUtf8", "10,0.7,1000,1500\n\xED\xA0\x80\n",
     textHeader + row10 + ",,,,,,Not UTF-8 text at byte 17; the rest of the input was not read\n",
     1},
};

// One fixture for the three tables of RowsCase.
class BatchRowsTest : public testing::TestWithParam<RowsCase> {};

// Runs a row entirely in memory and compares status, output and error stream.
TEST_P(BatchRowsTest, WritesTheRowsExpected) {
    const RowsCase &row = GetParam();
    std::istringstream in(row.input);
    std::ostringstream out;
    std::ostringstream errors;
    const cli::BatchSettings settings = settingsOf(row);
    // Both functions take the same streams and settings and return the same outcome type, so the
    // checks below serve either.
    const cli::BatchOutcome outcome = row.mode == Mode::ranges
                                          ? cli::runRangeBatch(in, out, errors, settings)
                                          : cli::runBatch(in, out, errors, settings);
    EXPECT_EQ(cli::batchExitStatus(outcome), row.status);
    EXPECT_EQ(out.str(), row.output);
    // A text fault is said on errors as well, whether refused or not.
    const bool textFault = row.output.find("was not read") != std::string::npos;
    // Holds in both directions: the error stream has text exactly when the output has an error row
    // about unread input. For a refused input the output is empty, so the error stream must be
    // empty too.
    EXPECT_EQ(!errors.str().empty(), textFault) << errors.str();
    // A refusal is carried in the outcome, where the caller can find it, and goes with status 2
    // alone.
    EXPECT_EQ(outcome.refused.has_value(), row.status == 2);
}

// The three instantiations have different prefixes, so a row name has to be unique within its own
// table only.
INSTANTIATE_TEST_SUITE_P(Header, BatchRowsTest, testing::ValuesIn(headerCases),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Format, BatchRowsTest, testing::ValuesIn(formatCases),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Encoding, BatchRowsTest, testing::ValuesIn(encodingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A character split between two of the 64 KiB blocks the input is read in,
// at each of its bytes: the header's first name is made longer byte by byte.
TEST(BatchBlocksTest, CharacterSplitBetweenBlocksIsReadWhole) {
    // The same rows once as UTF-8 and once as UTF-16 with its mark.
    for (const bool wide : {false, true}) {
        // Each step makes the first name one letter longer and so shifts everything after it, by
        // one byte in UTF-8 and by two in UTF-16.
        for (std::size_t pad = 0; pad < 4; ++pad) {
            std::u16string rows =
                u"n" + std::u16string(pad, u'x') + u",distance,friction,weight1,weight2\n";
            std::string expected =
                "n" + std::string(pad, 'x') + ",distance,friction,weight1,weight2,ms,kmh,error\n";
            // A row takes 27 bytes in UTF-8 and 44 in UTF-16, so 4000 rows make 108,000 or 176,000
            // bytes, more than one block in either encoding.
            for (int i = 0; i < 4000; ++i) {
                rows += u"🚗€ñ,10,0.7,1000,1500\n";
                expected += "🚗€ñ,10,0.7,1000,1500,14.35 m/s,51.67 km/h,\n";
            }
            std::string input;
            if (wide) {
                // The UTF-8 input is built separately below instead of being converted, which
                // keeps the library's own conversion out of the test data.
                input = utf16(rows, false);
            } else {
                input = "n" + std::string(pad, 'x') + ",distance,friction,weight1,weight2\n";
                for (int i = 0; i < 4000; ++i) {
                    input += "🚗€ñ,10,0.7,1000,1500\n";
                }
            }
            std::istringstream in(input);
            std::ostringstream out;
            std::ostringstream errors;
            // The default settings: text output, "," between fields and "." in numbers. The
            // message tells which width and encoding failed, as the loops run in a single test.
            EXPECT_EQ(cli::batchExitStatus(cli::runBatch(in, out, errors, {})), 0)
                << "pad " << pad << (wide ? " UTF-16" : " UTF-8");
            EXPECT_EQ(out.str(), expected) << "pad " << pad << (wide ? " UTF-16" : " UTF-8");
        }
    }
}

// /dev/zero has no end: its first block refuses it.
TEST(BatchBlocksTest, EndlessZerosAreRefused) {
    std::ifstream zeros("/dev/zero", std::ios::binary);
    // Systems without this device skip the test instead of failing it.
    if (!zeros) {
        GTEST_SKIP() << "no /dev/zero";
    }
    std::ostringstream out;
    std::ostringstream errors;
    // The call has to return by itself; code that looked for the end of a row or of the input
    // first would hang here.
    EXPECT_EQ(cli::batchExitStatus(cli::runBatch(zeros, out, errors, {})), 2);
    EXPECT_EQ(out.str(), "");
}

// The complete text of the error stream where a hint is due, so a second hint or any other message
// fails the comparison.
const std::string semicolonHint =
    "quarnel-calc: the rows look separated by ';' with decimal commas, as a spreadsheet writes "
    "CSV where the decimal mark is ','. Give --decimal-comma to read them so.\n";

// An input and whether the hint must appear for it.
struct HintCase {
    const char *name;
    std::string input;
    bool decimalComma;
    bool hinted;
};

// Gives failures the row's name.
void PrintTo(const HintCase &row, std::ostream *out) {
    *out << row.name;
}

// "1,1;2,2;3,3;4" splits at its commas into four fields, the right number, and still has to bring
// the hint, so a wrong field count cannot be the sole sign. Semicolons without decimal commas and
// rows that are merely short bring none, nor does input already read with the decimal comma.
const HintCase hintCases[] = {
    {"SpanishSpreadsheet",
     "distancia;rozamiento;peso1;peso2\n10;0,7;1000;1500\n12,5;0,8;1500;900\n", false, true},
    {"RowsAlone", "10;0,7;1000;1500\n12,5;0,8;1500;900\n", false, true},
    {"FourCommaFields", "1,1;2,2;3,3;4\n", false, true},
    {"WithDecimalComma", "10;0,7;1000;1500\n", true, false},
    {"SemicolonsWithoutCommas", "10;0.7;1000;1500\n", false, false},
    {"ShortRow", "10,0.7\n", false, false},
    {"ComputedRows", "10,0.7,1000,1500\n", false, false},
};

class BatchHintTest : public testing::TestWithParam<HintCase> {};

// The rows and their errors go to out and are not checked here; the subject is the error stream
// alone.
TEST_P(BatchHintTest, SaysOnceWhereRowsLookSemicolonSeparated) {
    const HintCase &row = GetParam();
    std::istringstream in(row.input);
    std::ostringstream out;
    std::ostringstream errors;
    // Filled in just to reuse settingsOf, which looks at the format and the decimal comma; the
    // empty name, input and output play no part.
    RowsCase settingsCase{"", "", "", 0, cli::OutputFormat::text, row.decimalComma};
    cli::runBatch(in, out, errors, settingsOf(settingsCase));
    EXPECT_EQ(errors.str(), row.hinted ? semicolonHint : "");
}

INSTANTIATE_TEST_SUITE_P(Rows, BatchHintTest, testing::ValuesIn(hintCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BatchFileTest, ReadsTheRowsOfAFile) {
    // The file is written inside its own block so that the stream is closed, and its bytes are on
    // disk, before runBatchFile opens it. Binary mode keeps Windows from altering the line feed
    // bytes within the UTF-16 units.
    const std::filesystem::path file = uniqueScratchPath("batch-rows");
    { std::ofstream(file, std::ios::binary) << utf16(spanishRows16, false); }
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(cli::runBatchFile(file.string(), out, errors, {}, false), 0);
    EXPECT_EQ(out.str(), spanishRowsOut);
    EXPECT_EQ(errors.str(), "");
    // Still reached when a check above fails, since EXPECT macros do not leave the test.
    std::filesystem::remove(file);
}

TEST(BatchFileTest, RefusesWhatCannotBeRead) {
    // A fresh name that is not created here, so there is nothing to open under it.
    const std::filesystem::path missing = uniqueScratchPath("batch-missing");
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // The path and the exact message for it. A folder gets a message of its own that points to
    // standard input for pipes and devices.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {missing.string(), "quarnel-calc: --batch: '" + missing.string() + "' cannot be read\n"},
#ifndef _WIN32 // Windows opens no folder as a file: it cannot be read
        {folder.string(), "quarnel-calc: --batch: '" + folder.string() +
                              "' is not a file (rows from a pipe or a device come on standard "
                              "input: --batch -)\n"},
#endif
    };
    for (const auto &refused : cases) {
        std::ostringstream out;
        std::ostringstream errors;
        // Status 2 as for refused text, but here runBatchFile itself writes the reason to the
        // error stream, and no header reaches the output.
        EXPECT_EQ(cli::runBatchFile(refused.path, out, errors, {}, true), 2) << refused.path;
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(errors.str(), refused.message);
    }
}

} // namespace
