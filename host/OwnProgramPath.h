#pragma once

#include <filesystem>
#include <optional>

namespace quarnel::host {

// The full path of the running program as the system records it
// (/proc/self/exe on Linux, GetModuleFileNameW on Windows); nothing when the
// system cannot tell (a chroot or container without /proc), never a bare name.
std::optional<std::filesystem::path> ownProgramPath();

} // namespace quarnel::host
