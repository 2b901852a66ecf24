#include "cli/ReportLauncher.h"

#include "host/ExitStatus.h"
#include "messages/Messages.h"

#include <algorithm>
#include <iostream>
#include <string>

#ifdef _WIN32
#include "calc/Utf16.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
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

void tellCannotStart(const std::wstring &program) {
    std::cerr << messages::message(
                     "quarnel-calc: cannot start %1: %2",
                     {utf8FromUtf16(program), "error " + std::to_string(GetLastError())})
              << '\n';
}

// Starts the report program with the given standard input; false with a
// message when it cannot be started.
bool startReportProgram(const std::wstring &program, HANDLE input, PROCESS_INFORMATION &process) {
    std::wstring line = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process))
        return true;
    tellCannotStart(program);
    return false;
}

int exitStatusOf(PROCESS_INFORMATION &process) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}

std::optional<std::wstring> reportProgramPath(ProgramPathLookup ownPath) {
    const auto found = reportProgram(ownPath, "quarnel-report.exe");
    if (!found) {
        std::cerr << messages::translated(unknownFolderMessage) << " (error " << GetLastError()
                  << ")\n";
        return std::nullopt;
    }
    return found->native();
}

} // namespace

int runReportProgram(std::string_view input, ProgramPathLookup ownPath) {
    const auto program = reportProgramPath(ownPath);
    if (!program)
        return host::exitNotWritten;
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) {
        tellCannotStart(*program);
        return host::exitNotWritten;
    }
    // Only the child's end is inherited, so that the child sees the end of
    // the text when this program closes its own.
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);
    PROCESS_INFORMATION process{};
    const bool started = startReportProgram(*program, readEnd, process);
    CloseHandle(readEnd);
    if (!started) {
        CloseHandle(writeEnd);
        return host::exitNotWritten;
    }
    while (!input.empty()) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<std::size_t>(input.size(), 1 << 16));
        if (!WriteFile(writeEnd, input.data(), chunk, &written, nullptr) || written == 0)
            break; // the child ended early: its status tells
        input.remove_prefix(written);
    }
    CloseHandle(writeEnd);
    return exitStatusOf(process);
}

#else

namespace {

// Writes all of the text, or as much as a reader that ended early took.
void writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(std::size_t(written));
    }
}

} // namespace

int runReportProgram(std::string_view input, ProgramPathLookup ownPath) {
    const auto found = reportProgram(ownPath, "quarnel-report");
    if (!found) {
        std::cerr << messages::translated(unknownFolderMessage)
                  << " (/proc/self/exe cannot be read)\n";
        return host::exitNotWritten;
    }
    const std::string program = found->string();
    const auto cannotStart = [&](int error) {
        if (error == ENOENT) // the command line alone installed, without the report program
            std::cerr << messages::message(
                             "quarnel-calc: cannot start %1: it is not installed (on Debian, "
                             "it is in the package quarnel-report)",
                             {program})
                      << '\n';
        else
            std::cerr << messages::message("quarnel-calc: cannot start %1: %2",
                                           {program, std::strerror(error)})
                      << '\n';
        return host::exitNotWritten;
    };
    int text[2];
    // The exec's failure comes back through a second pipe, closed by a
    // successful exec, so that it is told here in this program's words.
    int execFailure[2];
    if (pipe(text) != 0 || pipe(execFailure) != 0 ||
        fcntl(execFailure[1], F_SETFD, FD_CLOEXEC) != 0)
        return cannotStart(errno);
    const pid_t child = fork();
    if (child < 0)
        return cannotStart(errno);
    if (child == 0) {
        dup2(text[0], STDIN_FILENO);
        close(text[0]);
        close(text[1]);
        close(execFailure[0]);
        // The document says everything: the program takes no arguments.
        char *const arguments[] = {const_cast<char *>(program.c_str()), nullptr};
        execv(program.c_str(), arguments);
        const int error = errno;
        [[maybe_unused]] const auto told = write(execFailure[1], &error, sizeof error);
        _exit(127);
    }
    close(text[0]);
    close(execFailure[1]);
    // A child that ends before it has read everything must not end this
    // program with SIGPIPE: its own status tells what went wrong.
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    writeAll(text[1], input);
    close(text[1]);
    sigaction(SIGPIPE, &before, nullptr);
    int error = 0;
    const bool execFailed = read(execFailure[0], &error, sizeof error) == sizeof error;
    close(execFailure[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (execFailed)
        return cannotStart(error);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

#endif

} // namespace quarnel::cli
