// quarnel-calc --open FILE: a case file gives the same output, bytes and exit
// status as the command line it stands for; a file that is no case file is
// named with what is wrong and where.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A folder for one test, made with the object and removed with all it holds when the test ends,
// also when an ASSERT leaves the test early. A copy would be a second owner of the same folder,
// and the first to go would delete it for both.
struct Scratch {
    std::filesystem::path folder = uniqueScratchPath("quarnel-case");
    Scratch() { std::filesystem::create_directories(folder); }
    ~Scratch() {
        // With an error_code, remove_all reports a failure there and does not throw; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string write(const std::string &name, const std::string &text) const {
        const auto path = folder / name;
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // whole text is on disk before the path is returned. Binary mode keeps each \n as one
        // byte, and a file of the same name is overwritten, which the loop over cases below relies
        // on.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
};

// A case file written out by hand, as docs/case-file.md shows the form.
std::string caseFile(const std::string &inputs, const std::string &rest = "") {
    // `rest` lands after the inputs object but inside the outer braces, so it must bring its own
    // leading comma, as in `, "range": true`. Left empty, the object closes right after the
    // inputs. The texts are joined as they are, with no escaping.
    return R"({"format": "quarnel-case", "formatVersion": 1, "program": "a test",)"
           R"( "decimalMark": ".", "separator": null, "inputs": )" +
           inputs + rest + "}\n";
}

const std::string example =
    R"({"distance": "10", "friction": "0.7", "weight1": "1000", "weight2": "1500"})";

struct SameAsCommand {
    const char *what;
    std::string file;
    std::vector<std::string> command;
};

// Both sides come from the tool, so no expected output is written here: a change of wording passes
// as long as both ways change together. Failures count too: a weight of 0, the distance "abc" and
// "ten" trials must end alike either way.
TEST(CaseFileCommand, GivesTheOutputOfTheCommandItStandsFor) {
    const SameAsCommand cases[] = {
        {"one computation", caseFile(example), {"10", "0.7", "1000", "1500"}},
        {"a computation error",
         caseFile(R"({"distance": "10", "friction": "0.7", )"
                  R"("weight1": "0", "weight2": "1500"})"),
         {"10", "0.7", "0", "1500"}},
        {"an input that is no number",
         caseFile(R"({"distance": "abc", "friction": "0.7", "weight1": "1", "weight2": "1"})"),
         {"abc", "0.7", "1", "1"}},
        {"a range",
         caseFile(R"({"distance": "9.5..10.5", "friction": "0.65..0.8", )"
                  R"("weight1": "1000", "weight2": "1500"})",
                  R"(, "range": true)"),
         {"--range", "9.5..10.5", "0.65..0.8", "1000", "1500"}},
        {"decimal comma",
         R"({"format": "quarnel-case", "formatVersion": 1, "program": "p", "decimalMark": ",",)"
         R"( "inputs": {"distance": "9,5..10,5", "friction": "0,7", "weight1": "1000",)"
         R"( "weight2": "1500"}, "range": true})",
         {"--decimal-comma", "--range", "9,5..10,5", "0,7", "1000", "1500"}},
        {"the Monte Carlo with its options",
         caseFile(R"({"distance": "9.5..10.5", "friction": "normal:0.7:0.03", )"
                  R"("weight1": "1000", "weight2": "1500"})",
                  R"(, "uncertainty": {"trials": "20000", "seed": "3", "coverage": "90", )"
                  R"("limit": "50", "commonWeightError": null})"),
         {"--uncertainty", "--trials", "20000", "--seed", "3", "--coverage", "90", "--limit", "50",
          "9.5..10.5", "normal:0.7:0.03", "1000", "1500"}},
        {"case texts without a page",
         caseFile(example, R"(, "case": {"caseNumber": "AT-1", "notes": "seco"})"),
         {"10", "0.7", "1000", "1500"}},
        {"a bad Monte Carlo option, checked as on the command line",
         caseFile(example, R"(, "uncertainty": {"trials": "ten"})"),
         {"--uncertainty", "--trials", "ten", "10", "0.7", "1000", "1500"}},
    };
    const Scratch scratch;
    for (const auto &c : cases) {
        const std::string file = scratch.write("case.quarnel", c.file);
        const ToolRun opened = runTool({}, {"--open", file}, "");
        const ToolRun direct = runTool({}, c.command, "");
        EXPECT_EQ(opened.out, direct.out) << c.what;
        // Standard error must match as well, so a complaint about an input read from a file may
        // not mention the file.
        EXPECT_EQ(opened.err, direct.err) << c.what;
        EXPECT_EQ(opened.status, direct.status) << c.what;
    }
}

// The file byte for byte, with no conversion of line ends. One that cannot be opened reads as
// empty text, so a comparison with real content fails.
std::string fileText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three runs for each command: with --save, plain, and with --open on what was saved. The plain
// run is the yardstick for the other two. The second command has a weight of 0, so a case that
// cannot be computed must survive the trip as well.
TEST(CaseFileCommand, SavedThenOpenedGivesTheSameOutput) {
    const std::vector<std::vector<std::string>> commands = {
        {"10", "0.7", "1000", "1500"},
        {"10", "0.7", "0", "1500"},
        {"--range", "--decimal-comma", "9,5..10,5", "0,65..0,8", "1000", "1500"},
        {"--uncertainty", "--trials", "20000", "--limit", "50", "9.5..10.5", "normal:0.7:0.03",
         "1000", "1500"},
    };
    const Scratch scratch;
    // One path for all commands: a save that did not replace the former file would leave the
    // previous command's case there, and --open would give that one's output.
    const std::string file = (scratch.folder / "saved.quarnel").string();
    for (const auto &command : commands) {
        std::vector<std::string> saving = {"--save", file};
        saving.insert(saving.end(), command.begin(), command.end());
        const ToolRun saved = runTool({}, saving, "");
        const ToolRun direct = runTool({}, command, "");
        EXPECT_EQ(saved.out, direct.out);
        EXPECT_EQ(saved.status, direct.status);
        const ToolRun opened = runTool({}, {"--open", file}, "");
        EXPECT_EQ(opened.out, direct.out) << command.back();
        EXPECT_EQ(opened.err, direct.err) << command.back();
        EXPECT_EQ(opened.status, direct.status);
    }
}

TEST(CaseFileCommand, SavesTheCaseInTheDocumentedForm) {
    const Scratch scratch;
    const std::string file = (scratch.folder / "AT-0042.quarnel").string();
    const ToolRun run = runTool({},
                                {"--save", file, "--uncertainty", "--limit", "50", "--case",
                                 "AT-2026/0042", "--notes", "μ «medido»\ncon ñ \"dos\"", "--",
                                 "14.2", "student:0.62:0.02:5", "1320", "1250"},
                                "");
    // Stops here on a usage error and shows the tool's message, which says more than a comparison
    // with an absent file.
    ASSERT_NE(run.status, 2) << run.err;
    // In the raw string \n and \" are two characters each: the JSON escapes of the real line end
    // and quotes in the argument, while μ, «, » and ñ stay as they are. Options not given are
    // null, except the seed: "7" is written although the command gives none.
    const std::string expected = R"({
  "format": "quarnel-case",
  "formatVersion": 1,
  "program": "quarnel-calc 2.0.0",
  "decimalMark": ".",
  "separator": null,
  "inputs": {
    "distance": "14.2",
    "friction": "student:0.62:0.02:5",
    "weight1": "1320",
    "weight2": "1250"
  },
  "range": false,
  "uncertainty": {
    "trials": null,
    "seed": "7",
    "coverage": null,
    "limit": "50",
    "commonWeightError": null
  },
  "case": {
    "caseNumber": "AT-2026/0042",
    "author": null,
    "vehicles": null,
    "place": null,
    "date": null,
    "frictionSource": null,
    "notes": "μ «medido»\ncon ñ \"dos\""
  }
}
)";
    // Compares the whole text, so the order of the keys, the two-space indent and the last line
    // end are part of the form.
    EXPECT_EQ(fileText(file), expected);
}

// Three runs that end without a case file. A combination or an option value that is refused gives
// status 2 and must leave no file behind; a write that fails gives 4, so a script can tell the two
// apart.
TEST(CaseFileCommand, SaveRefusalsAndFailures) {
    const Scratch scratch;
    const std::string missingFolder = (scratch.folder / "no-such-folder" / "c.quarnel").string();
    // The row on standard input is a good one, so status 2 comes from --save beside --batch, and
    // the empty output shows that no row was answered first.
    const ToolRun batch = runTool(
        {}, {"--save", (scratch.folder / "b.quarnel").string(), "--batch"}, "10,0.7,1000,1500\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.out, "");
    EXPECT_FALSE(std::filesystem::exists(scratch.folder / "b.quarnel"));
    const ToolRun refused =
        runTool({},
                {"--save", (scratch.folder / "r.quarnel").string(), "--uncertainty", "--trials",
                 "ten", "10", "0.7..0.8", "1000", "1500"},
                "");
    EXPECT_EQ(refused.status, 2) << "a bad number of trials: a usage error";
    EXPECT_FALSE(std::filesystem::exists(scratch.folder / "r.quarnel"));
    const ToolRun unwritable =
        runTool({}, {"--save", missingFolder, "10", "0.7", "1000", "1500"}, "");
    EXPECT_EQ(unwritable.status, 4) << "a case file not written";
    // Only the text up to the last colon is compared; what follows it is left open.
    const std::string said =
        "quarnel-calc: cannot write the case file to '" + missingFolder + "': ";
    EXPECT_EQ(unwritable.err.substr(0, said.size()), said) << unwritable.err;
}

TEST(CaseFileCommand, RefusesAFileThatIsNoCaseAndWhatDoesNotGoWithOne) {
    const Scratch scratch;
    const std::string good = scratch.write("good.quarnel", caseFile(example));
    const std::string damaged =
        scratch.write("damaged.quarnel", "{\n  \"format\": \"quarnel-case\",\n  oops\n}\n");
    // It has no inputs either, yet the version must be what is complained of.
    const std::string newer =
        scratch.write("newer.quarnel", R"({"format": "quarnel-case", "formatVersion": 9})");
    const std::string misspelt =
        scratch.write("misspelt.quarnel", caseFile(example, R"(, "rnge": true)"));
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--open", damaged},
         "quarnel-calc: --open: '" + damaged + "' is damaged at line 3, column 3"},
        {{"--open", newer},
         "quarnel-calc: --open: '" + newer +
             "' is a case file of version 9, written by a newer Quarnel; this one reads up to "
             "version 1"},
        {{"--open", misspelt},
         "quarnel-calc: --open: '" + misspelt +
             "' holds the key \"rnge\", which this version does not know"},
        {{"--open", scratch.folder.string()},
         "quarnel-calc: --open: '" + scratch.folder.string() +
             "' is not a case file that can be read"},
        {{"--open", good, "10", "0.7", "1000", "1500"},
         "quarnel-calc: --open: the case file holds the inputs and the options; beside it only "
         "--report FILE.pdf, --save FILE and --format F may be given, not '10'"},
        {{"--open", good, "--range"},
         "quarnel-calc: --open: the case file holds the inputs and the options; beside it only "
         "--report FILE.pdf, --save FILE and --format F may be given, not '--range'"},
        {{"--open"}, "quarnel-calc: --open needs a case file"},
    };
    for (const auto &c : cases) {
        const ToolRun run = runTool({}, c.args, "");
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_EQ(run.out, "") << c.error;
        // Only the first line of standard error is compared. Without a line end, find gives npos
        // and substr takes the whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.error);
    }
}

} // namespace

namespace {

// The form of the output is no part of a case: --format goes beside --open
// and gives the command line's output in that form.
TEST(CaseFileCommand, FormatGoesBesideACaseFile) {
    const Scratch scratch;
    const std::string file = scratch.write("caso.quarnel", caseFile(example));
    const ToolRun opened = runTool({{"LC_ALL", "C"}}, {"--open", file, "--format", "json"}, "");
    const ToolRun direct =
        runTool({{"LC_ALL", "C"}}, {"--format", "json", "10", "0.7", "1000", "1500"}, "");
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, direct.out);
    // Two runs failing alike would have equal outputs too; this value shows that a result was
    // really printed.
    EXPECT_NE(opened.out.find("\"kmh\": 51.67"), std::string::npos) << opened.out;
}

} // namespace
