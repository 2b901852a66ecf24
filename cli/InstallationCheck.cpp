#include "InstallationCheck.h"

#include "BoundedFile.h"
#include "JoinedText.h"
#include "Sha256.h"

#include <algorithm>
#include <sstream>

namespace quarnel::cli {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char *programNames[] = {"Quarnel.exe", "quarnel-calc.exe", "quarnel-report.exe"};
#else
constexpr const char *programNames[] = {"Quarnel", "quarnel-calc", "quarnel-report"};
#endif

bool isHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

fs::path fromUtf8(const std::string &name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string utf8(const fs::path &path) {
    const std::u8string text = path.generic_u8string();
    return {text.begin(), text.end()};
}

// Reads "HASH  NAME" and "HASH *NAME" lines into the list's files.
void readList(InstallationCheck &check, const std::string &bytes) {
    std::istringstream in(bytes);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::string_view text(line);
        if (text.size() < 67 || !isHexDigest(text.substr(0, 64)) || text[64] != ' ' ||
            (text[65] != ' ' && text[65] != '*')) {
            check.listProblem = joinedText(
                {"line ", std::to_string(number), " of the list is not \"SHA-256  NAME\""});
            check.files.clear();
            return;
        }
        check.files.push_back({std::string(text.substr(66)), "", std::string(text.substr(0, 64)),
                               FileState::missing});
    }
    if (check.files.empty())
        check.listProblem = "the list names no file";
}

bool sameFolder(const fs::path &a, const fs::path &b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

// The programs that lie in the folder, as the list names them from its base,
// with the running program first whatever its name.
std::vector<std::string> installedPrograms(const fs::path &runningProgram, const fs::path &base) {
    const fs::path folder = runningProgram.parent_path();
    std::vector<fs::path> found{runningProgram};
    for (const char *name : programNames) {
        std::error_code error;
        const fs::path program = folder / name;
        if (fs::is_regular_file(program, error) && !sameFolder(program, runningProgram))
            found.push_back(program);
    }
    std::vector<std::string> names;
    for (const fs::path &program : found)
        names.push_back(utf8(fs::weakly_canonical(program).lexically_relative(
            fs::weakly_canonical(base))));
    return names;
}

void hashListedFiles(InstallationCheck &check, const fs::path &base) {
    for (FileCheck &file : check.files) {
        if (const auto digest = fileSha256Hex(base / fromUtf8(file.name))) {
            file.sha256 = *digest;
            file.state = *digest == file.listed ? FileState::asListed : FileState::differs;
        }
    }
}

// A program the list leaves out is as suspect as one whose bytes differ: the
// running program's own line taken out would otherwise hide any change to it.
void addUnlistedPrograms(InstallationCheck &check, const fs::path &runningProgram,
                         const fs::path &base) {
    for (const std::string &name : installedPrograms(runningProgram, base)) {
        const bool listed = std::any_of(check.files.begin(), check.files.end(),
                                        [&](const FileCheck &file) { return file.name == name; });
        if (!listed)
            check.files.push_back({name, fileSha256Hex(base / fromUtf8(name)).value_or(""), "",
                                   FileState::notListed});
    }
}

} // namespace

bool InstallationCheck::passed() const {
    if (!list)
        return buildFolder && listProblem.empty();
    return listProblem.empty() && std::all_of(files.begin(), files.end(), [](const FileCheck &f) {
               return f.state == FileState::asListed;
           });
}

InstallationCheck checkInstallation(const fs::path &runningProgram,
                                    const std::optional<fs::path> &buildFolder) {
    InstallationCheck check;
    const fs::path programsFolder = runningProgram.parent_path();
    for (const HashListPlace &place : hashListPlaces) {
        const fs::path list = programsFolder / place.relativeToPrograms;
        std::error_code error;
        if (!fs::is_regular_file(list, error))
            continue;
        check.list = list.lexically_normal();
        // A list of every file of an installation is some tens of kilobytes.
        const auto content = boundedFileContent(list, 1 << 20);
        if (const auto *refusal = std::get_if<FileRefusal>(&content)) {
            check.listProblem = *refusal == FileRefusal::tooLarge   ? "the list is larger than 1 MiB"
                                : *refusal == FileRefusal::notAFile ? "the list is not a regular file"
                                                                    : "the list cannot be read";
            return check;
        }
        const std::string &bytes = std::get<std::string>(content);
        check.listSha256 = sha256Hex(bytes);
        readList(check, bytes);
        if (!check.listProblem.empty())
            return check;
        const fs::path base = programsFolder / place.baseFromPrograms;
        hashListedFiles(check, base);
        addUnlistedPrograms(check, runningProgram, base);
        return check;
    }
    check.buildFolder = buildFolder && sameFolder(programsFolder, *buildFolder);
    if (!check.buildFolder) {
        check.listProblem = "no list of hashes where an installation keeps it (sha256sums beside "
                            "the programs, or ../share/quarnel/sha256sums)";
        return check;
    }
    for (const char *name : programNames) {
        if (const auto digest = fileSha256Hex(programsFolder / name))
            check.files.push_back({name, *digest, "", FileState::unlisted});
    }
    return check;
}

} // namespace quarnel::cli
