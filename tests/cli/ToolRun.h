#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A path in the temporary folder named "PREFIX-<process>-<n>": unique among
// the test processes that ctest runs side by side.
std::filesystem::path uniqueScratchPath(const std::string &prefix);

// Runs the built quarnel-calc as a separate process: the arguments reach it
// whole (on Windows through its UTF-16 command line), standard input comes from
// the given text, and its output, errors and exit status are collected.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

using EnvironmentChanges = std::vector<std::pair<std::string, std::string>>;

ToolRun runTool(const EnvironmentChanges &environment, const std::vector<std::string> &args,
                const std::string &input);

#ifndef _WIN32
// The same, with quarnel-calc started through a command that runs the rest of
// its arguments (as "unshare -rm sh script.sh FOLDER" does).
ToolRun runToolThrough(const std::vector<std::string> &launcher,
                       const EnvironmentChanges &environment, const std::vector<std::string> &args,
                       const std::string &input);
#endif

#ifdef _WIN32
// Runs quarnel-calc in a new console that the test opens and shares with it,
// as when it is started from a command prompt, and reads back what the console
// shows on its first line.
struct ConsoleRun {
    int status = -1;
    std::wstring firstLine;
    unsigned codePageBefore = 0; // the console's output code page
    unsigned codePageAfter = 0;
};

ConsoleRun runToolInConsole(const std::vector<std::string> &args);
#endif
