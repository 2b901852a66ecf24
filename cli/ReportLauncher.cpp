#include "ReportLauncher.h"

#include "Messages.h"

#include <iostream>
#include <string>

#ifdef _WIN32
#include "Utf16.h"

#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace quarnel::cli {

std::filesystem::path reportProgramFor(const std::filesystem::path &ownPath,
                                       const std::filesystem::path &programName) {
    const std::filesystem::path folder = ownPath.parent_path();
    const std::filesystem::path beside = folder / programName;
    std::error_code error;
    if (std::filesystem::is_regular_file(beside, error))
        return beside;
    return (folder / QUARNEL_REPORT_FROM_PROGRAMS / programName).lexically_normal();
}

namespace {

constexpr const char *unknownFolderMessage = catalogued(
    "quarnel-calc: cannot start the report program: the folder of quarnel-calc is unknown");

// The report program's path, found from this program's own; nothing unless
// that is a full path.
std::optional<std::filesystem::path> reportProgram(ProgramPathLookup ownPath,
                                                   const char *programName) {
    const std::optional<std::filesystem::path> own = ownPath();
    if (!own || !own->is_absolute())
        return std::nullopt;
    return reportProgramFor(*own, programName);
}

} // namespace

#ifdef _WIN32

namespace {

// The command line after the program name, as CommandLineToArgvW finds the
// name's end: a quoted name ends at the next quote, any other at a blank.
const wchar_t *argumentsPart(const wchar_t *line) {
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"')
            ++line;
        return *line == L'"' ? line + 1 : line;
    }
    while (*line != L'\0' && *line != L' ' && *line != L'\t')
        ++line;
    return line;
}

} // namespace

int runReportProgram(char **, ProgramPathLookup ownPath) {
    const auto found = reportProgram(ownPath, "quarnel-report.exe");
    if (!found) {
        std::cerr << translated(unknownFolderMessage) << " (error " << GetLastError() << ")\n";
        return 1;
    }
    const std::wstring program = found->native();
    std::wstring line = L"\"" + program + L"\"" + argumentsPart(GetCommandLineW());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::cerr << message("quarnel-calc: cannot start %1: %2",
                             {utf8FromUtf16(program), "error " + std::to_string(GetLastError())})
                  << '\n';
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}

#else

int runReportProgram(char **argv, ProgramPathLookup ownPath) {
    const auto found = reportProgram(ownPath, "quarnel-report");
    if (!found) {
        std::cerr << translated(unknownFolderMessage) << " (/proc/self/exe cannot be read)\n";
        return 1;
    }
    const std::string program = found->string();
    argv[0] = const_cast<char *>(program.c_str());
    execv(program.c_str(), argv);
    if (errno == ENOENT) // the command line alone installed, without the report program
        std::cerr << message("quarnel-calc: cannot start %1: it is not installed (on Debian, "
                             "it is in the package quarnel-report)",
                             {program})
                  << '\n';
    else
        std::cerr << message("quarnel-calc: cannot start %1: %2", {program, std::strerror(errno)})
                  << '\n';
    return 1;
}

#endif

} // namespace quarnel::cli
