#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sendrovi {

// The bytes of a regular file, or a German reason why they cannot be had. Option files come
// from outside: a FIFO or a device would block or never end, and a huge file would exhaust
// memory, so only regular files up to maxBytes are read.
struct BoundedFileContents {
    std::optional<std::string> bytes;
    std::string error; // set when bytes is empty
};

BoundedFileContents readBoundedRegularFile(const std::string& path, std::size_t maxBytes);

} // namespace sendrovi
