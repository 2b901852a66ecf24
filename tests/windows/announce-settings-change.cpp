// Announces a change of the system's settings to every top-level window, as
// the regional settings do after the user changes them ("intl"), or, with the
// argument "taskbar", the shell's message that the taskbar was created anew.
#include <windows.h>

#include <cstring>

int main(int argc, char **argv) {
    DWORD_PTR result = 0;
    if (argc > 1 && std::strcmp(argv[1], "taskbar") == 0) {
        const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
        return SendMessageTimeoutW(HWND_BROADCAST, taskbarCreated, 0, 0, SMTO_ABORTIFHUNG, 5000,
                                   &result) != 0
                   ? 0
                   : 1;
    }
    return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                               reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 5000,
                               &result) != 0
               ? 0
               : 1;
}
