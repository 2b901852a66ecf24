/*
 * Reads a regular file whole into memory, up to a byte limit, or tells why not: not a regular
 * file, too large or unreadable. The preprocessor picks one of two bodies for the same function,
 * standard streams on Windows and a POSIX descriptor elsewhere. Both check the file's type before
 * reading, and both ask for one byte beyond the limit.
 */
#include "host/BoundedFile.h"

#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quarnel::host {

#ifdef _WIN32

std::variant<std::string, FileRefusal> boundedFileContent(const std::filesystem::path &file,
                                                          std::size_t maxBytes) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error)
        return FileRefusal::unreadable;
    if (!std::filesystem::is_regular_file(status))
        return FileRefusal::notAFile;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return FileRefusal::unreadable;
    // With maxBytes 10 the buffer takes 11 bytes: a count of 10 fits, a count of 11 proves the
    // file too large without reading the rest.
    std::string content(maxBytes + 1, '\0');
    in.read(content.data(), std::streamsize(content.size()));
    // A file shorter than the buffer sets eofbit and failbit, not badbit, so testing the stream
    // itself here would refuse files that fit.
    if (in.bad())
        return FileRefusal::unreadable;
    content.resize(std::size_t(in.gcount()));
    if (content.size() > maxBytes)
        return FileRefusal::tooLarge;
    return content;
}

#else

std::variant<std::string, FileRefusal> boundedFileContent(const std::filesystem::path &file,
                                                          std::size_t maxBytes) {
    // O_NONBLOCK: a FIFO's open would wait for a writer; the descriptor's own
    // status decides, whatever the name pointed at before.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == EISDIR ? FileRefusal::notAFile : FileRefusal::unreadable;
    struct stat status {};
    std::variant<std::string, FileRefusal> result = FileRefusal::unreadable;
    if (fstat(fd, &status) != 0) {
        result = FileRefusal::unreadable;
    } else if (!S_ISREG(status.st_mode)) {
        result = FileRefusal::notAFile;
    } else if (std::size_t(status.st_size) > maxBytes) {
        result = FileRefusal::tooLarge;
    } else {
        // The file can grow after fstat, so the bytes read are counted against the limit again.
        std::string content(maxBytes + 1, '\0');
        std::size_t size = 0;
        ssize_t got = 0;
        // A read interrupted by a signal adds nothing and is repeated; 0 is the end of the file,
        // and another error leaves got negative for the check below.
        while (size < content.size() &&
               ((got = read(fd, content.data() + size, content.size() - size)) > 0 ||
                (got < 0 && errno == EINTR)))
            size += std::size_t(got > 0 ? got : 0);
        content.resize(size);
        if (got < 0)
            result = FileRefusal::unreadable;
        else if (size > maxBytes)
            result = FileRefusal::tooLarge;
        else
            result = std::move(content);
    }
    close(fd);
    return result;
}

#endif

} // namespace quarnel::host
