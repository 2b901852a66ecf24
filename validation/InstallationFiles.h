#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::validation {

// What the installation check asks of the files around the running program.
// The check itself only compares; the program answers these questions from
// its file system (cli/ValidationRun.cpp), a test from a table of its own.
class InstallationFiles {
public:
    enum class Kind {
        none,    // nothing there, or nothing that can be looked at
        file,    // a regular file (through links)
        folder,  // a folder (through links)
        another, // a device, a pipe, a socket
    };
    enum class Refused {
        unreadable, // missing, no permission, a read error
        notAFile,   // a folder, a device, a pipe, a socket
        tooLarge,   // more bytes than the limit
    };

    virtual ~InstallationFiles() = default;

    virtual Kind kindOf(const std::filesystem::path &path) const = 0;
    // The regular files of a folder (through links), in any order; nothing
    // when the folder cannot be read to its end.
    virtual std::optional<std::vector<std::filesystem::path>>
    filesIn(const std::filesystem::path &folder) const = 0;
    // The whole content of a regular file of at most maxBytes bytes.
    virtual std::variant<std::string, Refused> content(const std::filesystem::path &file,
                                                       std::size_t maxBytes) const = 0;
    // Gives a file's bytes in pieces, in order, to `piece`; false when the
    // file cannot be opened or a read fails.
    virtual bool readInPieces(const std::filesystem::path &file,
                              const std::function<void(std::string_view)> &piece) const = 0;
    // Whether the two paths name the same file or folder.
    virtual bool same(const std::filesystem::path &a, const std::filesystem::path &b) const = 0;
    // The path with its links resolved as far as it exists
    // (as the standard library's weakly_canonical does).
    virtual std::filesystem::path resolved(const std::filesystem::path &path) const = 0;
};

} // namespace quarnel::validation
