/*
 * Asks the system for the running executable's path and turns a failure into an empty optional
 * instead of an exception.
 */
#include "host/OwnProgramPath.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace quarnel::host {

#ifdef _WIN32

std::optional<std::filesystem::path> ownProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (size == 0)
            return std::nullopt;
        // A result equal to the buffer's length means truncation; only a smaller one is the whole
        // path, without its null.
        if (size < path.size()) {
            path.resize(size);
            return std::filesystem::path(path);
        }
        path.resize(path.size() * 2); // cut short: a longer buffer
    }
}

#else

std::optional<std::filesystem::path> ownProgramPath() {
    std::error_code error;
    // The error_code overload reports failure without throwing.
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return path;
}

#endif

} // namespace quarnel::host
