#pragma once

// A cheap look at a Syzygy table file before Fathom may map it.
//
// Fathom trusts every byte of a table: a damaged header (random bytes, a few flipped ones) or a
// truncated file makes it read far outside the mapping or trip an assertion, which ends the
// whole program. The check walks the header as Fathom reads it when it first opens the table
// (the magic number, the piece layout, the index sizes, the Huffman code and its symbols, the
// DTZ value maps) and asks that everything the header places lies inside the file. It reads
// the header only, a few kilobytes; the compressed blocks behind it are not looked at, so a
// file damaged there is still trusted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sendrovi {

enum class SyzygyFileFault : std::uint8_t {
    unreadable,    // cannot be opened or read, or is not a regular file
    wrongMagic,    // the first bytes are not those of a WDL or DTZ table
    damagedHeader, // the header contradicts itself or the material of the file's name
    truncated,     // shorter than what its header places in it
};

// The German reason shown to the user.
std::string_view germanDescription(SyzygyFileFault fault);

// True for the names Fathom looks for: "KQvKR.rtbw", "KPvK.rtbz" (both sides with one king,
// at most seven pieces).
bool isSyzygyTableName(std::string_view fileName);

struct SyzygyFileInspection {
    std::optional<SyzygyFileFault> fault; // nothing when Fathom may have the file
    std::uint64_t headerBytes = 0;        // what the check read and vouches for
    std::uint64_t tableBytes = 0;         // where the header places the end of the last block
};

// Looks at the file at `path`, whose file name must be a table name. A complete table is
// exactly its blocks and a 16-byte checksum long: anything else is refused.
SyzygyFileInspection inspectSyzygyFile(const std::string& path);

inline std::optional<SyzygyFileFault> checkSyzygyFile(const std::string& path) {
    return inspectSyzygyFile(path).fault;
}

} // namespace sendrovi
