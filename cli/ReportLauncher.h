#pragma once

#include "host/OwnProgramPath.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace quarnel::cli {

// Where the report program lies for a program at ownPath (a full path): beside
// it when it is there (a build folder, the Windows folder), otherwise in the
// folder that the installation keeps it in, found from the programs' folder
// (../libexec/quarnel from /usr/bin: it is no command of its own).
std::filesystem::path reportProgramFor(const std::filesystem::path &ownPath,
                                       const std::filesystem::path &programName);

using ProgramPathLookup = std::optional<std::filesystem::path> (*)();

// Runs the report program quarnel-report (see reportProgramFor) with
// this process's arguments unchanged, and gives its exit status. The report
// needs Qt to draw the page; keeping it in a program of its own keeps Qt out
// of quarnel-calc, whose computations start as fast as before. On POSIX
// systems this process becomes the report program and the call returns only
// when that fails; on Windows the report program runs as a child on the same
// console and standard streams. A program that cannot be started gives a
// message on standard error and exitNotWritten (4): the report is not written;
// so does an own path that is unknown or not
// a full path, as a bare name would run whatever program of that name lies in
// the current folder.
int runReportProgram(char **argv, ProgramPathLookup ownPath = host::ownProgramPath);

// The same, with the report program as a child that reads the given text on
// its standard input (what this program found, for the report to draw and
// not compute again). Gives the child's exit status.
int runReportProgramWithInput(char **argv, std::string_view input,
                              ProgramPathLookup ownPath = host::ownProgramPath);

} // namespace quarnel::cli
