#include "InstallationCheck.h"

#include "JoinedText.h"
#include "Sha256.h"

#include <algorithm>
#include <fstream>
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

// Reads "HASH  NAME" and "HASH *NAME" lines into the list's files; what
// cannot be read is said of the list as `called`.
void readList(InstallationCheck &check, const fs::path &list, const std::string &called) {
    std::ifstream in(list, std::ios::binary);
    if (!in) {
        check.listProblem = called + " cannot be read";
        return;
    }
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
            return;
        }
        check.files.push_back({std::string(text.substr(66)), "", std::string(text.substr(0, 64)),
                               FileState::missing});
    }
}

// A folder of lists, one a package (each package installs its own): every
// regular file in it, in the order of their names.
void readListFolder(InstallationCheck &check, const fs::path &folder) {
    std::vector<fs::path> lists;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored))
            lists.push_back(entry.path());
    }
    if (error) {
        check.listProblem = "the folder of lists cannot be read";
        return;
    }
    std::sort(lists.begin(), lists.end());
    for (const fs::path &list : lists) {
        readList(check, list, "the list " + list.filename().string());
        if (!check.listProblem.empty())
            return;
    }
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
        if (fs::is_directory(list, error))
            readListFolder(check, list);
        else if (fs::is_regular_file(list, error))
            readList(check, list, "the list");
        else
            continue;
        check.list = list.lexically_normal();
        if (check.listProblem.empty() && check.files.empty())
            check.listProblem = "the list names no file";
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
