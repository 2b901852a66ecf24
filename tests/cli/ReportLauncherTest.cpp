// quarnel-calc --report starts the report program from its own folder and
// from nowhere else: when it cannot tell where that folder is, it stops.
#include "cli/ReportLauncher.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include "ShellWord.h"

#include <cstdlib>
#endif

namespace fs = std::filesystem;

namespace {

const std::string unknownFolderMessage =
    "quarnel-calc: cannot start the report program: the folder of quarnel-calc is unknown";

// ---- the lookup of the program's own path, replaced: what it may give back
// when the system cannot tell.

struct LookupCase {
    const char *name;
    std::optional<fs::path> ownPath;
};

void PrintTo(const LookupCase &row, std::ostream *out) {
    *out << row.name;
}

const LookupCase lookupCases[] = {
    {"Nothing", std::nullopt},
    {"Empty", fs::path()},
    {"BareName", fs::path("quarnel-calc")},
    {"RelativePath", fs::path("bin") / "quarnel-calc"},
};

class UnknownOwnPathTest : public testing::TestWithParam<LookupCase> {};

// Had the launcher started anything, it would have run a program found
// from nowhere.
TEST_P(UnknownOwnPathTest, StopsWithAMessage) {
    static std::optional<fs::path> given;
    given = GetParam().ownPath;
    testing::internal::CaptureStderr();
    const int status = quarnel::cli::runReportProgram("", [] { return given; });
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 4) << "the report is not written";
    EXPECT_EQ(err.substr(0, unknownFolderMessage.size()), unknownFolderMessage) << err;
}

INSTANTIATE_TEST_SUITE_P(Lookups, UnknownOwnPathTest, testing::ValuesIn(lookupCases),
                         [](const auto &info) { return std::string(info.param.name); });

#ifndef _WIN32

// ---- where the report program is looked for: beside the program (a build
// folder), else where the installation keeps it (usr/libexec/quarnel/ from
// usr/bin/quarnel-calc); the paths below are written out, not computed.

struct PlaceCase {
    const char *name;
    bool besideExists;
    bool installedExists;
    const char *expected; // from the scratch folder
};

void PrintTo(const PlaceCase &row, std::ostream *out) {
    *out << row.name;
}

const PlaceCase placeCases[] = {
    {"BuildFolder", true, false, "usr/bin/quarnel-report"},
    {"BesideWinsOverInstalled", true, true, "usr/bin/quarnel-report"},
    {"Installed", false, true, "usr/libexec/quarnel/quarnel-report"},
    {"NeitherNamesTheInstalledPlace", false, false, "usr/libexec/quarnel/quarnel-report"},
};

class ReportProgramPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(ReportProgramPlaceTest, FoundFromTheProgramsFolder) {
    const PlaceCase &row = GetParam();
    const fs::path root = uniqueScratchPath("quarnel-report-place");
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/libexec/quarnel");
    if (row.besideExists)
        std::ofstream(root / "usr/bin/quarnel-report") << "beside\n";
    if (row.installedExists)
        std::ofstream(root / "usr/libexec/quarnel/quarnel-report") << "installed\n";

    const fs::path found =
        quarnel::cli::reportProgramFor(root / "usr/bin/quarnel-calc", "quarnel-report");
    std::error_code ignored;
    fs::remove_all(root, ignored);

    EXPECT_EQ(found, root / row.expected);
}

INSTANTIATE_TEST_SUITE_P(Places, ReportProgramPlaceTest, testing::ValuesIn(placeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- a report program that is not installed (quarnel-calc's package alone):
// the message names it and where it comes from.
TEST(ReportLauncherTest, AMissingReportProgramIsNamedWithItsPackage) {
    static fs::path own;
    const fs::path root = uniqueScratchPath("quarnel-report-missing");
    own = root / "usr/bin/quarnel-calc";

    testing::internal::CaptureStderr();
    const int status =
        quarnel::cli::runReportProgram("", [] { return std::optional<fs::path>(own); });
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 4) << "the report is not written";
    EXPECT_EQ(err, "quarnel-calc: cannot start " +
                       (root / "usr/libexec/quarnel/quarnel-report").string() +
                       ": it is not installed (on Debian, it is in the package quarnel-report)\n");
    EXPECT_FALSE(fs::exists(root));
}

// ---- the built program, run where /proc/self/exe cannot be read, from a
// folder holding a program named quarnel-report, which is also on PATH.

bool mountNamespacesAllowed() {
    return std::system("unshare -rm true >/dev/null 2>&1") == 0;
}

TEST(ReportLauncherProcessTest, WithoutProcSelfExeRunsNothingFromTheCurrentFolderOrPath) {
    if (!mountNamespacesAllowed())
        GTEST_SKIP() << "no mount namespace for this user (unshare -rm)";
    const fs::path folder = uniqueScratchPath("quarnel-calc-no-own-path");
    fs::create_directories(folder);
    const fs::path marker = folder / "started";
    const fs::path impostor = folder / "quarnel-report";
    std::ofstream(impostor) << "#!/bin/sh\ntouch " << shellWord(marker.string()) << "\n";
    fs::permissions(impostor, fs::perms::owner_all);

    const ToolRun run =
        runToolThrough({"unshare", "-rm", "sh", QUARNEL_WITHOUT_OWN_PATH_SCRIPT, folder.string()},
                       {{"PATH", folder.string() + ":/usr/bin:/bin"}},
                       {"--report", "informe.pdf", "10", "0.7", "1000", "1500"}, "");

    const bool impostorRan = fs::exists(marker);
    const bool pageWritten = fs::exists(folder / "informe.pdf");
    std::error_code ignored;
    fs::remove_all(folder, ignored);

    if (run.status == 77)
        GTEST_SKIP() << "/proc cannot be replaced here: " << run.err;
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_NE(run.err.find(unknownFolderMessage), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(impostorRan) << "the program of the current folder ran";
    EXPECT_FALSE(pageWritten);
}

#endif

} // namespace
