/*
 * Provides file helpers for the update path: bounded reads, atomic replacement, private folder
 * creation, and removing or copying trees without following links. Atomic replacement writes a
 * temporary file beside the target, syncs it, renames it over the target and then syncs the parent
 * folder. Failures throw through throwSystemError or BundleError (io), except removeTree, which
 * reports with a bool and never throws. FileDescriptor closes its descriptor at scope end, so an
 * early throw leaks nothing.
 */
#include "FileTree.h"

#include "BundleError.h"
#include "Interruption.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace halvmark::bundle {

namespace {

// Loops over short writes and retries on EINTR; any other error throws naming the path.
void writeAll(int fd, const char* data, size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throwSystemError("Datei schreiben", path, errno);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// Closes the descriptor on destruction when it is not negative; a failed open keeps its negative
// value, which callers test through get().
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Twelve characters from a 36-letter alphabet; callers open with O_EXCL, so a collision fails
// rather than overwriting.
std::string randomSuffix() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    std::string text;
    for (int i = 0; i < 12; ++i)
        text.push_back("0123456789abcdefghijklmnopqrstuvwxyz"[digit(device)]);
    return text;
}

// The destination is created 0600 with O_EXCL and gets its final mode only after all data is
// written, then fsync makes it durable.
void copyFile(const std::string& source, const std::string& destination, mode_t mode) {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (in.get() < 0) throwSystemError("Datei lesen", source, errno);
    FileDescriptor out(
        ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (out.get() < 0) throwSystemError("Datei anlegen", destination, errno);
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throwSystemError("Datei lesen", source, errno);
        }
        if (got == 0) break;
        writeAll(out.get(), buffer.data(), static_cast<size_t>(got), destination);
    }
    if (::fchmod(out.get(), mode) != 0) throwSystemError("Rechte setzen", destination, errno);
    if (::fsync(out.get()) != 0) throwSystemError("Datei sichern", destination, errno);
}

} // namespace

std::string readSmallFile(const std::string& path, size_t maxBytes) {
    // fstat runs on the opened descriptor, so the regular-file test applies to the file actually
    // read.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) throwSystemError("Datei lesen", path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throwSystemError("Datei lesen", path, errno);
    if (!S_ISREG(info.st_mode))
        throw BundleError(BundleError::Kind::io, "Keine reguläre Datei: " + path);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throwSystemError("Datei lesen", path, errno);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
        // Checked after each append, so at most maxBytes plus one 64 KiB read is held before
        // refusing; with maxBytes 100 a 101-byte file is refused.
        if (bytes.size() > maxBytes)
            throw BundleError(BundleError::Kind::io, "Die Datei ist zu groß: " + path);
    }
    return bytes;
}

void writeFileAtomically(const std::string& path, const std::string& bytes, mode_t mode,
                         const std::function<void()>& beforeRename) {
    // Beside the target so rename stays within one folder and file system.
    const std::string temporary = path + ".tmp-" + randomSuffix();
    {
        FileDescriptor fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
        if (fd.get() < 0) throwSystemError("Datei anlegen", temporary, errno);
        try {
            writeAll(fd.get(), bytes.data(), bytes.size(), temporary);
            // fchmod sets the exact mode because open's mode is reduced by the umask.
            if (::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0)
                throwSystemError("Datei sichern", temporary, errno);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    if (beforeRename) {
        try {
            beforeRename();
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    // On failure errno is saved first, because unlink may overwrite it.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throwSystemError("Datei ersetzen", path, error);
    }
    try {
        // Makes the rename durable in the parent folder.
        syncDirectory(parentPath(path));
    } catch (const BundleError&) {
        // The file is in place; a folder that cannot be synced changes nothing for the caller.
    }
}

// Walks every prefix ending before a '/' and then the whole path: "/a/b" gives "" (skipped), "/a",
// "/a/b".
void makePrivateDirectories(const std::string& path) {
    std::string current;
    size_t pos = 0;
    while (pos <= path.size()) {
        const size_t next = path.find('/', pos);
        const size_t end = next == std::string::npos ? path.size() : next;
        current = path.substr(0, end);
        pos = end + 1;
        if (current.empty()) continue;
        // EEXIST is accepted for any prefix, even a non-folder; only the last component is checked
        // below.
        if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST)
            throwSystemError("Ordner anlegen", current, errno);
        if (next == std::string::npos) break;
    }
    struct stat info {};
    // lstat makes a link in the last place fail the folder test.
    if (::lstat(path.c_str(), &info) != 0) throwSystemError("Ordner anlegen", path, errno);
    if (!S_ISDIR(info.st_mode)) throw BundleError(BundleError::Kind::io, "Kein Ordner: " + path);
    // The mask includes setuid, setgid and sticky bits, so any of them also triggers the chmod.
    if ((info.st_mode & 07777) != 0700 && ::chmod(path.c_str(), 0700) != 0)
        throwSystemError("Rechte setzen", path, errno);
}

bool removeTree(const std::string& path, const TreeRemoval& removal) noexcept {
    // Asked once per visited entry, before anything is removed there.
    if (removal.stop && removal.stop()) return false;
    struct stat info {};
    // lstat means a link is unlinked itself, never followed; an already missing path counts as
    // removed.
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISDIR(info.st_mode)) {
        if (::unlink(path.c_str()) != 0) return errno == ENOENT;
        if (removal.unlinked) removal.unlinked(path);
        return true;
    }
    // The listing is read whole first: entries that appear while it is removed (as FUSE's
    // hidden files do) are not chased, they only make the final rmdir fail.
    std::vector<std::string> names;
    // An unreadable folder leaves the list empty, and the rmdir below then fails unless the folder
    // is empty.
    if (DIR* dir = ::opendir(path.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
    }
    // The first failure stops the walk, leaving later siblings in place.
    for (const auto& name : names)
        if (!removeTree(path + "/" + name, removal)) return false;
    return ::rmdir(path.c_str()) == 0 || errno == ENOENT;
}

void copyTree(const std::string& source, const std::string& destination) {
    // Checked once per entry, so a long copy can be interrupted.
    throwIfInterrupted();
    struct stat info {};
    // lstat makes a link fall through to the "not copyable" refusal.
    if (::lstat(source.c_str(), &info) != 0) throwSystemError("Lesen", source, errno);
    if (S_ISREG(info.st_mode)) {
        copyFile(source, destination, info.st_mode & 0777);
        return;
    }
    if (!S_ISDIR(info.st_mode))
        throw BundleError(BundleError::Kind::io, "Nicht kopierbarer Eintrag: " + source);
    // Created 0700 so the children can be written, and given the source's permissions only once
    // filled, so a read-only source folder still copies.
    if (::mkdir(destination.c_str(), 0700) != 0)
        throwSystemError("Ordner anlegen", destination, errno);
    std::vector<std::string> names;
    {
        DIR* dir = ::opendir(source.c_str());
        if (!dir) throwSystemError("Ordner lesen", source, errno);
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
    }
    for (const auto& name : names)
        copyTree(source + "/" + name, destination + "/" + name);
    if (::chmod(destination.c_str(), info.st_mode & 0777) != 0)
        throwSystemError("Rechte setzen", destination, errno);
    syncDirectory(destination);
}

void syncDirectory(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) throwSystemError("Ordner öffnen", path, errno);
    // EINVAL is tolerated because some file systems do not support fsync on a folder.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) throwSystemError("Ordner sichern", path, errno);
}

std::string parentPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "/a" gives "/", and a trailing slash counts: "a/" gives "a".
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string lastComponent(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // A trailing slash gives "": "/a/" gives "".
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string bundleStem(const std::string& bundlePath) {
    std::string stem = lastComponent(bundlePath);
    // The size test keeps a name that is exactly ".app" whole.
    if (stem.size() > 4 && stem.ends_with(".app")) stem.resize(stem.size() - 4);
    return stem;
}

bool isOnReadOnlyFileSystem(const std::string& path) {
    struct statvfs info {};
    // A failing statvfs reports false, not read-only.
    return ::statvfs(path.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// Uses the same component rule as cleanName in the unpacker, but does no "./" stripping and no
// length, depth or printability checks, so "./a" and "a//b" are both false.
bool isCleanRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string component = path.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace halvmark::bundle
