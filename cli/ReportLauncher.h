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

// Runs the report program quarnel-report (see reportProgramFor) as a child
// that reads the given document on its standard input (what this program
// computed, for the report to draw and not compute again; facts/PageDocument.h),
// on the same console and standard output and error, and gives its exit
// status. The report needs Qt to draw the page; keeping it in a program of its
// own keeps Qt out of quarnel-calc, whose computations start as fast as
// before. A program that cannot be started gives a message on standard error
// and exitNotWritten (4): the report is not written; so does an own path that is unknown or not a full path, as a bare
// name would run whatever program of that name lies in the current folder.
int runReportProgram(std::string_view document, ProgramPathLookup ownPath = host::ownProgramPath);

} // namespace quarnel::cli
