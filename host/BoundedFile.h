#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace quarnel::host {

// Why a file was not read.
enum class FileRefusal {
    unreadable, // missing, no permission, a read error
    notAFile,   // a folder, a device, a pipe, a socket
    tooLarge,   // more bytes than the limit
};

// The whole content of a regular file of at most maxBytes bytes. Anything
// else is refused before its content is read: no device (/dev/zero has no
// end), no pipe that could keep the program waiting, and no file larger than
// the limit, even one that grows while it is read.
std::variant<std::string, FileRefusal> boundedFileContent(const std::filesystem::path &file,
                                                          std::size_t maxBytes);

} // namespace quarnel::host
