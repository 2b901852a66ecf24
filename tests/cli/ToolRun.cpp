#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include "host/WideText.h"

#include <windows.h>
#else
#include "ShellWord.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace {

std::filesystem::path scratchFile(const char *role) {
    return uniqueScratchPath("quarnel-calc-" + std::string(role));
}

std::string readFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::filesystem::path uniqueScratchPath(const std::string &prefix) {
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const long process = getpid();
#endif
    static int counter = 0;
    return std::filesystem::path(testing::TempDir()) /
           (prefix + "-" + std::to_string(process) + "-" + std::to_string(++counter));
}

#ifdef _WIN32

namespace {

using quarnel::host::wideFromUtf8;

// Quotes one argument so that CommandLineToArgvW gives it back unchanged.
std::wstring quotedArgument(const std::wstring &arg) {
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

HANDLE inheritableFile(const std::filesystem::path &path, DWORD access, DWORD creation) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.wstring().c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit, creation,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts the command line, waits for the program to end and gives its exit
// status, or -1 (and a test failure) when it cannot be started.
int runToExit(std::wstring command, BOOL inheritHandles, DWORD flags, STARTUPINFOW &startup) {
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, inheritHandles, flags, nullptr,
                        nullptr, &startup, &process)) {
        ADD_FAILURE() << "cannot start " << QUARNEL_CALC_PATH;
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace

ToolRun runTool(const EnvironmentChanges &environment, const std::vector<std::string> &args,
                const std::string &input) {
    const auto inPath = scratchFile("in");
    const auto outPath = scratchFile("out");
    const auto errPath = scratchFile("err");
    std::ofstream(inPath, std::ios::binary) << input;

    std::wstring command = quotedArgument(wideFromUtf8(QUARNEL_CALC_PATH));
    for (const auto &arg : args)
        command += L" " + quotedArgument(wideFromUtf8(arg));

    for (const auto &[name, value] : environment)
        SetEnvironmentVariableW(wideFromUtf8(name).c_str(), wideFromUtf8(value).c_str());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritableFile(inPath, GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = inheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = inheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    ToolRun run;
    run.status = runToExit(command, TRUE, CREATE_NO_WINDOW, startup);
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        CloseHandle(handle);
    for (const auto &[name, value] : environment)
        SetEnvironmentVariableW(wideFromUtf8(name).c_str(), nullptr);

    run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::error_code ignored; // wine may still hold a file of the ended process
    for (const auto &path : {inPath, outPath, errPath})
        std::filesystem::remove(path, ignored);
    return run;
}

ConsoleRun runToolInConsole(const std::vector<std::string> &args) {
    std::wstring command = quotedArgument(wideFromUtf8(QUARNEL_CALC_PATH));
    for (const auto &arg : args)
        command += L" " + quotedArgument(wideFromUtf8(arg));

    const HANDLE ownHandles[] = {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                                 GetStdHandle(STD_ERROR_HANDLE)};
    FreeConsole();
    ConsoleRun run;
    if (!AllocConsole()) {
        ADD_FAILURE() << "no console (under wine it needs a display)";
        return run;
    }
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    run.codePageBefore = GetConsoleOutputCP();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    run.status = runToExit(command, FALSE, 0, startup);

    run.codePageAfter = GetConsoleOutputCP();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    run.firstLine.resize(static_cast<std::size_t>(info.dwSize.X));
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, run.firstLine.data(), info.dwSize.X, COORD{0, 0}, &read);
    run.firstLine.resize(read);
    run.firstLine.erase(run.firstLine.find_last_not_of(L' ') + 1);

    CloseHandle(screen);
    FreeConsole();
    const DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int i = 0; i < 3; ++i)
        SetStdHandle(which[i], ownHandles[i]);
    return run;
}

#else

ToolRun runTool(const EnvironmentChanges &environment, const std::vector<std::string> &args,
                const std::string &input) {
    return runToolThrough({}, environment, args, input);
}

ToolRun runToolThrough(const std::vector<std::string> &launcher,
                       const EnvironmentChanges &environment, const std::vector<std::string> &args,
                       const std::string &input) {
    const auto inPath = scratchFile("in");
    const auto errPath = scratchFile("err");
    std::ofstream(inPath, std::ios::binary) << input;

    std::string command;
    for (const auto &word : launcher)
        command += shellWord(word) + " ";
    command += "env";
    for (const auto &[name, value] : environment)
        command += " " + shellWord(name + "=" + value);
    command += " " + shellWord(QUARNEL_CALC_PATH);
    for (const auto &arg : args)
        command += " " + shellWord(arg);
    command += " <" + shellWord(inPath.string()) + " 2>" + shellWord(errPath.string());

    ToolRun run;
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, count);
    const int waited = pclose(pipe);
    run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    run.err = readFile(errPath);
    std::filesystem::remove(inPath);
    std::filesystem::remove(errPath);
    return run;
}

#endif
