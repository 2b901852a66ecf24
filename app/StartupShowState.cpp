#include "app/StartupShowState.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

Qt::WindowState startupShowState() {
#ifdef Q_OS_WIN
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if (info.dwFlags & STARTF_USESHOWWINDOW) {
        switch (info.wShowWindow) {
        case SW_SHOWMAXIMIZED:
            return Qt::WindowMaximized;
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
        case SW_MINIMIZE:
            return Qt::WindowMinimized;
        default:
            break;
        }
    }
#endif
    return Qt::WindowNoState;
}
