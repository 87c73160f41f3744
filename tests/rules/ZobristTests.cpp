#include "rules/Position.h"
#include "rules/Zobrist.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::literals;

namespace {

// The documented key stream: SplitMix64 from a fixed seed. Keys must never change, since
// stored data (opening book lookups, test expectations elsewhere) compares them.
std::uint64_t splitMixDraw(int n) {
    std::uint64_t state = 0x18374920A8F135C2ULL, z = 0;
    for (int i = 0; i < n; ++i) {
        state += 0x9E3779B97F4A7C15ULL;
        z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
    }
    return z;
}

} // namespace

TEST(Zobrist, KeysFollowTheFixedStream) {
    const Zobrist& z = Zobrist::shared();
    EXPECT_EQ(z.pieces[0][0][0], splitMixDraw(1));    // white pawn on a1
    EXPECT_EQ(z.pieces[1][5][63], splitMixDraw(768)); // black king on h8
    EXPECT_EQ(z.castling[0], splitMixDraw(769));
    EXPECT_EQ(z.enPassant[8], splitMixDraw(793));
    EXPECT_EQ(z.sideToMove, splitMixDraw(794));
    EXPECT_EQ(z.pieceKey(1, 5, 60), z.pieces[1][5][60]);
    EXPECT_EQ(z.pieceKeys[(1 * 6 + 5) * 64 + 60], z.pieces[1][5][60]);
}

TEST(Zobrist, EmptyBoardKeyIsNotZero) {
    Position p;
    p.clearBoard();
    EXPECT_NE(p.zobristKey, 0u);
    // No pieces, no rights, no en passant file: only the keys of "none" remain.
    const Zobrist& z = Zobrist::shared();
    EXPECT_EQ(p.zobristKey, z.castling[0] ^ z.enPassant[8]);
}

TEST(Zobrist, UncapturableEnPassantSquareDoesNotChangeTheKey) {
    Position p;
    const std::uint64_t startKey = p.zobristKey;
    p.makeMove(Move("e2"_sq, "e4"_sq));
    ASSERT_EQ(p.enPassantSquare, "e3"_sq);
    const auto without =
        Position::fromFEN("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    ASSERT_TRUE(without);
    EXPECT_EQ(p.zobristKey, without->zobristKey);
    const Zobrist& z = Zobrist::shared();
    EXPECT_EQ(p.zobristKey ^ startKey,
              z.sideToMove ^ z.pieceKey(0, 0, "e2"_sq.index()) ^ z.pieceKey(0, 0, "e4"_sq.index()));
}

TEST(Zobrist, CapturableEnPassantSquareCountsItsFile) {
    const auto with = Position::fromFEN("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    const auto without = Position::fromFEN("4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1");
    ASSERT_TRUE(with && without);
    const Zobrist& z = Zobrist::shared();
    EXPECT_EQ(with->zobristKey ^ without->zobristKey, z.enPassant[3] ^ z.enPassant[8]);
}
