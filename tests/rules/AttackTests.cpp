/*
 * Checks the shared attack tables: leaper tables indexed by square, sliding attacks on empty and
 * blocked boards, single rays, the magic-lookup layout, and between and line masks. The random
 * test compares every magic rook, bishop and queen lookup with the union of ray walks over the
 * same occupancy, so the ray walks act as the reference.
 */
#include "rules/PrecomputedAttacks.h"

#include <gtest/gtest.h>

#include <random>

using namespace sendrovi;
using namespace sendrovi::literals;

namespace {

// One bit per listed square, and an empty list gives 0.
Bitboard board(std::initializer_list<Square> squares) {
    Bitboard b = 0;
    for (Square s : squares)
        b |= s.bitboard();
    return b;
}

using D = PrecomputedAttacks::RayDirection;

} // namespace

TEST(Attacks, LeaperTables) {
    const auto& a = PrecomputedAttacks::shared();
    // Index 0 is a1 and indexes count along rank 1 first, so a corner knight reaches only b3 and
    // c2.
    EXPECT_EQ(a.knightAttacks[0], board({"b3"_sq, "c2"_sq}));
    EXPECT_EQ(a.kingAttacks[4], board({"d1"_sq, "f1"_sq, "d2"_sq, "e2"_sq, "f2"_sq}));
    EXPECT_EQ(a.whitePawnAttacks[8], board({"b3"_sq}));
    // A black pawn on a1 would attack below rank 1, which is off the board, so the set is empty.
    EXPECT_EQ(a.blackPawnAttacks[0], 0u);
    EXPECT_EQ(a.whitePawnAttacks[4], board({"d2"_sq, "f2"_sq})); // first rank filled too
    // Index 60 is e8, and a white pawn there has no squares ahead to attack.
    EXPECT_EQ(a.whitePawnAttacks[60], 0u);
}

TEST(Attacks, SlidersOnEmptyAndBlockedBoards) {
    const auto& a = PrecomputedAttacks::shared();
    const Bitboard rookA1 = a.rookAttacks("a1"_sq, 0);
    // Masking with ~1ULL removes a1 itself from the union of its file and rank.
    EXPECT_EQ(rookA1, (bitboard::fileA | bitboard::rank1) & ~1ULL);
    EXPECT_EQ(bitCount(rookA1), 14);
    // From d4 the diagonals hold 4 + 3 + 3 + 3 = 13 squares.
    EXPECT_EQ(bitCount(a.bishopAttacks("d4"_sq, 0)), 13);
    // The blocker on a4 is included but stops the ray, so a5 to a8 are not reached.
    EXPECT_EQ(a.rookAttacks("a1"_sq, board({"a4"_sq, "a8"_sq})) & bitboard::fileA,
              board({"a2"_sq, "a3"_sq, "a4"_sq}));
    // Edge squares lie outside the relevant mask and change nothing.
    EXPECT_EQ(a.rookAttacks("a1"_sq, board({"a8"_sq})), rookA1);
    EXPECT_EQ(a.rookAttacks("a1"_sq, board({"h1"_sq})), rookA1);
    EXPECT_EQ(a.rookAttacks("a1"_sq, board({"a1"_sq})), rookA1);
}

TEST(Attacks, RayAttack) {
    const auto& a = PrecomputedAttacks::shared();
    EXPECT_EQ(a.rayAttack("e4"_sq, D::north, board({"e6"_sq})), board({"e5"_sq, "e6"_sq}));
    EXPECT_EQ(a.rayAttack("h4"_sq, D::east, bitboard::allSquares), 0u);
    EXPECT_EQ(a.rayAttack("e4"_sq, D::southWest, board({"c2"_sq, "b1"_sq})),
              board({"d3"_sq, "c2"_sq}));
    EXPECT_FALSE(PrecomputedAttacks::directionFromRaw(8));
}

TEST(Attacks, MagicSlotLayout) {
    const auto& a = PrecomputedAttacks::shared();
    EXPECT_EQ(a.magicMask(0), board({"a2"_sq, "a3"_sq, "a4"_sq, "a5"_sq, "a6"_sq, "a7"_sq, "b1"_sq,
                                     "c1"_sq, "d1"_sq, "e1"_sq, "f1"_sq, "g1"_sq}));
    // 52 = 64 - 12, one shift bit fewer for each of the 12 squares in the mask.
    EXPECT_EQ(a.magicShift(0), 52u);
    EXPECT_EQ(a.magicMask(1), board({"b2"_sq, "b3"_sq, "b4"_sq, "b5"_sq, "b6"_sq, "b7"_sq, "c1"_sq,
                                     "d1"_sq, "e1"_sq, "f1"_sq, "g1"_sq}));
    EXPECT_EQ(a.magicShift(1), 53u);
    // Square 0 has 12 mask bits, so its slots take 2^12 = 4096 entries and square 1 starts right
    // after them.
    EXPECT_EQ(a.magicOffset(1), 4096);
    // Slots 64 to 127 hold the bishop masks, so the rook part fills the first 102400 entries.
    EXPECT_EQ(a.magicOffset(64), 102400);
    EXPECT_EQ(bitCount(a.magicMask(64 + "d4"_sq.index())), 9);
    EXPECT_EQ(bitCount(a.magicMask(64 + "a1"_sq.index())), 6);
    // The last bishop slot ends exactly at magicTableSize.
    EXPECT_EQ(a.magicOffset(127) + (1 << bitCount(a.magicMask(127))),
              static_cast<std::int64_t>(PrecomputedAttacks::magicTableSize));
}

TEST(Attacks, MagicLookupsMatchRayWalks) {
    const auto& a = PrecomputedAttacks::shared();
    // A fixed seed makes any failing occupancy repeat on every run.
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 1500; ++i) {
        const Bitboard occ = rng() & rng(); // about a quarter of the squares
        for (int s = 0; s < 64; ++s) {
            const Square sq(s);
            Bitboard rook = 0, bishop = 0;
            for (D d : {D::north, D::south, D::east, D::west})
                rook |= a.rayAttack(sq, d, occ);
            for (D d : {D::northEast, D::southEast, D::southWest, D::northWest})
                bishop |= a.rayAttack(sq, d, occ);
            // Streaming s names the failing square in the message.
            ASSERT_EQ(a.rookAttacks(sq, occ), rook) << s;
            ASSERT_EQ(a.bishopAttacks(sq, occ), bishop) << s;
            ASSERT_EQ(a.queenAttacks(sq, occ), rook | bishop) << s;
        }
    }
}

TEST(Attacks, BetweenAndLine) {
    const auto& a = PrecomputedAttacks::shared();
    // between excludes both end squares and is empty for adjacent or unaligned squares.
    EXPECT_EQ(a.between("a1"_sq, "d4"_sq), board({"b2"_sq, "c3"_sq}));
    EXPECT_EQ(a.between("e1"_sq, "e2"_sq), 0u);
    EXPECT_EQ(a.between("a1"_sq, "b3"_sq), 0u);
    // line spans the whole file through both squares, edge squares included.
    EXPECT_EQ(a.line("c1"_sq, "c5"_sq), bitboard::fileC);
    EXPECT_EQ(a.line("a1"_sq, "b3"_sq), 0u);
}
