/*
 * Checks the JSON output at three levels: which number texts may stand unquoted, how strings are
 * escaped, and how the writer nests and indents. The number table pairs a text and its decimal
 * mark with the JSON expected, or with nullptr for a refusal. The levels meet in the last test,
 * where a text refused as a number is written as a string.
 */
#include "cli/JsonWriter.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace quarnel;
using namespace quarnel::cli;

namespace {

struct NumberCase {
    const char *text;
    char32_t mark;
    const char *json; // nullptr: no JSON number
};

// RFC 8259's number grammar, and the texts the program writes ("1E-5",
// "1.23456789012346E17"; never "INF" or "NAN" for a result).
const NumberCase numberCases[] = {
    {"14.35", U'.', "14.35"},
    {"0", U'.', "0"},
    {"56.6", U'.', "56.6"},
    {"1E-5", U'.', "1E-5"},
    {"1.23456789012346E17", U'.', "1.23456789012346E17"},
    {"-0.5", U'.', "-0.5"},
    {"14,35", U',', "14.35"},
    {"1,5E-3", U',', "1.5E-3"},
    {"14,35", U'.', nullptr},
    {"INF", U'.', nullptr},
    {"NAN", U'.', nullptr},
    {".5", U'.', nullptr},
    {"5.", U'.', nullptr},
    {"01", U'.', nullptr},
    {"1E", U'.', nullptr},
    {"+1", U'.', nullptr},
    {"", U'.', nullptr},
    {"1 m/s", U'.', nullptr},
};

TEST(JsonNumberTextTest, FollowsTheGrammar) {
    for (const NumberCase &row : numberCases) {
        // The mark decides the reading: "14,35" becomes 14.35 when the mark is ',' and is refused
        // when it is '.'.
        const auto got = jsonNumberText(row.text, DecimalSeparator(row.mark));
        if (row.json)
            EXPECT_EQ(got, std::optional<std::string>(row.json)) << row.text;
        else
            EXPECT_FALSE(got) << row.text;
    }
}

TEST(JsonStringTest, EscapesAndReplacesWhatIsNoText) {
    EXPECT_EQ(jsonString("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(jsonString("tab\there\n"), R"("tab\there\n")");
    EXPECT_EQ(jsonString("\x01"), R"("\u0001")");
    EXPECT_EQ(jsonString("Fricción"), "\"Fricción\"");
    EXPECT_EQ(jsonString("\xC3"), "\"\xEF\xBF\xBD\""); // a lone lead byte: U+FFFD
}

TEST(JsonWriterTest, NestsInOrderAndClosesWhatIsOpen) {
    std::ostringstream out;
    {
        // The inner block ends the writer's life before the text is read. "kept" and the outermost
        // object are still open at that point, and the destructor closes both and writes the last
        // line feed.
        JsonWriter json(out);
        json.text("a", "x");
        json.beginObject("b");
        json.number("ms", "14.35");
        json.end();
        json.beginArray("c");
        // An element of an array has no name, so the key is given as {} and the bare value is
        // written.
        json.whole({}, 1);
        json.beginObject();
        json.boolean("ok", true);
        json.null("none");
        json.end();
        json.end();
        json.beginObject("kept");
        json.number("not", "INF"); // not a number: kept as a string
    }
    EXPECT_EQ(out.str(), "{\n"
                         "  \"a\": \"x\",\n"
                         "  \"b\": {\n"
                         "    \"ms\": 14.35\n"
                         "  },\n"
                         "  \"c\": [\n"
                         "    1,\n"
                         "    {\n"
                         "      \"ok\": true,\n"
                         "      \"none\": null\n"
                         "    }\n"
                         "  ],\n"
                         "  \"kept\": {\n"
                         "    \"not\": \"INF\"\n"
                         "  }\n"
                         "}\n");
}

} // namespace
