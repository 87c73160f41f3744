#include "evaluation/SyzygyFileCheck.h"

#include "rules/BoundedFileReader.h"
#include "rules/UserText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace sendrovi {

namespace {

constexpr std::uint32_t wdlMagic = 0x5d23e871;
constexpr std::uint32_t dtzMagic = 0xa50c66d7;
constexpr int maxPieces = 7;
constexpr unsigned maxSymbols = 4096; // Fathom asserts fewer
constexpr unsigned leafMark = 0xfff;
// The decoder refills its bit buffer 32 bits at a time: longer codes cannot be read.
constexpr int maxCodeLength = 32;

// Piece codes as the tables store them: white pawn 1 … king 6, black 9 … 14.
constexpr int pawnCode = 1;
constexpr int blackCodes = 8;

struct Material {
    std::array<int, 16> count{};
    int pieces = 0;
    bool hasPawns = false;
    std::array<int, 2> pawns{}; // the leading colour's pawns first: the side with fewer, White on a tie
    bool kingsOnlyUnique = false; // the two kings are the only single pieces
};

int codeOfLetter(char letter) {
    switch (letter) {
    case 'P': return 1;
    case 'N': return 2;
    case 'B': return 3;
    case 'R': return 4;
    case 'Q': return 5;
    case 'K': return 6;
    default: return 0;
    }
}

std::optional<Material> materialOf(std::string_view stem) {
    const std::size_t split = stem.find('v');
    if (split == std::string_view::npos || stem.find('v', split + 1) != std::string_view::npos)
        return std::nullopt;
    Material material;
    const std::string_view sides[2] = {stem.substr(0, split), stem.substr(split + 1)};
    for (int colour = 0; colour < 2; ++colour) {
        const std::string_view side = sides[colour];
        if (side.empty() || side.front() != 'K' || std::count(side.begin(), side.end(), 'K') != 1)
            return std::nullopt;
        for (const char letter : side) {
            const int code = codeOfLetter(letter);
            if (code == 0) return std::nullopt;
            ++material.count[static_cast<std::size_t>(code + colour * blackCodes)];
            ++material.pieces;
        }
    }
    if (material.pieces > maxPieces) return std::nullopt;
    const int white = material.count[pawnCode];
    const int black = material.count[pawnCode + blackCodes];
    material.hasPawns = white + black > 0;
    material.pawns = {white, black};
    if (black > 0 && (white == 0 || black < white)) material.pawns = {black, white};
    material.kingsOnlyUnique = std::count(material.count.begin(), material.count.end(), 1) == 2;
    return material;
}

std::uint64_t binomial(int k, int n) {
    if (k < 0 || n < k) return 0;
    std::uint64_t result = 1;
    for (int i = 0; i < k; ++i) result = result * static_cast<std::uint64_t>(n - i) / (i + 1);
    return result;
}

// The rank of each pawn square in the order the pawn tables count leading pawns in (a1 = 0).
constexpr std::array<std::uint8_t, 64> pawnTwist = {
    0,  0,  0,  0,  0,  0,  0,  0,  //
    47, 35, 23, 11, 10, 22, 34, 46, //
    45, 33, 21, 9,  8,  20, 32, 44, //
    43, 31, 19, 7,  6,  18, 30, 42, //
    41, 29, 17, 5,  4,  16, 28, 40, //
    39, 27, 15, 3,  2,  14, 26, 38, //
    37, 25, 13, 1,  0,  12, 24, 36, //
    0,  0,  0,  0,  0,  0,  0,  0,  //
};

// Placements of `leading` pawns of one colour whose leading pawn stands on the given file
// (a to d; the e to h files are mirrored onto them).
std::uint64_t leadingPawnPlacements(int leading, int file) {
    std::uint64_t sum = 0;
    for (int rank = 1; rank <= 6; ++rank)
        sum += binomial(leading - 1, pawnTwist[static_cast<std::size_t>(rank * 8 + file)]);
    return sum;
}

// Reads the header from the front of the file as far as the walk needs it.
class HeaderBytes {
public:
    explicit HeaderBytes(RegularFile& file) : file_(file) {}

    // Makes the bytes before `end` readable; false when the file is shorter or fails to read.
    bool need(std::uint64_t end) {
        if (end <= bytes_.size()) return true;
        if (end > file_.size()) return false;
        constexpr std::uint64_t chunk = 16 * 1024;
        const std::uint64_t target =
            std::min(file_.size(), std::max<std::uint64_t>(end, bytes_.size() + chunk));
        const std::size_t old = bytes_.size();
        bytes_.resize(static_cast<std::size_t>(target));
        if (!file_.readExactly(bytes_.data() + old, bytes_.size() - old)) {
            readFailed_ = true;
            return false;
        }
        return true;
    }
    bool readFailed() const { return readFailed_; }
    unsigned u8(std::uint64_t at) const { return bytes_[static_cast<std::size_t>(at)]; }
    unsigned u16(std::uint64_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(std::uint64_t at) const { return u16(at) | std::uint32_t{u16(at + 2)} << 16; }

private:
    RegularFile& file_;
    std::vector<std::uint8_t> bytes_;
    bool readFailed_ = false;
};

// What one compressed table (one side of one file of pawns) occupies after the header.
struct PairsExtent {
    std::uint64_t indexBytes = 0;
    std::uint64_t sizeTableBytes = 0;
    std::uint64_t dataBytes = 0;
    unsigned flags = 0;
    unsigned largestValue = 0; // of a DTZ leaf: an index into the value map
};

// Walks the header in the order Fathom reads it when it opens a table.
class HeaderWalk {
public:
    HeaderWalk(HeaderBytes& in, const Material& material, bool isWDL, std::uint64_t fileSize)
        : in_(in), material_(material), isWDL_(isWDL), fileSize_(fileSize) {}

    std::uint64_t headerBytes() const { return headerEnd_; }
    std::uint64_t tableBytes() const { return at_; }

    std::optional<SyzygyFileFault> run() {
        if (!need(5)) return fault_;
        const unsigned flags = in_.u8(4);
        if (((flags & 2) != 0) != material_.hasPawns) return SyzygyFileFault::damagedHeader;
        const bool split = isWDL_ && (flags & 1);
        // Fathom probes the second side's table of a WDL file whenever both sides' pieces
        // differ: such a file without one is damaged.
        if (isWDL_ && split == symmetric()) return SyzygyFileFault::damagedHeader;
        const int tables = material_.hasPawns ? 4 : 1;
        const bool morePawns = material_.hasPawns && material_.pawns[1] > 0;

        std::array<std::array<std::uint64_t, 2>, 4> positions{};
        at_ = 5;
        for (int t = 0; t < tables; ++t) {
            if (!encoding(t, 0, positions[t][0]) || (split && !encoding(t, 4, positions[t][1])))
                return fault_;
            at_ += static_cast<std::uint64_t>(material_.pieces + 1 + (morePawns ? 1 : 0));
        }
        at_ += at_ & 1;

        std::array<std::array<PairsExtent, 2>, 4> extents{};
        const int sides = split ? 2 : 1;
        for (int t = 0; t < tables; ++t) {
            for (int side = 0; side < sides; ++side) {
                if (!pairs(positions[t][side], extents[t][side])) return fault_;
            }
        }
        if (!isWDL_ && !valueMaps(tables, extents)) return fault_;
        headerEnd_ = at_;

        for (int t = 0; t < tables; ++t)
            for (int side = 0; side < sides; ++side) at_ += extents[t][side].indexBytes;
        for (int t = 0; t < tables; ++t)
            for (int side = 0; side < sides; ++side) at_ += extents[t][side].sizeTableBytes;
        for (int t = 0; t < tables; ++t) {
            for (int side = 0; side < sides; ++side) {
                at_ = (at_ + 63) & ~std::uint64_t{63};
                at_ += extents[t][side].dataBytes;
            }
        }
        // Complete tables end in a 16-byte checksum after their blocks, padded to 64 bytes. A
        // size that differs is a cut file, or a header that places its parts wrongly.
        const std::uint64_t complete = ((at_ + 63) & ~std::uint64_t{63}) + 16;
        if (complete > fileSize_) return SyzygyFileFault::truncated;
        if (complete < fileSize_) return SyzygyFileFault::damagedHeader;
        return std::nullopt;
    }

private:
    bool need(std::uint64_t end) {
        if (in_.need(end)) return true;
        fault_ = in_.readFailed() ? SyzygyFileFault::unreadable : SyzygyFileFault::truncated;
        return false;
    }
    bool symmetric() const {
        for (int code = 0; code < blackCodes; ++code)
            if (material_.count[code] != material_.count[code + blackCodes]) return false;
        return true;
    }
    bool damaged() {
        fault_ = SyzygyFileFault::damagedHeader;
        return false;
    }

    // The piece layout of table t for one side to move, and the number of positions it
    // indexes.
    bool encoding(int t, int shift, std::uint64_t& positions) {
        const bool morePawns = material_.hasPawns && material_.pawns[1] > 0;
        const int pieces = material_.pieces;
        if (!need(at_ + 1 + (morePawns ? 1 : 0) + static_cast<std::uint64_t>(pieces))) return false;
        std::array<int, maxPieces> code{};
        std::array<int, 16> count{};
        for (int i = 0; i < pieces; ++i) {
            code[i] = static_cast<int>(in_.u8(at_ + 1 + (morePawns ? 1 : 0) + i) >> shift) & 0xf;
            ++count[static_cast<std::size_t>(code[i])];
        }
        // Fathom takes each run of equal codes from the board at once: the pieces must be
        // those of the name, in the name's colours, equal ones side by side.
        if (count != material_.count) return damaged();
        for (int i = 2; i < pieces; ++i)
            if (code[i] != code[i - 1] && std::find(code.begin(), code.begin() + i - 1, code[i]) != code.begin() + i - 1)
                return damaged();

        std::array<int, maxPieces> norm{};
        int k = 0;
        if (material_.hasPawns) {
            // The leading pawns come first, then the other colour's.
            const int leading = material_.pawns[0];
            const int lead = code[0];
            if ((lead & 7) != pawnCode) return damaged();
            for (int i = 0; i < leading; ++i)
                if (code[i] != lead) return damaged();
            for (int i = leading; i < leading + material_.pawns[1]; ++i)
                if (code[i] != (lead ^ blackCodes)) return damaged();
            k = norm[0] = leading;
            if (morePawns) {
                norm[k] = material_.pawns[1];
                k += norm[k];
            }
        } else {
            k = norm[0] = material_.kingsOnlyUnique ? 2 : 3;
        }
        for (int i = k; i < pieces; i += norm[i])
            for (int j = i; j < pieces && code[j] == code[i]; ++j) ++norm[i];

        const int order = static_cast<int>(in_.u8(at_) >> shift) & 0xf;
        const int order2 = morePawns ? static_cast<int>(in_.u8(at_ + 1) >> shift) & 0xf : 0xf;
        bool orderSeen = false;
        bool order2Seen = !morePawns;
        int free = 64 - k;
        std::uint64_t size = 1;
        for (int i = 0; k < pieces || i == order || i == order2; ++i) {
            if (i == order) {
                size *= material_.hasPawns       ? leadingPawnPlacements(norm[0], t)
                        : material_.kingsOnlyUnique ? 462
                                                    : 31332;
                orderSeen = true;
            } else if (i == order2) {
                size *= binomial(norm[norm[0]], 48 - norm[0]);
                order2Seen = true;
            } else {
                size *= binomial(norm[k], free);
                free -= norm[k];
                k += norm[k];
            }
        }
        // An order that names no group leaves a factor Fathom never sets.
        if (!orderSeen || !order2Seen || size == 0) return damaged();
        positions = size;
        return true;
    }

    // One compressed table's header: block and index sizes, the Huffman code and its symbols.
    bool pairs(std::uint64_t positions, PairsExtent& extent) {
        if (!need(at_ + 2)) return false;
        extent.flags = in_.u8(at_);
        if (extent.flags & 0x80) { // a single value, nothing stored
            if (isWDL_ && in_.u8(at_ + 1) > 4) return damaged();
            at_ += 2;
            return true;
        }
        if (!need(at_ + 12)) return false;
        const unsigned blockSize = in_.u8(at_ + 1);
        const unsigned indexBits = in_.u8(at_ + 2);
        const std::uint64_t blocks = in_.u32(at_ + 4);
        const std::uint64_t extraBlocks = in_.u8(at_ + 3);
        const int maxLength = static_cast<int>(in_.u8(at_ + 8));
        const int minLength = static_cast<int>(in_.u8(at_ + 9));
        if (minLength < 1 || minLength > maxLength || maxLength > maxCodeLength || indexBits < 1 ||
            indexBits > 31 || blockSize > 32)
            return damaged();
        const int lengths = maxLength - minLength + 1;
        const std::uint64_t offsets = at_ + 10;
        if (!need(offsets + 2 * static_cast<std::uint64_t>(lengths) + 2)) return false;
        const unsigned symbols = in_.u16(offsets + 2 * static_cast<std::uint64_t>(lengths));
        const std::uint64_t patterns = offsets + 2 * static_cast<std::uint64_t>(lengths) + 2;
        if (symbols == 0 || symbols >= maxSymbols) return damaged();
        if (!need(patterns + 3 * std::uint64_t{symbols})) return false;
        if (!symbolsFormATree(patterns, symbols, extent)) return damaged();
        if (!codesNameSymbols(offsets, minLength, lengths, symbols)) return damaged();
        at_ = patterns + 3 * std::uint64_t{symbols} + (symbols & 1);

        const std::uint64_t indexSpan = std::uint64_t{1} << indexBits;
        extent.indexBytes = 6 * ((positions + indexSpan - 1) / indexSpan);
        extent.sizeTableBytes = 2 * (blocks + extraBlocks);
        extent.dataBytes = blocks << blockSize;
        return true;
    }

    // Each symbol is a value (a leaf) or a pair of earlier-decoded symbols; Fathom follows the
    // pairs recursively, so every reference must name a symbol and no symbol may contain
    // itself.
    bool symbolsFormATree(std::uint64_t patterns, unsigned symbols, PairsExtent& extent) {
        auto left = [&](unsigned s) {
            const std::uint64_t w = patterns + 3 * std::uint64_t{s};
            return (in_.u8(w + 1) & 0xf) << 8 | in_.u8(w);
        };
        auto right = [&](unsigned s) {
            const std::uint64_t w = patterns + 3 * std::uint64_t{s};
            return in_.u8(w + 2) << 4 | in_.u8(w + 1) >> 4;
        };
        enum : std::uint8_t { unseen, open, done };
        std::vector<std::uint8_t> state(symbols, unseen);
        std::vector<unsigned> stack;
        for (unsigned root = 0; root < symbols; ++root) {
            if (state[root] != unseen) continue;
            stack.push_back(root);
            while (!stack.empty()) {
                const unsigned s = stack.back();
                if (state[s] != unseen) {
                    state[s] = done;
                    stack.pop_back();
                    continue;
                }
                state[s] = open;
                if (right(s) == leafMark) {
                    // A WDL value is read from the low byte alone; a DTZ value indexes a map.
                    if (isWDL_ && in_.u8(patterns + 3 * std::uint64_t{s}) > 4) return false;
                    extent.largestValue = std::max(extent.largestValue, left(s));
                    continue;
                }
                for (const unsigned child : {left(s), right(s)}) {
                    if (child >= symbols || state[child] == open) return false;
                    if (state[child] == unseen) stack.push_back(child);
                }
            }
        }
        return true;
    }

    // The canonical Huffman code as Fathom builds it from the offsets: every code it can
    // read must name one of the symbols.
    bool codesNameSymbols(std::uint64_t offsets, int minLength, int lengths, unsigned symbols) {
        std::vector<std::uint64_t> base(static_cast<std::size_t>(lengths));
        auto offset = [&](int i) { return std::uint64_t{in_.u16(offsets + 2 * static_cast<std::uint64_t>(i))}; };
        for (int i = lengths - 2; i >= 0; --i)
            base[i] = (base[i + 1] + offset(i) - offset(i + 1)) / 2;
        for (int i = 0; i < lengths; ++i) base[i] <<= 64 - (minLength + i);
        // A code takes the shortest length whose base it reaches.
        std::uint64_t below = std::numeric_limits<std::uint64_t>::max();
        for (int i = 0; i < lengths; ++i) {
            const bool reachable = i == 0 || below > base[i];
            if (reachable) {
                const std::uint64_t highest = i == 0 ? below : below - 1;
                const std::uint64_t symbol = offset(i) + ((highest - base[i]) >> (64 - (minLength + i)));
                if (symbol >= symbols) return false;
            }
            below = std::min(below, base[i]);
        }
        return true;
    }

    // DTZ tables may map their stored values through small tables, four per compressed table.
    bool valueMaps(int tables, const std::array<std::array<PairsExtent, 2>, 4>& extents) {
        const std::uint64_t mapStart = at_;
        for (int t = 0; t < tables; ++t) {
            const PairsExtent& extent = extents[t][0];
            if (!(extent.flags & 2)) continue;
            const bool wide = extent.flags & 16;
            std::uint64_t largestIndex = 0;
            if (wide) at_ += at_ & 1;
            for (int i = 0; i < 4; ++i) {
                if (!need(at_ + (wide ? 2 : 1))) return false;
                const std::uint64_t index = wide ? (at_ - mapStart) / 2 + 1 : at_ - mapStart + 1;
                if (index > 0xffff) return damaged(); // Fathom keeps 16 bits of it
                largestIndex = std::max(largestIndex, index);
                at_ += wide ? 2 + 2 * std::uint64_t{in_.u16(at_)} : 1 + std::uint64_t{in_.u8(at_)};
            }
            const std::uint64_t entry = largestIndex + extent.largestValue;
            const std::uint64_t end = mapStart + (wide ? 2 * entry + 2 : entry + 1);
            if (end > fileSize_) return damaged();
        }
        at_ += at_ & 1;
        return true;
    }

    HeaderBytes& in_;
    const Material& material_;
    const bool isWDL_;
    const std::uint64_t fileSize_;
    std::uint64_t at_ = 0;
    std::uint64_t headerEnd_ = 0;
    SyzygyFileFault fault_ = SyzygyFileFault::damagedHeader;
};

} // namespace

std::string_view germanDescription(SyzygyFileFault fault) {
    switch (fault) {
    case SyzygyFileFault::unreadable:
        return USER_TEXT("nicht lesbar");
    case SyzygyFileFault::wrongMagic:
        return USER_TEXT("keine gültige Syzygy-Tabelle (falsche Kennung)");
    case SyzygyFileFault::damagedHeader:
        return USER_TEXT("Dateikopf beschädigt");
    case SyzygyFileFault::truncated:
        return USER_TEXT("unvollständig (kürzer als ihr Dateikopf angibt)");
    }
    return "";
}

bool isSyzygyTableName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = fileName.substr(dot);
    return (extension == ".rtbw" || extension == ".rtbz") &&
           materialOf(fileName.substr(0, dot)).has_value();
}

SyzygyFileInspection inspectSyzygyFile(const std::string& path) {
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    if (!isSyzygyTableName(name)) return {SyzygyFileFault::wrongMagic};
    const std::size_t dot = name.rfind('.');
    const Material material = *materialOf(name.substr(0, dot));
    const bool isWDL = name.substr(dot) == ".rtbw";

    RegularFile file = RegularFile::open(path);
    if (!file.isOpen()) return {SyzygyFileFault::unreadable};
    HeaderBytes in(file);
    if (!in.need(4))
        return {in.readFailed() ? SyzygyFileFault::unreadable : SyzygyFileFault::wrongMagic};
    if (in.u32(0) != (isWDL ? wdlMagic : dtzMagic)) return {SyzygyFileFault::wrongMagic};
    HeaderWalk walk(in, material, isWDL, file.size());
    const auto fault = walk.run();
    return {fault, walk.headerBytes(), walk.tableBytes()};
}

} // namespace sendrovi
