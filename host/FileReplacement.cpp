#include "host/FileReplacement.h"

#include "messages/Messages.h"

#ifdef _WIN32
#include "calc/Utf16.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <random>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>
#include <variant>
#endif

namespace quarnel::host {
namespace {

// The reason given for a read-only file, in the user's language.
std::string readOnlyReason() {
    return messages::translated("the file is read-only; it was left as it is");
}

// The reason given for a target that is not a file to replace, in the user's
// language.
std::string notARegularFileReason() {
    return messages::translated(
        "it is not a regular file (a folder, a device, a pipe or a socket); it "
        "was left as it is");
}

} // namespace

#ifdef _WIN32

namespace {

namespace fs = std::filesystem;

std::wstring upper(std::wstring text) {
    for (wchar_t &c : text)
        c = wchar_t(std::towupper(c));
    return text;
}

// Windows' device names (NUL, CON, COM1 …, with or without an extension, in
// any folder) and paths into its device namespace (\\.\PIPE\…) name no file.
bool namesADevice(const std::wstring &name) {
    if (name.starts_with(L"\\\\.\\") || name.starts_with(L"//./"))
        return true;
    std::wstring base = fs::path(name).filename().wstring();
    base = base.substr(0, base.find(L'.'));
    while (!base.empty() && base.back() == L' ')
        base.pop_back();
    base = upper(base);
    for (const wchar_t *device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (base == device)
            return true;
    constexpr std::wstring_view digits = L"0123456789\u00B9\u00B2\u00B3";
    return base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT")) &&
           digits.find(base[3]) != std::wstring_view::npos;
}

// The path as Windows' file functions take it at any length (\\?\C:\…):
// a folder's path and a 250-character name pass MAX_PATH together.
std::wstring extendedPath(const fs::path &path) {
    std::error_code error;
    fs::path whole = fs::absolute(path, error);
    if (error)
        whole = path;
    const std::wstring text = whole.make_preferred().wstring();
    if (text.starts_with(L"\\\\?\\"))
        return text;
    if (text.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + text.substr(2);
    return L"\\\\?\\" + text;
}

std::string systemReason(DWORD error = GetLastError()) {
    wchar_t *text = nullptr;
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring reason = size > 0 ? std::wstring(text, size) : std::wstring();
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.pop_back();
    if (reason.empty())
        return "error " + std::to_string(error);
    return utf8FromUtf16(reason);
}

// A new file in the folder, made by this call alone (CREATE_NEW). Its name
// has a fixed length, so it fits wherever the target's name does.
HANDLE createTemporary(const fs::path &folder, fs::path &name) {
    std::random_device source;
    constexpr wchar_t digits[] = L"0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring leaf = L".quarnel-";
        for (int i = 0; i < 10; ++i)
            leaf += digits[source() % 36];
        name = folder / leaf;
        const HANDLE file = CreateFileW(extendedPath(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

std::optional<std::string> replaceFile(std::string_view path, std::string_view bytes) {
    const fs::path given(std::u8string(path.begin(), path.end()));
    const std::wstring name = given.wstring();
    std::error_code error;
    const fs::file_status linkStatus = fs::symlink_status(given, error);
    const fs::file_status status = fs::status(given, error);
    const bool exists = fs::exists(status);
    if (namesADevice(name) || (exists && !fs::is_regular_file(status)))
        return notARegularFileReason();
    if (exists) {
        const DWORD attributes = GetFileAttributesW(extendedPath(given).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return readOnlyReason();
    }
    // A link keeps leading to the new file.
    fs::path target = given;
    if (fs::is_symlink(linkStatus)) {
        const fs::path linked = fs::read_symlink(given, error);
        if (!error)
            target = linked.is_absolute() ? linked : given.parent_path() / linked;
    }
    std::error_code absoluteError;
    fs::path folder = fs::absolute(target, absoluteError).parent_path();
    fs::path temporary;
    const HANDLE file = createTemporary(folder, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return systemReason();
    const bool written = writeAll(file, bytes) && FlushFileBuffers(file);
    std::optional<std::string> failure;
    if (!written)
        failure = systemReason();
    if (!CloseHandle(file) && !failure)
        failure = systemReason();
    if (!failure && !MoveFileExW(extendedPath(temporary).c_str(), extendedPath(target).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = systemReason();
    if (failure)
        DeleteFileW(extendedPath(temporary).c_str());
    return failure;
}

#else

namespace {

std::string systemReason(int error = errno) {
    return std::strerror(error);
}

std::string changedReason() {
    return messages::translated("another program changed the file while the report was written; it "
                                "was left as it is");
}

std::string untrustedLinkReason() {
    return messages::translated(
        "it is a link that another user may have placed in a shared folder; it "
        "was not followed");
}

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor(Descriptor &&other) noexcept
        : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A name in a folder held open: the folder's later renaming or replacing does
// not move the name elsewhere.
struct PlaceInFolder {
    Descriptor folder;
    std::string name;
};

// The folder part of the path opened by the kernel (which follows its links
// by its own rules) and the last part, which rename never follows.
std::optional<PlaceInFolder> openPlace(int base, std::string_view path) {
    const auto slash = path.rfind('/');
    std::string folder = slash == std::string_view::npos ? std::string(".")
                         : slash == 0                    ? std::string("/")
                                                         : std::string(path.substr(0, slash));
    Descriptor fd(openat(base, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    return PlaceInFolder{std::move(fd), std::string(path.substr(slash + 1))};
}

// The kernel's protected_symlinks rule: a link in a sticky folder that anyone
// may write is followed only when it belongs to the user or to the folder's
// owner; another user could have put it there to turn the write elsewhere.
bool mayFollow(const struct stat &folder, const struct stat &link) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// The place the page goes to: the path itself, or, where it is a link that
// may be followed, the file the link leads to, so that the link keeps
// pointing at the new file (as Qt's QSaveFile does). rename replaces a link rather
// than following it, so only the last part of each path is followed here.
std::variant<PlaceInFolder, std::string> targetPlace(std::string_view path) {
    auto place = openPlace(AT_FDCWD, path);
    for (int depth = 0; place; ++depth) {
        struct stat entry {};
        if (place->name.empty() || place->name == "." || place->name == "..")
            return notARegularFileReason();
        if (fstatat(place->folder.get(), place->name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(entry.st_mode))
            return std::move(*place);
        struct stat folder {};
        if (fstat(place->folder.get(), &folder) != 0)
            return systemReason();
        if (!mayFollow(folder, entry))
            return untrustedLinkReason();
        if (depth == 40)
            return systemReason(ELOOP);
        std::string text(PATH_MAX, '\0');
        const ssize_t size =
            readlinkat(place->folder.get(), place->name.c_str(), text.data(), text.size());
        if (size <= 0 || std::size_t(size) == text.size())
            return systemReason(size < 0 ? errno : ENAMETOOLONG);
        text.resize(std::size_t(size));
        place = openPlace(place->folder.get(), text);
    }
    return systemReason();
}

// A new file in the folder, made by this call alone (O_EXCL), with the
// permissions that the user's umask gives a new file. Its name has a fixed
// length, so it fits wherever the target's name does.
Descriptor createTemporary(int folder, std::string &name) {
    std::random_device source;
    constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".quarnel-";
        for (int i = 0; i < 10; ++i)
            name += digits[source() % 36];
        Descriptor fd(openat(folder, name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (fd.valid() || errno != EEXIST)
            return fd;
    }
    return Descriptor();
}

bool writeAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += std::size_t(written);
    }
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Puts the complete temporary in the target's place. Where the system can,
// the name is swapped atomically and what was swapped out is checked to be
// the file that was looked at (or, for a new name, that nothing appeared
// since): a name another program changed in between is put back and refused.
std::optional<std::string> putInPlace(int folder, const std::string &temporary,
                                      const std::string &target,
                                      const std::optional<struct stat> &checked) {
#ifdef RENAME_EXCHANGE
    if (!checked) {
        if (renameat2(folder, temporary.c_str(), folder, target.c_str(), RENAME_NOREPLACE) == 0)
            return std::nullopt;
        if (errno == EEXIST)
            return changedReason();
    } else if (renameat2(folder, temporary.c_str(), folder, target.c_str(), RENAME_EXCHANGE) == 0) {
        struct stat swapped {};
        if (fstatat(folder, temporary.c_str(), &swapped, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(swapped, *checked))
            return std::nullopt; // the caller removes the old file under the temporary name
        renameat2(folder, temporary.c_str(), folder, target.c_str(), RENAME_EXCHANGE);
        return changedReason();
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return systemReason();
#endif
    // A file system without atomic swaps: the name is replaced as it is now.
    if (renameat(folder, temporary.c_str(), folder, target.c_str()) != 0)
        return systemReason();
    return std::nullopt;
}

} // namespace

std::optional<std::string> replaceFile(std::string_view path, std::string_view bytes) {
    auto found = targetPlace(path);
    if (const auto *reason = std::get_if<std::string>(&found))
        return *reason;
    const PlaceInFolder &place = std::get<PlaceInFolder>(found);
    const int folder = place.folder.get();

    // The existing entry is looked at through a descriptor of its own, opened
    // without following a link and without opening a device or a pipe.
    std::optional<struct stat> existing;
    if (Descriptor entry(openat(folder, place.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        entry.valid()) {
        struct stat status {};
        if (fstat(entry.get(), &status) != 0)
            return systemReason();
        if (!S_ISREG(status.st_mode))
            return notARegularFileReason();
        existing = status;
    } else if (errno != ENOENT) {
        return systemReason();
    }
    // Renaming would replace a file the user has made read-only; its owner's
    // write permission counts even for a user (root) whom access() lets write.
    if (existing &&
        (faccessat(folder, place.name.c_str(), W_OK, 0) != 0 || (existing->st_mode & S_IWUSR) == 0))
        return readOnlyReason();

    std::string temporary;
    Descriptor fd = createTemporary(folder, temporary);
    if (!fd.valid())
        return systemReason();
    const bool written = (!existing || fchmod(fd.get(), existing->st_mode & 07777) == 0) &&
                         writeAll(fd.get(), bytes) && fsync(fd.get()) == 0;
    std::optional<std::string> failure;
    if (!written)
        failure = systemReason();
    if (close(fd.release()) != 0 && !failure)
        failure = systemReason();
    if (!failure)
        failure = putInPlace(folder, temporary, place.name, existing);
    // After a swap the old file is under the temporary name; after a failure
    // the unfinished page is.
    unlinkat(folder, temporary.c_str(), 0);
    return failure;
}

#endif

} // namespace quarnel::host
