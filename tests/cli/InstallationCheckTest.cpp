// The installation check's rules on a table of files, with no file system:
// the hashes are SHA-256's published known answers ("abc", "").
#include <gtest/gtest.h>

#include "validation/InstallationCheck.h"

#include <map>
#include <set>
#include <string>

namespace {

using quarnel::validation::checkInstallation;
using quarnel::validation::FileState;
using quarnel::validation::InstallationCheck;
using quarnel::validation::InstallationFiles;
namespace fs = std::filesystem;

// FIPS 180-2, appendix B.1, and the digest of no bytes.
const std::string abcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
const std::string emptyDigest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

#ifdef _WIN32
// Added to the program names in the tables, so that each row names the file as the platform does.
const std::string exe = ".exe";
#else
const std::string exe;
#endif

// Files and folders as a table; paths are compared as written, made normal.
class TableOfFiles final : public InstallationFiles {
public:
    // Keys must be written in the form key() gives, since a lookup makes only the asked path
    // normal. The map keeps them in path order, whatever order a test fills it in.
    std::map<std::string, std::string> files; // path, bytes
    // Holds only the folders a test inserts; the parent of a file in the table is no folder for
    // kindOf() by itself.
    std::set<std::string> folders;

    Kind kindOf(const fs::path &path) const override {
        if (files.count(key(path)))
            return Kind::file;
        return folders.count(key(path)) ? Kind::folder : Kind::none;
    }
    std::optional<std::vector<fs::path>> filesIn(const fs::path &folder) const override {
        // Only direct children are taken: "/opt/q/bin/sha256sums" is in "/opt/q/bin" but not in
        // "/opt/q". A folder unknown to the table gives an empty list, not nullopt.
        std::vector<fs::path> found;
        for (const auto &[name, bytes] : files)
            if (fs::path(name).parent_path() == key(folder))
                found.emplace_back(name);
        return found;
    }
    std::variant<std::string, Refused> content(const fs::path &file,
                                               std::size_t maxBytes) const override {
        const auto found = files.find(key(file));
        if (found == files.end())
            return Refused::unreadable;
        // The limit is inclusive: a file of exactly maxBytes is still returned.
        if (found->second.size() > maxBytes)
            return Refused::tooLarge;
        return found->second;
    }
    bool readInPieces(const fs::path &file,
                      const std::function<void(std::string_view)> &piece) const override {
        const auto found = files.find(key(file));
        if (found == files.end())
            return false;
        const std::string &bytes = found->second;
        // With the smallest pieces, a digest that depended on where the pieces are cut would come
        // out wrong. An empty file makes no call of piece() and still returns true, so its digest
        // is that of no bytes.
        for (std::size_t at = 0; at < bytes.size(); ++at) // one byte a piece
            piece(std::string_view(bytes).substr(at, 1));
        return true;
    }
    bool same(const fs::path &a, const fs::path &b) const override { return key(a) == key(b); }
    fs::path resolved(const fs::path &path) const override { return key(path); }

private:
    // lexically_normal() resolves "." and ".." without asking a file system but leaves a closing
    // slash, which is cut so that "/opt/q/bin/" and "/opt/q/bin" are one key. The size test keeps
    // the root "/" from becoming empty.
    static std::string key(const fs::path &path) {
        std::string text = path.lexically_normal().generic_string();
        if (text.size() > 1 && text.back() == '/')
            text.pop_back();
        return text;
    }
};

const fs::path program = "/opt/q/bin/quarnel-calc" + exe;

TEST(InstallationCheckTest, ListBesideTheProgramsNamingItsOwnBytesPasses) {
    TableOfFiles table;
    table.files[program.generic_string()] = "abc";
    table.files["/opt/q/bin/sha256sums"] = abcDigest + "  quarnel-calc" + exe + "\n";
    const InstallationCheck check = checkInstallation(program, std::nullopt, table);
    EXPECT_TRUE(check.passed()) << check.listProblem;
    EXPECT_FALSE(check.listIsFolder);
    ASSERT_EQ(check.files.size(), 1u);
    EXPECT_EQ(check.files[0].sha256, abcDigest);
    EXPECT_EQ(check.files[0].state, FileState::asListed);
    // The list's own digest varies with the program suffix in its text, so only its length is
    // checked: 32 bytes as 64 hex digits.
    EXPECT_EQ(check.listSha256.size(), 64u);
}

TEST(InstallationCheckTest, OtherBytesAnUnlistedProgramAndAMissingFileFail) {
    TableOfFiles table;
    table.files[program.generic_string()] = ""; // listed as "abc"
    table.files["/opt/q/bin/quarnel-report" + exe] = "abc";
    // The second line has " *" before the name, sha256sum's mark for binary mode, where the first
    // has two blanks; the star is no part of the name expected below.
    table.files["/opt/q/bin/sha256sums"] =
        abcDigest + "  quarnel-calc" + exe + "\n" + abcDigest + " *gone.dll\n";
    const InstallationCheck check = checkInstallation(program, std::nullopt, table);
    EXPECT_FALSE(check.passed());
    // Listed files come first, in the list's order, and the program that the list leaves out comes
    // last.
    ASSERT_EQ(check.files.size(), 3u);
    EXPECT_EQ(check.files[0].state, FileState::differs);
    EXPECT_EQ(check.files[0].sha256, emptyDigest);
    EXPECT_EQ(check.files[1].name, "gone.dll");
    EXPECT_EQ(check.files[1].state, FileState::missing);
    EXPECT_EQ(check.files[2].name, "quarnel-report" + exe);
    EXPECT_EQ(check.files[2].state, FileState::notListed);
}

TEST(InstallationCheckTest, FolderOfListsNamesFilesFromThePrefix) {
    TableOfFiles table;
    table.files[program.generic_string()] = "abc";
    table.folders.insert("/opt/q/share/quarnel/sha256sums.d");
    // Names count from /opt/q, the folder above the program's own, not from the folder of the
    // lists: "lib/x.so" is /opt/q/lib/x.so.
    table.files["/opt/q/share/quarnel/sha256sums.d/b.list"] = abcDigest + "  lib/x.so\n";
    table.files["/opt/q/share/quarnel/sha256sums.d/a.list"] =
        abcDigest + "  bin/quarnel-calc" + exe + "\n";
    table.files["/opt/q/lib/x.so"] = "abc";
    const InstallationCheck check = checkInstallation(program, std::nullopt, table);
    EXPECT_TRUE(check.passed()) << check.listProblem;
    EXPECT_TRUE(check.listIsFolder);
    ASSERT_EQ(check.files.size(), 2u);
    EXPECT_EQ(check.files[0].name, "bin/quarnel-calc" + exe); // a.list first
    EXPECT_EQ(check.files[1].name, "lib/x.so");
}

TEST(InstallationCheckTest, ListProblemsFail) {
    struct Row {
        std::string list;
        std::string problem;
    };
    // Line numbers start at 1, and blank lines are passed over rather than refused as malformed.
    // The last text has 2 << 20 = 2097152 bytes, twice the 1048576 allowed.
    const Row rows[] = {
        {"not a hash  quarnel-calc\n", "line 1 of the list is not \"SHA-256  NAME\""},
        {"\n\n", "the list names no file"},
        {std::string(2u << 20, 'x'), "the list is larger than 1 MiB"},
    };
    for (const Row &row : rows) {
        TableOfFiles table;
        table.files[program.generic_string()] = "abc";
        table.files["/opt/q/bin/sha256sums"] = row.list;
        const InstallationCheck check = checkInstallation(program, std::nullopt, table);
        EXPECT_FALSE(check.passed());
        EXPECT_EQ(check.listProblem, row.problem);
        // A faulty list yields no file results at all, although the program itself could be read.
        EXPECT_TRUE(check.files.empty());
    }
}

TEST(InstallationCheckTest, WithoutAListOnlyTheBuildFolderPasses) {
    TableOfFiles table;
    table.files[program.generic_string()] = "abc";
    const InstallationCheck elsewhere = checkInstallation(program, fs::path("/build"), table);
    EXPECT_FALSE(elsewhere.passed());
    EXPECT_FALSE(elsewhere.buildFolder);
    EXPECT_NE(elsewhere.listProblem.find("no list of hashes"), std::string::npos);

    // The closing slash must not matter when the program's folder is compared with the build
    // folder.
    const InstallationCheck built = checkInstallation(program, fs::path("/opt/q/bin/"), table);
    EXPECT_TRUE(built.passed());
    EXPECT_TRUE(built.buildFolder);
    ASSERT_EQ(built.files.size(), 1u);
    // unlisted marks a file hashed with no list to compare it with; notListed marks one that an
    // existing list leaves out.
    EXPECT_EQ(built.files[0].state, FileState::unlisted);
    EXPECT_EQ(built.files[0].sha256, abcDigest);
}

} // namespace
