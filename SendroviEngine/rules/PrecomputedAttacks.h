#pragma once

// Attack tables: leapers (knight, king, pawn captures), ray masks and magic bitboards for the
// sliders. One immutable instance per process, built on first use; the magic factors are found
// by a seeded search at start-up, so no factor table is stored and every build finds the same.
// Attack sets never contain their origin and include the first blocker of either colour.

#include "rules/Bitboard.h"
#include "rules/ChessTypes.h"
#include "rules/Square.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace sendrovi {

class PrecomputedAttacks {
public:
    enum class RayDirection : std::uint8_t {
        north = 0,     // +8
        south = 1,     // -8
        east = 2,      // +1
        west = 3,      // -1
        northEast = 4, // +9
        southEast = 5, // -7
        southWest = 6, // -9
        northWest = 7, // +7
    };
    static constexpr std::array<RayDirection, 8> allDirections{
        RayDirection::north,     RayDirection::south,     RayDirection::east,
        RayDirection::west,      RayDirection::northEast, RayDirection::southEast,
        RayDirection::southWest, RayDirection::northWest};
    static constexpr std::optional<RayDirection> directionFromRaw(int raw) {
        if (raw < 0 || raw > 7) return std::nullopt;
        return static_cast<RayDirection>(raw);
    }

    // Built on the first call, under a thread-safe one-time initialisation.
    static const PrecomputedAttacks& shared();

    PrecomputedAttacks(const PrecomputedAttacks&) = delete;
    PrecomputedAttacks& operator=(const PrecomputedAttacks&) = delete;

    std::array<Bitboard, 64> knightAttacks{};
    std::array<Bitboard, 64> kingAttacks{};
    std::array<Bitboard, 64> whitePawnAttacks{};
    std::array<Bitboard, 64> blackPawnAttacks{};

    // Squares a pawn of the colour on the square captures on.
    Bitboard pawnAttacks(Color color, Square s) const {
        return color == Color::white ? whitePawnAttacks[static_cast<std::size_t>(s.index())]
                                     : blackPawnAttacks[static_cast<std::size_t>(s.index())];
    }

    Bitboard rookAttacks(Square from, Bitboard occupied) const {
        return lookup(from.index(), occupied);
    }
    Bitboard bishopAttacks(Square from, Bitboard occupied) const {
        return lookup(64 + from.index(), occupied);
    }
    Bitboard queenAttacks(Square from, Bitboard occupied) const {
        return rookAttacks(from, occupied) | bishopAttacks(from, occupied);
    }
    // One ray from the ray masks, without the magic tables (the reference for the magics).
    Bitboard rayAttack(Square from, RayDirection dir, Bitboard occupied) const;

    // The squares strictly between two squares on a common line or diagonal (else empty), and
    // the whole board line through both (else empty). Used for pins and check evasions.
    Bitboard between(Square a, Square b) const {
        return between_[static_cast<std::size_t>(a.index() * 64 + b.index())];
    }
    Bitboard line(Square a, Square b) const {
        return line_[static_cast<std::size_t>(a.index() * 64 + b.index())];
    }

    // Read-only views of the magic slots (slot s: rook on s, slot 64 + s: bishop on s).
    Bitboard magicMask(int slot) const { return slots_[static_cast<std::size_t>(slot)].mask; }
    std::uint64_t magicFactor(int slot) const {
        return slots_[static_cast<std::size_t>(slot)].factor;
    }
    std::uint64_t magicShift(int slot) const {
        return slots_[static_cast<std::size_t>(slot)].shift;
    }
    std::int64_t magicOffset(int slot) const {
        return slots_[static_cast<std::size_t>(slot)].offset;
    }

    static constexpr std::size_t magicTableSize = 107'648;

private:
    PrecomputedAttacks();

    // One slot's lookup data side by side, so a lookup touches one cache line for its header.
    struct MagicSlot {
        Bitboard mask = 0;
        std::uint64_t factor = 0;
        const Bitboard* attacks = nullptr; // magicAttacks + offset
        std::uint32_t shift = 64;
        std::int32_t offset = 0;
    };
    static_assert(sizeof(MagicSlot) == 32);

    Bitboard lookup(int slot, Bitboard occupied) const {
        const MagicSlot& m = slots_[static_cast<std::size_t>(slot)];
        return m.attacks[((occupied & m.mask) * m.factor) >> m.shift];
    }

    void buildLeapers();
    void buildRayMasks();
    void buildMagics();
    void buildLines();
    Bitboard relevantMask(int square, bool bishop) const;
    Bitboard slowAttacks(int square, bool bishop, Bitboard occupied) const;

    std::array<Bitboard, 512> rayMasks_{};
    std::array<MagicSlot, 128> slots_{};
    std::unique_ptr<Bitboard[]> magicAttacks_;
    std::unique_ptr<Bitboard[]> between_;
    std::unique_ptr<Bitboard[]> line_;
};

} // namespace sendrovi
