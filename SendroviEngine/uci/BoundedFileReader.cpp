/*
 * Reads a whole regular file into memory, or gives a message saying why it could not, with no
 * exceptions for the expected failures. The descriptor sits in a small wrapper, so every early
 * return closes it. The size from fstat sets the first buffer, and one-byte reads past that size
 * catch a file that grew after it was checked.
 */
#include "uci/BoundedFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sendrovi {

namespace {

// A failure has no contents and a message; success at the end returns the bytes with an empty
// message.
BoundedFileContents failure(std::string message) { return {std::nullopt, std::move(message)}; }

// Whole megabytes, rounded down: a limit of 1.5 MiB reads as "1 MB".
std::string megabytesText(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

BoundedFileContents readBoundedRegularFile(const std::string& path, std::size_t maxBytes) {
    if (path.empty())
        return failure("Kein Dateipfad angegeben.");
    // O_NONBLOCK keeps open() from waiting for a writer when the path is a FIFO.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return failure(errno == ENOENT ? "Datei nicht gefunden." : "Datei kann nicht geöffnet werden.");
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return failure("Datei kann nicht geöffnet werden.");
    if (!S_ISREG(info.st_mode))
        return failure("Keine reguläre Datei.");
    // A negative size counts as too large.
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > maxBytes)
        return failure("Datei ist größer als " + megabytesText(maxBytes) + ".");
    // The file may grow while it is read; never take more than maxBytes.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    char probe = 0;
    while (true) {
        // Once the buffer is full, each read goes into the single probe byte. A zero-byte read
        // then means the file ended at its stat size.
        char* target = filled < bytes.size() ? bytes.data() + filled : &probe;
        const std::size_t room = filled < bytes.size() ? bytes.size() - filled : 1;
        const ssize_t n = ::read(file.get(), target, room);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure("Datei kann nicht gelesen werden.");
        }
        if (n == 0)
            break;
        if (target == &probe) {
            // Growth is taken one byte at a time until the limit. With a stat size of 10, a limit
            // of 12 and a file now 13 bytes long, bytes 11 and 12 are kept and byte 13 fails.
            if (bytes.size() >= maxBytes)
                return failure("Datei ist größer als " + megabytesText(maxBytes) + ".");
            bytes.push_back(probe);
        }
        filled += static_cast<std::size_t>(n);
    }
    // Trims the buffer when the file shrank after fstat and the read ended early.
    bytes.resize(filled);
    return {std::move(bytes), {}};
}

} // namespace sendrovi
