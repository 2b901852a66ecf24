#include "validation/InstallationCheck.h"

#include "calc/JoinedText.h"
#include "validation/Sha256.h"

#include <algorithm>
#include <sstream>

namespace quarnel::validation {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char *programNames[] = {"Quarnel.exe", "QuarnelInforme.exe", "quarnel-calc.exe",
                                        "quarnel-report.exe"};
#else
constexpr const char *programNames[] = {"Quarnel", "quarnel-informe", "quarnel-calc",
                                        "quarnel-report"};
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

// Reads "HASH  NAME" and "HASH *NAME" lines into the list's files; a fault is
// said of the list as `called`.
void readList(InstallationCheck &check, const std::string &bytes, const std::string &called) {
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
                {"line ", std::to_string(number), " of ", called, " is not \"SHA-256  NAME\""});
            check.files.clear();
            return;
        }
        check.files.push_back({std::string(text.substr(66)), "", std::string(text.substr(0, 64)),
                               FileState::missing});
    }
}

using Refused = InstallationFiles::Refused;

// The bytes of one list, or a problem said of it as `called`.
std::optional<std::string> listBytes(InstallationCheck &check, const fs::path &list,
                                     const std::string &called, const InstallationFiles &files) {
    // A list of every file of an installation is some tens of kilobytes.
    auto content = files.content(list, 1 << 20);
    if (auto *bytes = std::get_if<std::string>(&content))
        return std::move(*bytes);
    const Refused refusal = std::get<Refused>(content);
    check.listProblem = called + (refusal == Refused::tooLarge   ? " is larger than 1 MiB"
                                  : refusal == Refused::notAFile ? " is not a regular file"
                                                                 : " cannot be read");
    return std::nullopt;
}

// The digest of a file's bytes; nothing when it cannot be read.
std::optional<std::string> fileSha256Hex(const fs::path &file, const InstallationFiles &files) {
    Sha256 hash;
    if (!files.readInPieces(file, [&hash](std::string_view piece) { hash.add(piece); }))
        return std::nullopt;
    return hash.hexDigest();
}

// The lists to read: the one file, or every regular file of a folder of
// lists (one a package, each installed with its package), by name.
std::vector<fs::path> listsAt(const fs::path &place, InstallationCheck &check,
                              const InstallationFiles &files) {
    if (!check.listIsFolder)
        return {place};
    std::optional<std::vector<fs::path>> lists = files.filesIn(place);
    if (!lists) {
        check.listProblem = "the folder of lists cannot be read";
        return {};
    }
    std::sort(lists->begin(), lists->end());
    return std::move(*lists);
}

// Reads every list at the place; their bytes one after another give the
// SHA-256 that stands for them all (`cat LISTS | sha256sum`).
void readLists(InstallationCheck &check, const fs::path &place, const InstallationFiles &files) {
    std::string all;
    for (const fs::path &list : listsAt(place, check, files)) {
        if (!check.listProblem.empty())
            break;
        const std::string called =
            check.listIsFolder ? "the list " + list.filename().string() : std::string("the list");
        const auto bytes = listBytes(check, list, called, files);
        if (!bytes)
            break;
        all += *bytes;
        readList(check, *bytes, called);
    }
    if (!check.listProblem.empty()) {
        check.files.clear();
        return;
    }
    check.listSha256 = sha256Hex(all);
    if (check.files.empty())
        check.listProblem = "the list names no file";
}

// The programs that lie in the folder, as the list names them from its base,
// with the running program first whatever its name.
std::vector<std::string> installedPrograms(const fs::path &runningProgram, const fs::path &base,
                                           const InstallationFiles &files) {
    const fs::path folder = runningProgram.parent_path();
    std::vector<fs::path> candidates;
    for (const char *name : programNames)
        candidates.push_back(folder / name);
#ifndef _WIN32
    candidates.push_back(folder / "../libexec/quarnel/quarnel-report");
#endif
    std::vector<fs::path> found{runningProgram};
    for (const fs::path &program : candidates) {
        if (files.kindOf(program) == InstallationFiles::Kind::file &&
            !files.same(program, runningProgram))
            found.push_back(program);
    }
    std::vector<std::string> names;
    for (const fs::path &program : found)
        names.push_back(utf8(files.resolved(program).lexically_relative(files.resolved(base))));
    return names;
}

void hashListedFiles(InstallationCheck &check, const fs::path &base,
                     const InstallationFiles &files) {
    for (FileCheck &file : check.files) {
        if (const auto digest = fileSha256Hex(base / fromUtf8(file.name), files)) {
            file.sha256 = *digest;
            file.state = *digest == file.listed ? FileState::asListed : FileState::differs;
        }
    }
}

// A program the list leaves out is as suspect as one whose bytes differ: the
// running program's own line taken out would otherwise hide any change to it.
void addUnlistedPrograms(InstallationCheck &check, const fs::path &runningProgram,
                         const fs::path &base, const InstallationFiles &files) {
    for (const std::string &name : installedPrograms(runningProgram, base, files)) {
        const bool listed = std::any_of(check.files.begin(), check.files.end(),
                                        [&](const FileCheck &file) { return file.name == name; });
        if (!listed)
            check.files.push_back({name, fileSha256Hex(base / fromUtf8(name), files).value_or(""),
                                   "", FileState::notListed});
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
                                    const std::optional<fs::path> &buildFolder,
                                    const InstallationFiles &files) {
    InstallationCheck check;
    const fs::path programsFolder = runningProgram.parent_path();
    for (const HashListPlace &place : hashListPlaces) {
        const fs::path list = programsFolder / place.relativeToPrograms;
        const InstallationFiles::Kind kind = files.kindOf(list);
        if (kind != InstallationFiles::Kind::file && kind != InstallationFiles::Kind::folder)
            continue;
        check.list = list.lexically_normal();
        check.listIsFolder = kind == InstallationFiles::Kind::folder;
        readLists(check, list, files);
        if (!check.listProblem.empty())
            return check;
        const fs::path base = programsFolder / place.baseFromPrograms;
        hashListedFiles(check, base, files);
        addUnlistedPrograms(check, runningProgram, base, files);
        return check;
    }
    check.buildFolder = buildFolder && files.same(programsFolder, *buildFolder);
    if (!check.buildFolder) {
        check.listProblem = "no list of hashes where an installation keeps it (sha256sums beside "
                            "the programs, or ../share/quarnel/sha256sums)";
        return check;
    }
    for (const char *name : programNames) {
        if (const auto digest = fileSha256Hex(programsFolder / name, files))
            check.files.push_back({name, *digest, "", FileState::unlisted});
    }
    return check;
}

} // namespace quarnel::validation
