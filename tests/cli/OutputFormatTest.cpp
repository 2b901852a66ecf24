// --format csv and json of quarnel-calc, run as a script runs it: the keys
// and columns are the fixed ones of docs/command-line.md, and the numbers are
// the digits the text lines show (worked by hand below for the README's
// example, and compared with the text form for the Monte Carlo).
#include "ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Handed to each run in this file, so that the language and number settings of the machine running
// the tests cannot change the texts compared. LC_ALL takes precedence over LANG and the single LC_
// variables.
const EnvironmentChanges plainLocale = {{"LC_ALL", "C"}, {"LANGUAGE", ""}};

// v = sqrt(1500 * 0.7 * 10 * 19.62 / 1000) = sqrt(206.01) = 14.3530 m/s,
// 3.6 v = 51.671 km/h, each to the hundredth as the window shows them.
TEST(OutputFormatTest, OneComputationAsJson) {
    const ToolRun run = runTool(plainLocale, {"--format", "json", "10", "0.7", "1000", "1500"}, "");
    EXPECT_EQ(run.status, 0) << run.err;
    // Compared as raw text, not parsed, so the order of the keys, the indentation and the final
    // line break are part of the check. The inputs come back as strings, the two speeds as bare
    // numbers without their unit.
    EXPECT_EQ(run.out, "{\n"
                       "  \"distance\": \"10\",\n"
                       "  \"friction\": \"0.7\",\n"
                       "  \"weight1\": \"1000\",\n"
                       "  \"weight2\": \"1500\",\n"
                       "  \"ms\": 14.35,\n"
                       "  \"kmh\": 51.67\n"
                       "}\n");
}

TEST(OutputFormatTest, OneComputationAsCsv) {
    // Here the option is one argument with "=", in the JSON test above it is two, so both
    // spellings are run.
    const ToolRun run = runTool(plainLocale, {"--format=csv", "10", "0.7", "1000", "1500"}, "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "distance,friction,weight1,weight2,ms,kmh\n10,0.7,1000,1500,14.35,51.67\n");
}

// With the decimal comma CSV is a spreadsheet's (";" between fields, ","
// in numbers); JSON numbers always have ".", the inputs stay as typed.
TEST(OutputFormatTest, DecimalCommaInCsvNotInJsonNumbers) {
    const ToolRun csv = runTool(
        plainLocale, {"--decimal-comma", "--format", "csv", "10", "0,7", "1000", "1500"}, "");
    EXPECT_EQ(csv.out, "distance;friction;weight1;weight2;ms;kmh\n10;0,7;1000;1500;14,35;51,67\n");
    const ToolRun asJson = runTool(
        plainLocale, {"--decimal-comma", "--format", "json", "10", "0,7", "1000", "1500"}, "");
    const json parsed = json::parse(asJson.out);
    EXPECT_EQ(parsed["friction"], "0,7");
    // dump() turns the parsed number back into its shortest text, so the digits are compared
    // without a tolerance. Had the program written a string instead of a number, dump() would give
    // it with quotes and the check would fail.
    EXPECT_EQ(parsed["ms"].dump(), "14.35");
    EXPECT_EQ(parsed["kmh"].dump(), "51.67");
}

// The corners of the README's example: (9.5, 0.65) gives sqrt(181.727) =
// 13.48 m/s, 48.53 km/h; (10.5, 0.8) sqrt(247.212) = 15.72 m/s, 56.6 km/h;
// shares ln(10.5/9.5) : ln(0.8/0.65) = 32.5 : 67.5, whole percents 33 and 67.
TEST(OutputFormatTest, RangeAsJsonAndCsv) {
    // Kept apart from args, so that the second run starts again from the bare inputs without the
    // JSON option.
    const std::vector<std::string> inputs = {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"};
    std::vector<std::string> args = inputs;
    args.insert(args.end(), {"--format", "json"});
    const ToolRun asJson = runTool(plainLocale, args, "");
    EXPECT_EQ(asJson.status, 0) << asJson.err;
    const json parsed = json::parse(asJson.out);
    EXPECT_EQ(parsed["distance"], "9.5..10.5");
    EXPECT_EQ(parsed["lowest"]["ms"].dump(), "13.48");
    EXPECT_EQ(parsed["lowest"]["kmh"].dump(), "48.53");
    EXPECT_EQ(parsed["highest"]["ms"].dump(), "15.72");
    // 3.6 times 15.72298 is 56.6027, to the hundredth 56.60, written without its last zero. The
    // parsed number could not tell 56.6 from 56.60; the CSV text below does.
    EXPECT_EQ(parsed["highest"]["kmh"].dump(), "56.6");
    // The whole object is compared, so a key for either weight would fail the test: inputs given
    // as a single value have no share here.
    EXPECT_EQ(parsed["shares_percent"], json::parse(R"({"distance": 33, "friction": 67})"));

    args = inputs;
    args.insert(args.end(), {"--format", "csv"});
    const ToolRun csv = runTool(plainLocale, args, "");
    // The CSV columns are the same whichever inputs are ranges, so the shares of the two weights
    // stay as empty fields and the row ends in two commas, where JSON leaves the keys out.
    EXPECT_EQ(csv.out, "distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,kmh_high,"
                       "share_distance_percent,share_friction_percent,share_weight1_percent,"
                       "share_weight2_percent\n"
                       "9.5..10.5,0.65..0.8,1000,1500,13.48,48.53,15.72,56.6,33,67,,\n");
}

// Splits at tabs only. A line break stays inside its field, which matters to the callers below
// that pass the rest of an output instead of one line. An empty text gives no fields, and an empty
// field after a last tab is not returned.
std::vector<std::string> tabFields(const std::string &line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// The text line "key<TAB>…" of a run's output, split at its tabs.
std::vector<std::string> lineOf(const std::string &out, const std::string &key) {
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // rfind from position 0 matches only at the start of the line, and the tab added to the
        // key keeps "gum" from matching "gum-check". The first matching line wins.
        if (line.rfind(key + "\t", 0) == 0)
            return tabFields(line);
    }
    // An empty result stands for a missing line, so callers check the size before they index into
    // the fields.
    return {};
}

// The figure in front of its unit: "14.35 m/s" gives "14.35". A text without a space comes back
// whole.
std::string numberOf(const std::string &withUnit) {
    return withUnit.substr(0, withUnit.find(' '));
}

// The same run in three forms: every figure of the JSON object and of the
// CSV row is the text line's, digit for digit.
TEST(OutputFormatTest, UncertaintyFiguresAreTheTextLines) {
    // Each form is a separate process that draws its own trials, so the figures can only agree
    // because the runs share one seed. None is passed, and the JSON is expected to name "7". The
    // fixed number of trials also settles the procedure and the null tolerance checked further
    // down.
    const std::vector<std::string> run = {"--uncertainty",   "--trials", "20000",
                                          "--limit",         "50",       "10",
                                          "normal:0.7:0.03", "1000",     "1500"};
    const ToolRun text = runTool(plainLocale, run, "");
    std::vector<std::string> args = run;
    args.insert(args.end(), {"--format", "json"});
    const ToolRun asJson = runTool(plainLocale, args, "");
    ASSERT_EQ(asJson.status, 0) << asJson.err;
    const json parsed = json::parse(asJson.out);

    for (const char *key : {"estimate", "mean", "stdev"}) {
        const auto line = lineOf(text.out, key);
        // An assertion that ends the test, because the next lines read fields 1 and 2: the figure
        // in m/s and the one in km/h.
        ASSERT_EQ(line.size(), 3u) << key;
        EXPECT_EQ(parsed[key]["ms"].dump(), numberOf(line[1])) << key;
        EXPECT_EQ(parsed[key]["kmh"].dump(), numberOf(line[2])) << key;
    }
    for (const char *key : {"interval", "shortest"}) {
        const auto line = lineOf(text.out, key);
        // Key, coverage, then low and high in m/s and low and high in km/h.
        ASSERT_EQ(line.size(), 6u) << key;
        // The text line has the coverage with its percent sign, JSON the number alone, so the sign
        // is added before comparing.
        EXPECT_EQ(parsed["coverage_percent"].dump() + "%", line[1]);
        EXPECT_EQ(parsed[key]["ms_low"].dump(), numberOf(line[2])) << key;
        EXPECT_EQ(parsed[key]["ms_high"].dump(), numberOf(line[3])) << key;
        EXPECT_EQ(parsed[key]["kmh_low"].dump(), numberOf(line[4])) << key;
        EXPECT_EQ(parsed[key]["kmh_high"].dump(), numberOf(line[5])) << key;
    }
    const auto atLeast = lineOf(text.out, "at-least");
    ASSERT_EQ(atLeast.size(), 4u);
    EXPECT_EQ(parsed["at_least"]["kmh"].dump(), numberOf(atLeast[3]));
    const auto limit = lineOf(text.out, "limit");
    ASSERT_EQ(limit.size(), 5u);
    EXPECT_EQ(parsed["limit"]["kmh"].dump() + " km/h", limit[1]);
    EXPECT_EQ(parsed["limit"]["probability"].dump(), limit[2]);
    EXPECT_EQ(parsed["limit"]["probability_u"].dump(), limit[3]);
    // Compared as a string and not through dump(), which would put quotes around the verdict.
    EXPECT_EQ(parsed["limit"]["verdict"], limit[4]);
    // Friction is the only input with an uncertainty, so it carries the whole share and the other
    // three have no key.
    EXPECT_EQ(parsed["shares_percent"], json::parse(R"({"friction": 100})"));
    // The key of this line spans two fields, which lineOf cannot tell from other lines starting
    // with "gum", so it is searched for in the whole output. If it were missing, substr would
    // throw at npos and the test would fail there.
    const auto gumStdev = tabFields(text.out.substr(text.out.find("gum\tstdev\t")));
    EXPECT_EQ(parsed["gum"]["stdev"]["kmh"].dump(),
              numberOf(gumStdev[3].substr(0, gumStdev[3].find('\n'))));
    // Field 6 is the last of its line and so runs on past the line break into the next line;
    // numberOf cuts it at the space before the unit. Fields 2 to 5 are the coverage, both bounds
    // in m/s and the lower one in km/h.
    const auto gumInterval = tabFields(text.out.substr(text.out.find("gum\tinterval\t")));
    EXPECT_EQ(parsed["gum"]["interval"]["kmh_high"].dump(), numberOf(gumInterval[6]));
    const auto check = lineOf(text.out, "gum-check");
    ASSERT_EQ(check.size(), 5u);
    // The text form has a word here, JSON a boolean, so the word is turned into a truth value
    // first.
    EXPECT_EQ(parsed["gum_check"]["valid"], check[1] == "valid");
    EXPECT_EQ(parsed["gum_check"]["tolerance_kmh"].dump() + " km/h", check[4]);
    ASSERT_EQ(parsed["budget"].size(), 4u);
    const auto budget = lineOf(text.out, "budget"); // the first, distance's
    ASSERT_GE(budget.size(), 5u);
    EXPECT_EQ(parsed["budget"][0]["input"], budget[1]);
    // The sensitivity is per unit of the input, for the distance per metre, hence the unit km/h/m
    // added to the number.
    EXPECT_EQ(parsed["budget"][0]["sensitivity_kmh_per_unit"].dump() + " km/h/m", budget[4]);
    EXPECT_EQ(parsed["trials"], 20000);
    // The seed is a string in JSON, while the number of trials is a number.
    EXPECT_EQ(parsed["seed"], "7");
    EXPECT_EQ(parsed["procedure"], "fixed");
    EXPECT_TRUE(parsed["tolerance_kmh"].is_null());

    args = run;
    args.insert(args.end(), {"--format", "csv"});
    const ToolRun csv = runTool(plainLocale, args, "");
    std::istringstream rows(csv.out);
    std::string header;
    std::string row;
    std::getline(rows, header);
    std::getline(rows, row);
    const auto fields = [](const std::string &record) { // no field of this run is quoted
        // Starts with one empty field, so n commas give n + 1 fields and empty ones are kept even
        // at the end: "a,," gives three. tabFields would drop the last, and names and values would
        // no longer line up.
        std::vector<std::string> split(1);
        for (const char c : record) {
            if (c == ',')
                split.emplace_back();
            else
                split.back() += c;
        }
        return split;
    };
    const std::vector<std::string> names = fields(header);
    const std::vector<std::string> values = fields(row);
    // column finds a name's position in the header and reads the same position of the row, so both
    // must have the same length.
    ASSERT_EQ(names.size(), values.size()) << csv.out;
    const auto column = [&](const std::string &name) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name)
                return values[i];
        }
        // A text that names the column, not an empty one, since empty is a proper value here: the
        // share of the distance is expected to be so.
        return std::string("(no column ") + name + ")";
    };
    EXPECT_EQ(column("estimate_kmh"), numberOf(lineOf(text.out, "estimate")[2]));
    EXPECT_EQ(column("stdev_kmh"), numberOf(lineOf(text.out, "stdev")[2]));
    EXPECT_EQ(column("interval_kmh_high"), numberOf(lineOf(text.out, "interval")[5]));
    EXPECT_EQ(column("limit_verdict"), limit[4]);
    EXPECT_EQ(column("share_friction_percent"), "100");
    EXPECT_EQ(column("share_distance_percent"), "");
    EXPECT_EQ(column("trials"), "20000");
}

// A skids list holds the CSV delimiter: its field is quoted (RFC 4180).
TEST(OutputFormatTest, SkidsInputIsQuotedInCsv) {
    const ToolRun csv = runTool(plainLocale,
                                {"--uncertainty", "--trials", "2000", "--format", "csv", "10",
                                 "skids:0.65,0.7,0.72,0.68", "1000", "1500"},
                                "");
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The record after the header line.
    const std::string row = csv.out.substr(csv.out.find('\n') + 1);
    // Only the start of the row is compared, up to the comma after the last input; the figures of
    // the trials follow it.
    EXPECT_EQ(row.rfind("10,\"skids:0.65,0.7,0.72,0.68\",1000,1500,", 0), 0u) << row;
}

// --validate as JSON: the counts are those of the statement's own lines.
TEST(OutputFormatTest, ValidationAsJsonCountsTheCases) {
    const ToolRun text = runTool(plainLocale, {"--validate"}, "");
    const ToolRun asJson = runTool(plainLocale, {"--validate", "--format", "json"}, "");
    // Compared with the text run's status, not with 0: the format may change how the statement is
    // written, not its outcome.
    EXPECT_EQ(asJson.status, text.status);
    const json parsed = json::parse(asJson.out);
    int okLines = 0;
    std::istringstream in(text.out);
    for (std::string line; std::getline(in, line);)
        okLines += line.rfind("ok\t", 0) == 0 ? 1 : 0;
    EXPECT_EQ(parsed["passed"], okLines);
    EXPECT_EQ(parsed["failed"], 0);
    EXPECT_EQ(parsed["validated"], text.status == 0);
    // With no case failed, the array has one entry for each "ok" line of the text form.
    EXPECT_EQ(parsed["cases"].size(), std::size_t(okLines));
    EXPECT_EQ(parsed["cases"][0]["expected"], "14.35 m/s 51.67 km/h");
    EXPECT_EQ(parsed["program"], "quarnel-calc 2.0.0");
    // Only the presence of these keys is checked, as their values depend on the build and the
    // machine.
    for (const char *key :
         {"revision", "compiler", "qt", "system", "processor", "cases_table", "installation"})
        EXPECT_TRUE(parsed.contains(key)) << key;

    const ToolRun csv = runTool(plainLocale, {"--validate", "--format", "csv"}, "");
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "verdict,kind,separator,distance,friction,weight1,weight2,expected,obtained");
    // The line breaks at both ends make this match a whole row, wherever it stands in the table:
    // expected and obtained must be the last two fields, with nothing after them.
    EXPECT_NE(csv.out.find("\nok,plain,.,10,0.7,1000,1500,14.35 m/s 51.67 km/h,14.35 m/s "
                           "51.67 km/h\n"),
              std::string::npos)
        << csv.out;
}

// An error writes nothing on standard output, in every form.
TEST(OutputFormatTest, AnErrorWritesNoHalfObject) {
    for (const char *format : {"csv", "json"}) {
        // "abc" is no number, so the run must end with status 1 before any part of the object or
        // the header line is written.
        const ToolRun run =
            runTool(plainLocale, {"--format", format, "abc", "0.7", "1000", "1500"}, "");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "") << format;
    }
}

} // namespace
