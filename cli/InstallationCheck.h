#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::cli {

// The list of the SHA-256 of every program file that packaging writes into
// the package, in the form of `sha256sum` ("HASH  NAME", names relative to a
// base folder). An installation keeps it where the program finds it from its
// own folder: beside the programs, naming files from there (the Windows
// folder), or as a folder of lists, one for each package installed, in
// ../share/quarnel/sha256sums.d/, naming them from the prefix above the
// programs' folder (bin/quarnel-calc, libexec/quarnel/quarnel-report on Linux).
struct HashListPlace {
    const char *relativeToPrograms; // the list's path from the programs' folder
    const char *baseFromPrograms;   // the folder its names start from
};
inline constexpr HashListPlace hashListPlaces[] = {
    {"sha256sums", "."},
    {"../share/quarnel/sha256sums.d", ".."},
};

enum class FileState {
    asListed, // its bytes are the ones that were built
    differs,  // it is there, with other bytes
    missing,  // listed, but not there (or not readable)
    unlisted, // no list to compare with: a build folder
};

struct FileCheck {
    std::string name;   // as the list names it ("bin/quarnel-calc", "platforms/qwindows.dll")
    std::string sha256; // of the file found; empty when it is missing
    std::string listed; // the list's hash; empty without a list
    FileState state = FileState::unlisted;
};

struct InstallationCheck {
    std::optional<std::filesystem::path> list; // the list (or folder of lists) found, if any
    std::string listProblem;                   // a list that cannot be read or holds no file
    std::vector<FileCheck> files;

    // True without a list (the cases alone decide), and with a list whose
    // every file is as listed.
    bool passed() const;
};

// Compares the files of the installation around the given programs' folder
// with the list found there. Without a list, hashes the programs that lie in
// the folder (Quarnel, quarnel-calc, quarnel-report).
InstallationCheck checkInstallation(const std::filesystem::path &programsFolder);

} // namespace quarnel::cli
