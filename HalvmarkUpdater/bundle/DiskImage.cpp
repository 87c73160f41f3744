#include "DiskImage.h"

#include "BundleError.h"
#include "FileTree.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sched.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace halvmark::bundle {

namespace {

struct ReadDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteDeleter {
    void operator()(archive* a) const { archive_write_free(a); }
};

[[noreturn]] void refuse(const std::string& detail) {
    throw BundleError(BundleError::Kind::invalidDiskImage, detail);
}

std::string archiveError(archive* a, const char* fallback) {
    const char* text = archive_error_string(a);
    return text && *text ? std::string(text) : std::string(fallback);
}

// The entry's name without a leading "./", or nothing when it is absolute, empty or walks up.
std::string cleanName(const char* raw) {
    if (!raw) return {};
    std::string name = raw;
    while (name.starts_with("./"))
        name.erase(0, 2);
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    if (name.empty() || name == "." || name.front() == '/') return {};
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string component = name.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") return {};
        start = end + 1;
    }
    return name;
}

// Runs in a thread with its own working folder (unshare CLONE_FS), because the secure
// extraction flags accept only names relative to the working folder.
void unpackInto(const std::string& archivePath, const std::string& folder,
                const ArchiveLimits& limits) {
    if (::unshare(CLONE_FS) != 0 || ::chdir(folder.c_str()) != 0)
        refuse("Der Entpackordner ist nicht nutzbar.");
    ::umask(077);

    std::unique_ptr<archive, ReadDeleter> reader(archive_read_new());
    std::unique_ptr<archive, WriteDeleter> writer(archive_write_disk_new());
    if (!reader || !writer) refuse("Das Archiv kann nicht gelesen werden.");
    archive_read_support_filter_none(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_xz(reader.get());
    archive_read_support_format_tar(reader.get());
    archive_write_disk_set_options(
        writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                          ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS |
                          ARCHIVE_EXTRACT_NO_OVERWRITE);
    if (archive_read_open_filename(reader.get(), archivePath.c_str(), 1 << 16) != ARCHIVE_OK)
        refuse(archiveError(reader.get(), "Das Archiv kann nicht geöffnet werden."));

    std::set<std::string> names;
    uint64_t entries = 0, totalBytes = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status != ARCHIVE_OK) refuse(archiveError(reader.get(), "Das Archiv ist beschädigt."));
        if (archive_filter_count(reader.get()) > 0) {
            const int filter = archive_filter_code(reader.get(), 0);
            if (filter != ARCHIVE_FILTER_NONE && filter != ARCHIVE_FILTER_GZIP &&
                filter != ARCHIVE_FILTER_XZ)
                refuse("Nicht unterstützte Kompression.");
        }
        if (++entries > limits.maxEntries) refuse("Das Archiv enthält zu viele Einträge.");
        const std::string name = cleanName(archive_entry_pathname(entry));
        if (name.empty()) refuse("Unzulässiger Name im Archiv.");
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            refuse("Verknüpfungen sind im Archiv nicht erlaubt: " + name);
        const mode_t type = archive_entry_filetype(entry);
        if (type != AE_IFREG && type != AE_IFDIR) refuse("Unzulässiger Eintrag im Archiv: " + name);
        const mode_t mode = archive_entry_perm(entry);
        if (mode & (S_ISUID | S_ISGID | S_ISVTX))
            refuse("setuid-Rechte sind nicht erlaubt: " + name);
        if (!names.insert(name).second) refuse("Doppelter Eintrag im Archiv: " + name);
        const la_int64_t size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        if (size < 0 || static_cast<uint64_t>(size) > limits.maxTotalBytes - totalBytes)
            refuse("Das Archiv ist zu groß.");
        totalBytes += static_cast<uint64_t>(size);

        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_perm(entry, type == AE_IFDIR || (mode & 0111) ? 0755 : 0644);
        archive_entry_set_uid(entry, ::getuid());
        archive_entry_set_gid(entry, ::getgid());
        archive_entry_set_uname(entry, nullptr);
        archive_entry_set_gname(entry, nullptr);
        archive_entry_acl_clear(entry);
        archive_entry_xattr_clear(entry);
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK)
            refuse(archiveError(writer.get(), "Ein Eintrag konnte nicht entpackt werden."));
        if (type == AE_IFREG) {
            const void* block = nullptr;
            size_t length = 0;
            la_int64_t offset = 0;
            uint64_t written = 0;
            for (;;) {
                const int read = archive_read_data_block(reader.get(), &block, &length, &offset);
                if (read == ARCHIVE_EOF) break;
                if (read != ARCHIVE_OK)
                    refuse(archiveError(reader.get(), "Das Archiv ist beschädigt."));
                written = static_cast<uint64_t>(offset) + length;
                if (written > static_cast<uint64_t>(size)) refuse("Das Archiv ist beschädigt.");
                if (archive_write_data_block(writer.get(), block, length, offset) != ARCHIVE_OK)
                    refuse(archiveError(writer.get(), "Ein Eintrag konnte nicht entpackt werden."));
            }
        }
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK)
            refuse(archiveError(writer.get(), "Ein Eintrag konnte nicht entpackt werden."));
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        refuse(archiveError(writer.get(), "Das Archiv konnte nicht entpackt werden."));
}

} // namespace

MountedImage attachDiskImage(const std::string& archivePath, const std::string& parentFolder,
                             const ArchiveLimits& limits) {
    std::string pattern = parentFolder + "/.unpack-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        refuse(std::string("Kein Entpackordner: ") + std::strerror(errno));
    MountedImage image{pattern};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            unpackInto(archivePath, image.mountPath, limits);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    worker.join();
    if (failure) {
        detachDiskImage(image);
        std::rethrow_exception(failure);
    }
    return image;
}

void detachDiskImage(const MountedImage& image) noexcept {
    if (!image.mountPath.empty()) removeTree(image.mountPath);
}

} // namespace halvmark::bundle
