/*
 * Unpacks a tar archive (plain, gzip or xz) with libarchive into a new folder, checking each entry
 * before anything is written for it. unpackInto reads the headers in order. Each name goes through
 * cleanName, and links, special files, setuid/setgid/sticky bits, duplicates and sizes over the
 * running budget are refused. FolderOpener then opens the entry's parent relative to the root
 * descriptor, and file data is written at the offsets libarchive reports. Both attach functions
 * create the folder, run unpackInto and, on any exception, remove the folder through
 * detachDiskImage before rethrowing.
 */
#include "DiskImage.h"

#include "BundleError.h"
#include "FileTree.h"
#include "Interruption.h"
#include "OutsideText.h"
#include "SystemText.h"
#include "Utf8Locale.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace halvmark::bundle {

namespace {

struct ReadDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};

// Owns one file descriptor, -1 meaning none; reset closes the held one before taking the next, and
// release hands it out without closing it.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Every rejection in this file ends here, so callers only ever see BundleError with
// Kind::invalidDiskImage.
[[noreturn]] void refuse(const std::string& detail) {
    throw BundleError(BundleError::Kind::invalidDiskImage, detail);
}

// Uses libarchive's own message when it is non-empty, passed through archiveErrorText; otherwise
// the given German fallback.
std::string archiveError(archive* a, const char* fallback) {
    const char* text = archive_error_string(a);
    return text && *text ? archiveErrorText(text) : std::string(fallback);
}

std::string shownName(const std::string& name) {
    return shownText(name, shownNameCharacters);
}

// The entry's name split into components, without a leading "./" or trailing "/"; nothing when
// it is absolute, empty, walks up, or is too long, too deep or not printable.
std::vector<std::string> cleanName(const char* raw, const ArchiveLimits& limits) {
    if (!raw) return {};
    std::string name = raw;
    // Repeated, so "././a" becomes "a".
    while (name.starts_with("./"))
        name.erase(0, 2);
    // Stops at one character, so a lone "/" stays and is refused below as absolute.
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    if (name.empty() || name == "." || name.front() == '/' || name.size() > limits.maxNameBytes ||
        !isPrintableText(name))
        return {};
    std::vector<std::string> components;
    size_t start = 0;
    // The bound includes name.size() so the part after the last slash is read; start then becomes
    // size + 1 and the loop ends.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string component = name.substr(start, end - start);
        // An empty component comes from doubled slashes ("a//b"); the depth test runs before the
        // push, so with maxDepth 32 the 33rd component refuses the name.
        if (component.empty() || component == "." || component == ".." || component.size() > 255 ||
            components.size() == limits.maxDepth)
            return {};
        components.push_back(std::move(component));
        start = end + 1;
    }
    return components;
}

// The first `count` components joined with "/"; count 0 gives "". The result is both the duplicate
// key and FolderOpener's cache key.
std::string joined(const std::vector<std::string>& components, size_t count) {
    std::string path;
    for (size_t i = 0; i < count; ++i)
        path += (i ? "/" : "") + components[i];
    return path;
}

// Opens (and where missing creates, 0755) the folders of `components[0..count)` below `root`,
// never following a link; nothing outside `root` can be reached.
class FolderOpener {
public:
    explicit FolderOpener(int root) : root_(root) {}

    int open(const std::vector<std::string>& components, size_t count) {
        // Zero components means the root itself, which the opener does not own and never closes.
        if (count == 0) return root_;
        const std::string path = joined(components, count);
        // Consecutive entries in one folder reuse its descriptor; only the last path is kept, and
        // the returned descriptor stays valid until an open with a different path replaces it.
        if (path == cachedPath_) return cached_.get();
        int parent = root_;
        Descriptor current;
        for (size_t i = 0; i < count; ++i) {
            const char* name = components[i].c_str();
            // O_NOFOLLOW makes a link in any component fail to open instead of leading out of
            // root.
            int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) {
                // Created 0700 and widened by fchmod through the opened descriptor, which sets
                // exactly 0755 whatever the umask is.
                if (::mkdirat(parent, name, 0700) != 0) unpackFailed(path);
                fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (fd >= 0 && ::fchmod(fd, 0755) != 0) unpackFailed(path);
            }
            // Any failure other than a missing name, such as a file standing where a folder is
            // needed, refuses the entry.
            if (fd < 0) refuse("Unzulässiger Eintrag im Archiv: " + shownName(path));
            // Safe only because openat has already used the old parent; reset closes it now.
            current.reset(fd);
            parent = fd;
        }
        cachedPath_ = path;
        cached_.reset(current.release());
        return cached_.get();
    }

    [[noreturn]] static void unpackFailed(const std::string& path) {
        refuse("Ein Eintrag konnte nicht entpackt werden: " + shownName(path) + ": " +
               systemErrorText(errno));
    }

private:
    int root_;
    std::string cachedPath_;
    Descriptor cached_;
};

// Loops over short writes and retries on EINTR; pwrite at the reported offset means skipped ranges
// of sparse entries stay holes.
void writeAllAt(int fd, const char* data, size_t size, off_t offset, const std::string& path) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            FolderOpener::unpackFailed(path);
        }
        data += written;
        size -= static_cast<size_t>(written);
        offset += written;
    }
}

void unpackInto(const std::string& archivePath, const std::string& folder,
                const ArchiveLimits& limits) {
    const ScopedUtf8Locale utf8; // entry names are read as UTF-8, whatever the user's locale
    // Every later open is relative to this descriptor, so the folder's path is resolved only once
    // and must not be a link.
    Descriptor root(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (root.get() < 0) refuse("Der Entpackordner ist nicht nutzbar.");
    Descriptor input(::open(archivePath.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat archiveInfo {};
    // Only a regular file is read; its fstat size feeds the expansion limit below.
    if (input.get() < 0 || ::fstat(input.get(), &archiveInfo) != 0 || !S_ISREG(archiveInfo.st_mode))
        refuse("Das Archiv kann nicht geöffnet werden.");
    // Freed before the descriptor it reads is closed.
    std::unique_ptr<archive, ReadDeleter> reader(archive_read_new());
    if (!reader) refuse("Das Archiv kann nicht gelesen werden.");
    // Only these filters and the tar format are registered, so other formats fail at open or at
    // the first header.
    archive_read_support_filter_none(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_xz(reader.get());
    archive_read_support_format_tar(reader.get());
    const uint64_t archiveBytes = static_cast<uint64_t>(archiveInfo.st_size);
    if (archiveBytes > maxUpdateArchiveBytes) refuse("Das Archiv ist zu groß.");
    // With the defaults a 10 MiB archive may unpack to 10 × 32 + 1 = 321 MiB, while a 100 MiB one
    // gives 3201 MiB and is capped at 1 GiB.
    const uint64_t maxTotal =
        std::min(limits.maxTotalBytes, archiveBytes * limits.maxExpansion + limits.expansionSlack);
    if (archive_read_open_fd(reader.get(), input.get(), 1 << 16) != ARCHIVE_OK)
        refuse(archiveError(reader.get(), "Das Archiv kann nicht geöffnet werden."));

    FolderOpener folders(root.get());
    std::set<std::string> names;
    uint64_t entries = 0, totalBytes = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        // Checked before every header and every data block; the thrown interruption makes the
        // attach functions remove the folder.
        throwIfInterrupted();
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status != ARCHIVE_OK) refuse(archiveError(reader.get(), "Das Archiv ist beschädigt."));
        // Checks the filter libarchive detected once it started reading, against the three allowed
        // ones.
        if (archive_filter_count(reader.get()) > 0) {
            const int filter = archive_filter_code(reader.get(), 0);
            if (filter != ARCHIVE_FILTER_NONE && filter != ARCHIVE_FILTER_GZIP &&
                filter != ARCHIVE_FILTER_XZ)
                refuse("Nicht unterstützte Kompression.");
        }
        // Counted before any other check, so with the default of 100,000 the 100,001st header
        // refuses the archive.
        if (++entries > limits.maxEntries) refuse("Das Archiv enthält zu viele Einträge.");
        const char* rawName = archive_entry_pathname(entry);
        const auto components = cleanName(rawName, limits);
        if (components.empty())
            refuse("Unzulässiger Name im Archiv: " + shownName(rawName ? rawName : ""));
        // The canonical name: "./a/b/" and "a/b" both become "a/b", so the set below catches them
        // as one.
        const std::string name = joined(components, components.size());
        const std::string shown = shownName(name);
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            refuse("Verknüpfungen sind im Archiv nicht erlaubt: " + shown);
        const mode_t type = archive_entry_filetype(entry);
        if (type != AE_IFREG && type != AE_IFDIR)
            refuse("Unzulässiger Eintrag im Archiv: " + shown);
        const mode_t mode = archive_entry_perm(entry);
        if (mode & (S_ISUID | S_ISGID | S_ISVTX))
            refuse("setuid-Rechte sind nicht erlaubt: " + shown);
        // Holds every accepted name; its size is bounded by maxEntries times maxNameBytes.
        if (!names.insert(name).second) refuse("Doppelter Eintrag im Archiv: " + shown);
        const la_int64_t size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        // Comparing with maxTotal - totalBytes cannot overflow because totalBytes never exceeds
        // maxTotal; with 321 MiB allowed and 300 MiB used, a 30 MiB entry is refused as 30 > 21.
        if (size < 0 || static_cast<uint64_t>(size) > maxTotal - totalBytes)
            refuse("Das Archiv ist zu groß.");
        totalBytes += static_cast<uint64_t>(size);

        // Creates missing parents, so "a/b/c" may come before "a/b".
        const int parent = folders.open(components, components.size() - 1);
        const char* last = components.back().c_str();
        if (type == AE_IFDIR) {
            if (::mkdirat(parent, last, 0700) != 0) {
                // A folder made earlier for an entry inside it.
                struct stat info {};
                // Accepted only for an existing real folder; the lstat-style check keeps a link or
                // file of that name from passing.
                if (errno != EEXIST || ::fstatat(parent, last, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                    !S_ISDIR(info.st_mode))
                    refuse("Doppelter Eintrag im Archiv: " + shown);
            }
            // Reopened without following links so the mode is set to 0755 on the folder itself,
            // whatever the archive says.
            Descriptor made(
                ::openat(parent, last, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (made.get() < 0 || ::fchmod(made.get(), 0755) != 0) FolderOpener::unpackFailed(name);
            continue;
        }
        // O_EXCL never replaces anything: a file whose name an earlier entry already used as a
        // folder ("x" after "x/y") fails with EEXIST. The file stays 0600 until its data is
        // complete.
        Descriptor file(
            ::openat(parent, last, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0) {
            if (errno == EEXIST) refuse("Doppelter Eintrag im Archiv: " + shown);
            FolderOpener::unpackFailed(name);
        }
        const void* block = nullptr;
        size_t length = 0;
        la_int64_t offset = 0;
        for (;;) {
            throwIfInterrupted();
            const int read = archive_read_data_block(reader.get(), &block, &length, &offset);
            if (read == ARCHIVE_EOF) break;
            if (read != ARCHIVE_OK)
                refuse(archiveError(reader.get(), "Das Archiv ist beschädigt."));
            // Keeps the bytes written within the size already counted into totalBytes.
            if (offset < 0 || static_cast<uint64_t>(offset) + length > static_cast<uint64_t>(size))
                refuse("Das Archiv ist beschädigt.");
            writeAllAt(file.get(), static_cast<const char*>(block), length, offset, name);
        }
        // ftruncate gives the file its full size even when its last range is a hole; any execute
        // bit gives 0755, so 0700 becomes 0755 and 0640 becomes 0644.
        if (::ftruncate(file.get(), size) != 0 ||
            ::fchmod(file.get(), (mode & 0111) ? 0755 : 0644) != 0)
            FolderOpener::unpackFailed(name);
    }
}

} // namespace

MountedImage attachDiskImageAt(const std::string& archivePath, const std::string& unpackPath,
                               const ArchiveLimits& limits) {
    // mkdir fails when the path exists, so the unpack folder is always new; chmod then sets
    // exactly 0700 whatever the umask is.
    if (::mkdir(unpackPath.c_str(), 0700) != 0)
        refuse(std::string("Kein Entpackordner: ") + systemErrorText(errno));
    MountedImage image{unpackPath};
    try {
        ::chmod(unpackPath.c_str(), 0700);
        unpackInto(archivePath, unpackPath, limits);
    } catch (...) {
        detachDiskImage(image);
        throw;
    }
    return image;
}

MountedImage attachDiskImage(const std::string& archivePath, const std::string& parentFolder,
                             const ArchiveLimits& limits) {
    std::string pattern = parentFolder + "/.unpack-XXXXXX";
    // mkdtemp replaces the Xs in place and creates the folder with mode 0700.
    if (!::mkdtemp(pattern.data()))
        refuse(std::string("Kein Entpackordner: ") + systemErrorText(errno));
    MountedImage image{pattern};
    try {
        unpackInto(archivePath, image.mountPath, limits);
    } catch (...) {
        detachDiskImage(image);
        throw;
    }
    return image;
}

void detachDiskImage(const MountedImage& image) noexcept {
    // An empty path is skipped; removeTree's result is dropped, which keeps this noexcept and
    // usable from destructors.
    if (!image.mountPath.empty()) removeTree(image.mountPath);
}

} // namespace halvmark::bundle
