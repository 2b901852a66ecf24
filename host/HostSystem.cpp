/*
 * Describes the machine as two display strings, one for the operating system and one for the
 * processor. On Windows the texts come from a kernel call and the registry, elsewhere from uname
 * and "key, mark, value" lines in system files. The helpers return an empty string when a value is
 * not found, and the public functions then leave that part out or fall back to a fixed word, so
 * callers get text rather than an error.
 */
#include "host/HostSystem.h"

#include <fstream>

#ifdef _WIN32
#include "calc/Utf16.h"

#include <windows.h>
#else
#include <sys/utsname.h>
#endif

namespace quarnel::host {
namespace {

const char *const unknown = "unknown";

} // namespace

#ifdef _WIN32

namespace {

std::string registryText(const wchar_t *key, const wchar_t *value) {
    wchar_t buffer[512];
    // The size is in bytes, not characters, as the registry call expects.
    DWORD size = sizeof buffer;
    // A missing value, one of another type or one too long for the buffer ends here as an empty
    // string. On success the call guarantees a terminating null, which the wstring constructor
    // below relies on.
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, value, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
        ERROR_SUCCESS)
        return {};
    std::wstring text(buffer);
    while (!text.empty() && text.back() == L' ')
        text.pop_back();
    return quarnel::utf8FromUtf16(std::wstring_view(text));
}

} // namespace

std::string operatingSystemName() {
    // GetVersionEx lies to programs without a manifest entry for each new
    // Windows; the kernel's own call does not.
    using RtlGetVersionCall = LONG(WINAPI *)(OSVERSIONINFOW *);
    OSVERSIONINFOW version{};
    // The call reads this field to learn which structure it was given, so it must be set first.
    version.dwOSVersionInfoSize = sizeof version;
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto rtlGetVersion = ntdll ? reinterpret_cast<RtlGetVersionCall>(reinterpret_cast<void *>(
                                           GetProcAddress(ntdll, "RtlGetVersion")))
                                     : nullptr;
    std::string name = "Windows";
    // A zero status means success; otherwise the name stays plain "Windows", and the registry part
    // can still follow.
    if (rtlGetVersion && rtlGetVersion(&version) == 0)
        name.append(" ")
            .append(std::to_string(version.dwMajorVersion))
            .append(".")
            .append(std::to_string(version.dwMinorVersion))
            .append(".")
            .append(std::to_string(version.dwBuildNumber));
    const wchar_t *key = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    std::string product = registryText(key, L"ProductName");
    const std::string release = registryText(key, L"DisplayVersion");
    // Appended piece by piece: chains of "literal" + std::string draw GCC 12's
    // false -Wrestrict report.
    if (!release.empty())
        product.append(" ").append(release);
    if (!product.empty())
        name.append(" (").append(product).append(")");
    return name;
}

std::string processorName() {
    const std::string name =
        registryText(L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", L"ProcessorNameString");
    return name.empty() ? unknown : name;
}

#else

namespace {

// The value of the first "key: value" line of a file such as /proc/cpuinfo,
// or of a KEY="value" line such as /etc/os-release's.
std::string fieldOf(const char *file, std::string_view key, char mark) {
    // A file that cannot be opened makes the first getline fail, so the result is empty, as for a
    // missing key.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(key))
            continue;
        std::string_view rest = std::string_view(line).substr(key.size());
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        // The mark must follow the key directly, blanks aside. This rejects lines whose key is
        // merely longer: looking for "model" would pass over "model name : X", because 'n' comes
        // where ':' is expected.
        if (rest.empty() || rest.front() != mark)
            continue;
        rest.remove_prefix(1);
        // For PRETTY_NAME="Debian 12" the rest is now "Debian 12" in its quotes, and both loops
        // strip it to the bare words. For "model name\t: X" only the blank before X goes.
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '"'))
            rest.remove_prefix(1);
        while (!rest.empty() && rest.back() == '"')
            rest.remove_suffix(1);
        return std::string(rest);
    }
    return {};
}

} // namespace

std::string operatingSystemName() {
    utsname system{};
    std::string name = unknown;
    // If uname fails the name stays "unknown", though the distribution may still be added.
    if (uname(&system) == 0)
        name = std::string(system.sysname)
                   .append(" ")
                   .append(system.release)
                   .append(" ")
                   .append(system.machine);
    const std::string distribution = fieldOf("/etc/os-release", "PRETTY_NAME", '=');
    if (!distribution.empty())
        name.append(" (").append(distribution).append(")");
    return name;
}

std::string processorName() {
    const std::string name = fieldOf("/proc/cpuinfo", "model name", ':');
    // The first matching line is enough; a cpuinfo without a "model name" field gives the
    // fallback.
    return name.empty() ? unknown : name;
}

#endif

} // namespace quarnel::host
