#pragma once

// Files named on the tool's command line.

#include "rules/BoundedFileReader.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace halvmark::bench {

// The one size limit of the PGN files that `pgn` and `analyze` read. The file's size is
// checked before a byte is read, so a larger file, sparse or not, is refused at once.
constexpr std::size_t maxPgnFileBytes = std::size_t{256} << 20;

// The text of a PGN file, or none after a German message on stderr.
inline std::optional<std::string> readPgnFile(const std::string& path) {
    auto contents = sendrovi::readBoundedRegularFile(path, maxPgnFileBytes);
    if (!contents.bytes)
        std::fprintf(stderr, "Die Datei „%s“ kann nicht gelesen werden: %s\n", path.c_str(),
                     contents.error.c_str());
    return std::move(contents.bytes);
}

} // namespace halvmark::bench
