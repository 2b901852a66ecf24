// Runs a command line through Windows' Command Prompt as if typed at its
// prompt (cmd /d /s /c "LINE"), in the current folder and on this program's
// standard streams, and exits with the command's status. The line is read
// from a UTF-8 file, so that it reaches cmd exactly, whatever it holds.
// Usage: run-in-cmd.exe LINE-FILE (a path in ASCII)
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char **argv) {
    if (argc != 2)
        return 125;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const int size = MultiByteToWideChar(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, line.data(), int(line.size()), wide.data(), size);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r'))
        wide.pop_back();
    std::wstring command = L"cmd.exe /d /s /c \"" + wide + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return 126;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}
