/*
 * Checks how MoveOrdering ranks moves for search: the table move comes first, captures and
 * promotions get exact scores, quiet moves are ranked by killers, counter move and history, and a
 * losing capture falls below every quiet move. The ordered helper builds an unordered legal list
 * and lets orderForSearch sort it in place, as a search would. Other tests call recordQuietCutoff
 * directly and read back killer and history values to pin down slot shifting, the ply limit and
 * the halving rule.
 */
#include "search/MoveOrdering.h"

#include "SearchTestSupport.h"

#include <gtest/gtest.h>

namespace sendrovi {
namespace {

using testing::positionFromFEN;
using testing::uciMove;

// Returns the legal moves in the order orderForSearch leaves them, using a fresh generator; ply
// and counter default to 0 and none, so killers and counter moves only count when a test passes
// them.
std::vector<Move> ordered(const MoveOrdering& ordering, const Position& position,
                          std::optional<Move> ttMove, int ply = 0,
                          std::optional<Move> counter = std::nullopt) {
    MoveGenerator generator;
    std::vector<Move> moves = generator.generateLegalMovesUnordered(position);
    ordering.orderForSearch(moves, position, ttMove, ply, counter, generator);
    return moves;
}

// The white queen can take a pawn that a pawn defends: a losing capture.
const char* const losingCaptureFEN = "4k3/8/4p3/3p4/8/8/8/3QK3 w - - 0 1";

TEST(MoveOrderingTest, TableMoveGoesFirstEvenWhenItLosesMaterial) {
    const Position position = positionFromFEN(losingCaptureFEN);
    const Move capture = uciMove("d1d5", position);
    MoveOrdering ordering;
    // The table move is placed first even though its score on its own would be negative, as the
    // next test shows.
    EXPECT_EQ(ordered(ordering, position, capture).front(), capture);
}

TEST(MoveOrderingTest, LosingCaptureComesAfterEveryQuietMove) {
    const Position position = positionFromFEN(losingCaptureFEN);
    MoveOrdering ordering;
    // No table move is given, so the capture is ranked only by its own score.
    const auto moves = ordered(ordering, position, std::nullopt);
    EXPECT_EQ(moves.back(), uciMove("d1d5", position));
    MoveGenerator generator;
    // A negative score is what puts it behind the quiet moves, whose scores here are zero or more.
    EXPECT_LT(ordering.score(moves.back(), position, std::nullopt, 0, std::nullopt, generator),
              0);
}

TEST(MoveOrderingTest, CaptureAndPromotionScores) {
    MoveGenerator generator;
    MoveOrdering ordering;
    struct Case {
        const char* fen;
        const char* move;
        int score;
    };
    const Case cases[] = {
        // en passant, nothing recaptures: 2,000,000 + 10,900
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 2'010'900},
        // pawn takes an undefended knight: 2,000,000 + 13,200 - 100
        {"4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", 2'013'100},
        // quiet queen promotion: 2,000,000 + 9,900
        {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", 2'009'900},
        // knight promotion capturing a rook: 2,000,000 + 9,320 + 15,000 - 100
        {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n", 2'024'220},
    };
    // Each score is computed with no table move, ply 0 and no counter move, so only the capture
    // and promotion terms in the case comments add up to the expected value.
    for (const Case& c : cases) {
        const Position position = positionFromFEN(c.fen);
        const Move move = uciMove(c.move, position);
        EXPECT_EQ(ordering.score(move, position, std::nullopt, 0, std::nullopt, generator), c.score)
            << c.fen << " " << c.move;
    }
}

TEST(MoveOrderingTest, QuietMovesWithEqualHistoryKeepGeneratorOrder) {
    const Position position = positionFromFEN("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    MoveGenerator generator;
    MoveOrdering ordering;
    // The start position has no captures and a fresh ordering has no history, so every score ties;
    // equal scores must keep the generator's order.
    EXPECT_EQ(ordered(ordering, position, std::nullopt),
              generator.generateLegalMovesUnordered(position));
}

TEST(MoveOrderingTest, KillersCounterMoveAndHistoryRankQuietMoves) {
    const Position position = positionFromFEN("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const Move a3 = uciMove("a2a3", position);
    const Move h3 = uciMove("h2h3", position);
    const Move nf3 = uciMove("g1f3", position);
    const Move d4 = uciMove("d2d4", position);
    MoveOrdering ordering;
    ordering.recordQuietCutoff(h3, Color::white, 2, 3); // history 4 for h3, killer
    ordering.recordQuietCutoff(nf3, Color::white, 1, 3); // nf3 first killer, h3 second
    ordering.recordQuietCutoff(a3, Color::white, 5, 7);  // history 25, killer of another ply
    // At ply 3 with d4 as counter move the expected ranking is first killer nf3, second killer h3,
    // counter move d4, then a3 on history 25 alone, since its killer slot belongs to ply 7.
    const auto moves = ordered(ordering, position, std::nullopt, 3, d4);
    ASSERT_GE(moves.size(), 5u);
    EXPECT_EQ(moves[0], nf3);
    EXPECT_EQ(moves[1], h3);
    EXPECT_EQ(moves[2], d4);
    EXPECT_EQ(moves[3], a3);
}

TEST(MoveOrderingTest, KillerSlots) {
    const Move a(Square(8), Square(16));
    const Move b(Square(9), Square(17));
    MoveOrdering ordering;
    ordering.recordQuietCutoff(a, Color::white, 1, 5);
    // Recording the same killer twice does not copy it into the second slot.
    ordering.recordQuietCutoff(a, Color::white, 1, 5);
    EXPECT_EQ(ordering.killer(5, 0), a);
    EXPECT_FALSE(ordering.killer(5, 1));

    ordering.recordQuietCutoff(b, Color::white, 1, 5);
    // A new killer moves the old first killer into slot 1.
    EXPECT_EQ(ordering.killer(5, 0), b);
    EXPECT_EQ(ordering.killer(5, 1), a);
    EXPECT_TRUE(ordering.isKiller(a, 5));
    EXPECT_FALSE(ordering.isKiller(a, 6));

    // Beyond ply 127 there are no killers, but history still learns.
    ordering.recordQuietCutoff(b, Color::black, 3, 128);
    EXPECT_FALSE(ordering.isKiller(b, 128));
    // With depth 3 the history rises by 9, so each cutoff adds depth squared.
    EXPECT_EQ(ordering.history(Color::black, b), 9);
}

TEST(MoveOrderingTest, HistoryHalvesOnlyAbove400000) {
    const Move a(Square(8), Square(16));
    const Move b(Square(9), Square(17));
    MoveOrdering ordering;
    ordering.recordQuietCutoff(b, Color::black, 3, 200);
    ordering.recordQuietCutoff(a, Color::white, 600, 200);
    ordering.recordQuietCutoff(a, Color::white, 200, 200);
    // 600² + 200² = 360,000 + 40,000 = 400,000, which reaches the limit but does not pass it, so
    // nothing is halved yet.
    EXPECT_EQ(ordering.history(Color::white, a), 400000);
    EXPECT_EQ(ordering.history(Color::black, b), 9);

    ordering.recordQuietCutoff(a, Color::white, 1, 200);
    // Adding 1 gives 400,001, which passes the limit and halves every entry with integer division:
    // 200,000 for a, and 9 becomes 4 for black's b.
    EXPECT_EQ(ordering.history(Color::white, a), 200000);
    EXPECT_EQ(ordering.history(Color::black, b), 4);

    // reset clears both history and killers.
    ordering.reset();
    EXPECT_EQ(ordering.history(Color::white, a), 0);
    EXPECT_FALSE(ordering.killer(5, 0));
}

} // namespace
} // namespace sendrovi
