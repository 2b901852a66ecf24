// The page of a validation shows the statement quarnel-calc printed: read
// back, it must give the same lines, and a text whose own lines disagree (a
// mark, a count or the installation verdict) is no statement.
#include "validation/Validation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quarnel::validation::readValidationStatement;

const std::string identity = "program\tquarnel-calc 2.0.0\n"
                             "revision\tv2.0.0\n"
                             "compiler\tGNU 12.2.0 (c++)\n"
                             "qt\t6.4.2\n"
                             "system\tLinux\n"
                             "processor\tAMD\n"
                             "cases\tbuilt-in\t" +
                             std::string(64, 'a') + "\n";
const std::string passingCase =
    "ok\t.\t10\t0.7\t1000\t1500\t14.35 m/s 51.67 km/h\t14.35 m/s 51.67 km/h\n";
const std::string failingCase =
    "FAIL\t.\t10\t0.7\t1000\t1500\t14.35 m/s 51.67 km/h\t14.39 m/s 51.8 km/h\n";
const std::string listLine =
    "hashes\t/usr/share/quarnel/sha256sums\t" + std::string(64, 'b') + "\n";
const std::string listedCalc = "file\tbin/quarnel-calc\t" + std::string(64, 'c') + "\tas listed\n";
const std::string okInstallation =
    "installation\tok\tevery file is the one the list /usr/share/quarnel/sha256sums names; a list "
    "changed together with the files cannot be seen here: compare the list's SHA-256 with a "
    "record kept elsewhere\n";

std::string reread(const std::string &text) {
    const auto read = readValidationStatement(text);
    if (const auto *problem = std::get_if<std::string>(&read))
        return "refused: " + *problem;
    return quarnel::validation::validationStatementText(
        std::get<quarnel::validation::ValidationStatement>(read));
}

TEST(ValidationStatementReader, GivesBackEveryKindOfStatementLineForLine) {
    const std::string statements[] = {
        identity + listLine + listedCalc + okInstallation + passingCase + "1 passed, 0 failed\n",
        identity + listLine + listedCalc + okInstallation + passingCase + failingCase +
            "1 passed, 1 failed\n",
        identity + "hashes\tnone\n" +
            "installation\tFAIL\tno list of hashes where an installation keeps it (sha256sums "
            "beside the programs, or ../share/quarnel/sha256sums)\n" +
            passingCase + "1 passed, 0 failed\n",
        identity + "hashes\tnone\nfile\tquarnel-calc\t" + std::string(64, 'd') +
            "\tno list\ninstallation\tnot checked\tthe programs run from the folder they were "
            "built in, where no list of hashes is made: the cases alone decide\n" +
            passingCase + "1 passed, 0 failed\n",
        identity + listLine + "file\tbin/quarnel-calc\t" + std::string(64, 'c') +
            "\tnot in the list\ninstallation\tFAIL\tbin/quarnel-calc not in the list: these "
            "files are not those the list names\n" +
            passingCase + "1 passed, 0 failed\n",
    };
    for (const std::string &statement : statements)
        EXPECT_EQ(reread(statement), statement);
}

TEST(ValidationStatementReader, RefusesATextWhoseLinesDisagree) {
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"a failing case marked ok",
         identity + listLine + listedCalc + okInstallation +
             "ok\t.\t10\t0.7\t1000\t1500\t14.35 m/s 51.67 km/h\t14.39 m/s 51.8 km/h\n"
             "1 passed, 0 failed\n"},
        {"counts that hide a failure", identity + listLine + listedCalc + okInstallation +
                                           passingCase + failingCase + "2 passed, 0 failed\n"},
        {"an installation said ok with a file that differs",
         identity + listLine + "file\tbin/quarnel-calc\t" + std::string(64, 'c') + "\tdiffers\n" +
             okInstallation + passingCase + "1 passed, 0 failed\n"},
        {"a build folder claimed with a list", identity + listLine +
                                                   "installation\tnot checked\tthe programs run "
                                                   "from the folder they were built in, where no "
                                                   "list of hashes is made: the cases alone "
                                                   "decide\n" +
                                                   passingCase + "1 passed, 0 failed\n"},
        {"no counts", identity + listLine + listedCalc + okInstallation + passingCase},
        {"a line after the counts", identity + listLine + listedCalc + okInstallation +
                                        passingCase + "1 passed, 0 failed\n" + passingCase},
        {"an unknown line", identity + "extra\tline\n" + passingCase + "1 passed, 0 failed\n"},
        {"no last line end",
         identity + listLine + listedCalc + okInstallation + passingCase + "1 passed, 0 failed"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(reread(c.text).starts_with("refused: ")) << c.what;
}

} // namespace
