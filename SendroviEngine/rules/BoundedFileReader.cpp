/*
 * Opens a path for reading only when it names a regular file, and reads it whole within a byte
 * limit, giving German reasons when it fails. RegularFile::open checks the descriptor with fstat
 * before any read happens. readRest then relies on the size recorded at opening plus a one-byte
 * probe to notice a file that grew. readBoundedRegularFile chains the two and copies the error out
 * of the handle, whose destructor closes the descriptor.
 */
#include "rules/BoundedFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sendrovi {

namespace {

// Example: 500 gives "500 Bytes" and 5 MiB gives "5 MB"; the division truncates, so 1.5 MiB reads
// "1 MB".
std::string megabytesText(std::size_t bytes) {
    // Limits below a megabyte are named in bytes: "0 MB" would say nothing.
    if (bytes < 1024 * 1024) return std::to_string(bytes) + " Bytes";
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

} // namespace

RegularFile RegularFile::open(const std::string& path) {
    if (path.empty()) return RegularFile(-1, "Kein Dateipfad angegeben.", 0);
    // O_NONBLOCK keeps open() from waiting for a writer when the path is a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return RegularFile(-1, errno == ENOENT ? "Datei nicht gefunden." : "Datei kann nicht geöffnet werden.", 0);
    struct stat info {};
    std::string error;
    if (::fstat(fd, &info) != 0)
        error = "Datei kann nicht geöffnet werden.";
    else if (!S_ISREG(info.st_mode))
        error = "Keine reguläre Datei.";
    if (!error.empty()) {
        ::close(fd);
        return RegularFile(-1, std::move(error), 0);
    }
    // size_ only sizes the first buffer in readRest. A negative st_size is recorded as 0 so the
    // cast cannot wrap to a huge value.
    return RegularFile(fd, {}, static_cast<std::uint64_t>(info.st_size < 0 ? 0 : info.st_size));
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(other.fd_), error_(std::move(other.error_)), size_(other.size_) {
    // Setting the source to -1 keeps its destructor from closing the descriptor this object now
    // owns.
    other.fd_ = -1;
}

bool RegularFile::readExactly(void* destination, std::size_t count) {
    auto* target = static_cast<char*>(destination);
    while (count > 0) {
        // A closed handle yields -1, so the loop fails instead of calling read. EINTR retries, and
        // a zero-byte read (end of file) counts as failure.
        const ssize_t got = fd_ < 0 ? -1 : ::read(fd_, target, count);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // A file that ends early shrank while it was read.
            error_ = "Datei kann nicht gelesen werden.";
            return false;
        }
        target += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

std::optional<std::string> RegularFile::readRest(std::size_t maxBytes) {
    if (fd_ < 0) return std::nullopt;
    if (size_ > maxBytes) {
        error_ = "Datei ist größer als " + megabytesText(maxBytes) + ".";
        return std::nullopt;
    }
    // The file may grow while it is read; never take more than maxBytes.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size_));
    std::size_t filled = 0;
    char probe = 0;
    while (true) {
        // Once the buffer sized at opening is full, reads go one byte at a time into probe. A 0
        // return ends the file; any byte means the file grew.
        char* target = filled < bytes.size() ? bytes.data() + filled : &probe;
        const std::size_t room = filled < bytes.size() ? bytes.size() - filled : 1;
        const ssize_t n = ::read(fd_, target, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = "Datei kann nicht gelesen werden.";
            return std::nullopt;
        }
        if (n == 0) break;
        if (target == &probe) {
            // An extra byte is kept only while the total stays within maxBytes. For example, with
            // maxBytes 10 and a file opened at 10 bytes, an eleventh byte fails.
            if (bytes.size() >= maxBytes) {
                error_ = "Datei ist größer als " + megabytesText(maxBytes) + ".";
                return std::nullopt;
            }
            bytes.push_back(probe);
        }
        filled += static_cast<std::size_t>(n);
    }
    // Trims the buffer when the file shrank and delivered fewer bytes than size_.
    bytes.resize(filled);
    return bytes;
}

BoundedFileContents readBoundedRegularFile(const std::string& path, std::size_t maxBytes) {
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen()) return {std::nullopt, file.error()};
    auto bytes = file.readRest(maxBytes);
    if (!bytes) return {std::nullopt, file.error()};
    return {std::move(bytes), {}};
}

} // namespace sendrovi
