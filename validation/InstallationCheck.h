#pragma once

#include "validation/InstallationFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::validation {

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
    asListed,  // its bytes are the ones the list names
    differs,   // it is there, with other bytes
    missing,   // listed, but not there (or not readable)
    notListed, // a program of the installation (the running one included) the list leaves out
    unlisted,  // no list to compare with: the folder the programs were built in
};

struct FileCheck {
    std::string name;   // as the list names it ("bin/quarnel-calc", "platforms/qwindows.dll")
    std::string sha256; // of the file found; empty when it is missing
    std::string listed; // the list's hash; empty without a list
    FileState state = FileState::unlisted;
};

struct InstallationCheck {
    // The programs run from the folder they were built in: no list is made
    // there, and the cases alone decide.
    bool buildFolder = false;
    std::optional<std::filesystem::path> list; // the list (or folder of lists) found, if any
    bool listIsFolder = false;                 // a folder of lists, one a package
    // Of the list's bytes (of a folder's lists one after another, in the
    // order of their names), for a record kept elsewhere.
    std::string listSha256;
    std::string listProblem; // no list outside the build folder, or one that cannot be read
    std::vector<FileCheck> files;

    // True in the build folder without a list, and with a list that names
    // every program found and whose every file is as listed.
    bool passed() const;
};

// Compares the files of the installation around the running program (a full
// path) with the list found there. Every program of the installation that
// lies in the program's folder (Quarnel, quarnel-informe, quarnel-calc,
// quarnel-report) or in
// ../libexec/quarnel/, the running one whatever its name, must be in the list. Without a list, the
// installation fails unless buildFolder is the program's own folder, where
// the programs that lie there are hashed and the check passes. Every file is
// looked at through `files`.
InstallationCheck checkInstallation(const std::filesystem::path &runningProgram,
                                    const std::optional<std::filesystem::path> &buildFolder,
                                    const InstallationFiles &files);

} // namespace quarnel::validation
