#include "FileReplacement.h"

#include "Messages.h"

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#endif

namespace quarnel::report {
namespace {

// The reason given for a read-only file, in the user's language.
std::string readOnlyReason() {
    return cli::translated("the file is read-only; it was left as it is");
}

} // namespace

#ifdef Q_OS_WIN

std::optional<std::string> replaceFile(std::string_view path, QByteArrayView bytes) {
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    if (const QFileInfo existing(name); existing.isFile() && !existing.isWritable())
        return readOnlyReason();
    QSaveFile file(name);
    const auto failure = [&file] { return file.errorString().toStdString(); };
    // QSaveFile itself refuses a folder, and an existing file it may not write.
    if (!file.open(QIODevice::WriteOnly))
        return failure();
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const std::string reason = failure();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return failure();
    return std::nullopt;
}

#else

namespace {

std::string systemReason() {
    return std::strerror(errno);
}

// A new file beside the target, made by this call alone (O_EXCL), with the
// permissions that the user's umask gives a new file.
int createTemporaryBeside(const std::string &target, std::string &name) {
    std::random_device source;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".quarnel-" + std::to_string(source());
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The file a symbolic link leads to, so that a link keeps pointing at the new
// page, as with QSaveFile: the link's text, relative to the link's folder.
std::string followedLinks(std::string path) {
    struct stat link {};
    for (int depth = 0; depth < 40 && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
         ++depth) {
        std::string text(std::size_t(link.st_size > 0 ? link.st_size : 4096), '\0');
        const ssize_t size = readlink(path.c_str(), text.data(), text.size());
        if (size <= 0)
            break;
        text.resize(std::size_t(size));
        const auto slash = path.rfind('/');
        path = text.front() == '/' || slash == std::string::npos ? text
                                                                 : path.substr(0, slash + 1) + text;
    }
    return path;
}

bool writeAll(int fd, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

std::optional<std::string> replaceFile(std::string_view path, QByteArrayView bytes) {
    const std::string target = followedLinks(std::string(path));
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    // Renaming would replace a file the user has made read-only; its owner's
    // write permission counts even for a user (root) whom access() lets write.
    if (exists && S_ISREG(existing.st_mode) &&
        (access(target.c_str(), W_OK) != 0 || (existing.st_mode & S_IWUSR) == 0))
        return readOnlyReason();
    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0)
        return systemReason();
    const bool written =
        (!exists || !S_ISREG(existing.st_mode) || fchmod(fd, existing.st_mode & 07777) == 0) &&
        writeAll(fd, bytes) && fsync(fd) == 0;
    const std::string reason = written ? std::string() : systemReason();
    if (close(fd) != 0 && written) {
        const std::string closing = systemReason();
        unlink(temporary.c_str());
        return closing;
    }
    if (!written) {
        unlink(temporary.c_str());
        return reason;
    }
    // A folder at the path fails here (EISDIR), with nothing left behind.
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string renaming = systemReason();
        unlink(temporary.c_str());
        return renaming;
    }
    return std::nullopt;
}

#endif

} // namespace quarnel::report
