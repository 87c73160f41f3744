#pragma once

// Cache of pawn-structure scores keyed by the exact pair of pawn bitboards. One table per
// search thread; no locking. Always-replace, no ageing. The cached scores depend on the
// weights, so a table serves one set of weights (one Evaluation) only.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace sendrovi {

class PawnHashTable {
public:
    struct Entry {
        std::uint64_t white = 0; // White's pawns
        std::uint64_t black = 0; // Black's pawns
        std::int32_t mg = 0;     // pawn-structure score, White's view
        std::int32_t eg = 0;
        bool used = false; // the slot holds a result; a zeroed slot must never be trusted
    };
    static_assert(sizeof(Entry) == 32, "one pawn-hash slot is 32 bytes");

    // The size the engine's users create: 2^14 slots, 512 KiB.
    static constexpr int standardSizePowerOfTwo = 14;

    // 2^n zeroed slots, allocated once.
    explicit PawnHashTable(int sizePowerOfTwo = standardSizePowerOfTwo);

    PawnHashTable(const PawnHashTable&) = delete;
    PawnHashTable& operator=(const PawnHashTable&) = delete;

    std::size_t mask() const { return mask_; }

    // The slot that the two pawn sets map to, whether or not it holds them.
    Entry& slot(std::uint64_t whitePawns, std::uint64_t blackPawns) {
        return entries_[index(whitePawns, blackPawns)];
    }

    std::size_t index(std::uint64_t whitePawns, std::uint64_t blackPawns) const {
        const std::uint64_t mixed =
            (whitePawns * 0x9E3779B97F4A7C15ULL) ^ (blackPawns * 0xC2B2AE3D27D4EB4FULL);
        return static_cast<std::size_t>(mixed >> 32) & mask_;
    }

private:
    std::size_t mask_;
    std::unique_ptr<Entry[]> entries_;
};

} // namespace sendrovi
