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

// Reads "HASH  NAME" and "HASH *NAME" lines into the list's files.
void readList(InstallationCheck &check, const fs::path &list) {
    // A list of every file of an installation is some tens of kilobytes.
    const auto content = boundedFileContent(list, 1 << 20);
    if (const auto *refusal = std::get_if<FileRefusal>(&content)) {
        check.listProblem = *refusal == FileRefusal::tooLarge   ? "the list is larger than 1 MiB"
                            : *refusal == FileRefusal::notAFile ? "the list is not a regular file"
                                                                : "the list cannot be read";
        return;
    }
    std::istringstream in(std::get<std::string>(content));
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
            return;
        }
        check.files.push_back({std::string(text.substr(66)), "", std::string(text.substr(0, 64)),
                               FileState::missing});
    }
    if (check.files.empty())
        check.listProblem = "the list names no file";
}

} // namespace

bool InstallationCheck::passed() const {
    if (!list)
        return true;
    return listProblem.empty() && std::all_of(files.begin(), files.end(), [](const FileCheck &f) {
               return f.state == FileState::asListed;
           });
}

InstallationCheck checkInstallation(const fs::path &programsFolder) {
    InstallationCheck check;
    for (const HashListPlace &place : hashListPlaces) {
        const fs::path list = programsFolder / place.relativeToPrograms;
        std::error_code error;
        if (!fs::is_regular_file(list, error))
            continue;
        check.list = list.lexically_normal();
        readList(check, list);
        const fs::path base = programsFolder / place.baseFromPrograms;
        for (FileCheck &file : check.files) {
            if (const auto digest = fileSha256Hex(base / fromUtf8(file.name))) {
                file.sha256 = *digest;
                file.state = *digest == file.listed ? FileState::asListed : FileState::differs;
            }
        }
        return check;
    }
    for (const char *name : programNames) {
        if (const auto digest = fileSha256Hex(programsFolder / name))
            check.files.push_back({name, *digest, "", FileState::unlisted});
    }
    return check;
}

} // namespace quarnel::cli
