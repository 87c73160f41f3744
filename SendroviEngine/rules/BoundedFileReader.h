#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace sendrovi {

// A file from outside, opened for reading only when it is a regular file: a FIFO or a device
// would block or never end. Opening never waits (O_NONBLOCK). Every file the engine and its
// programs read goes through here; the reasons are German texts for the user.
class RegularFile {
public:
    static RegularFile open(const std::string& path);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why the file could not be opened or read; empty while all is well.
    const std::string& error() const { return error_; }
    // The size when it was opened.
    std::uint64_t size() const { return size_; }
    // Fills `destination` with the next `count` bytes; false (with error()) when the file ends
    // first or cannot be read.
    bool readExactly(void* destination, std::size_t count);
    // The rest of the file, at most `maxBytes` of it; none (with error()) when there is more,
    // also when the file grew after it was opened.
    std::optional<std::string> readRest(std::size_t maxBytes);

private:
    RegularFile(int fd, std::string error, std::uint64_t size)
        : fd_(fd), error_(std::move(error)), size_(size) {}
    int fd_ = -1;
    std::string error_;
    std::uint64_t size_ = 0;
};

// The bytes of a regular file, or a German reason why they cannot be had. Only regular files up
// to maxBytes are read, so a huge file cannot exhaust memory.
struct BoundedFileContents {
    std::optional<std::string> bytes;
    std::string error; // set when bytes is empty
};

BoundedFileContents readBoundedRegularFile(const std::string& path, std::size_t maxBytes);

} // namespace sendrovi
