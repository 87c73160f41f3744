/*
 * Tests Notation's conversion of single moves to SAN and of move lines to numbered text. Each SAN
 * case builds its move from UCI text against a FEN position and compares the result with a copy
 * taken earlier, so any moves made inside the conversion must be undone. formatPV is likewise
 * required to leave its start position unchanged.
 */
#include "rules/Notation.h"

#include "PositionFromFEN.h"

#include "rules/FEN.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

namespace sendrovi {
namespace {

using testing::positionFromFEN;

// One SAN case: the position, the move in UCI text, and the SAN expected for it.
struct SANCase {
    const char* fen;
    const char* uci;
    const char* san;
};

TEST(NotationTest, WritesSANWithDisambiguationMarksAndSpecialMoves) {
    // The cases cover disambiguation by file, rank or both, captures, en passant, promotions,
    // castling, and the "+" and "#" marks; a rival piece that is pinned does not force
    // disambiguation.
    const SANCase cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "Nf3"},
        // Disambiguation: by file, by rank, by both.
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "f3d2", "Nfd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a5a3", "R5a3"},
        {"1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "h4e1", "Qh4e1"},
        // A pinned rival cannot reach the square, so it forces no disambiguation.
        {"4kr2/8/8/8/8/5N2/8/1N3K2 w - - 0 1", "b1d2", "Nd2"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
        {"5r1k/4P1pp/8/8/8/8/8/4K3 w - - 0 1", "e7f8q", "exf8=Q#"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", "e8=Q+"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8n", "e8=N"},
        {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "O-O-O"},
        // Stalemate carries no mark.
        {"k7/8/8/1Q6/8/8/8/4K3 w - - 0 1", "b5b6", "Qb6"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8+"},
        {"4k3/8/8/8/8/8/3n4/4K3 w - - 0 1", "e1d2", "Kxd2"},
    };
    const Notation notation;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.uci);
        Position position = positionFromFEN(c.fen);
        const Position before = position;
        // fromUCI needs the position to build the move; an empty result means the text did not fit
        // this position, so the row stops there.
        const auto move = Move::fromUCI(c.uci, position);
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(notation.moveToSAN(*move, position), c.san);
        // The conversion must leave the position exactly as it was given.
        EXPECT_EQ(position, before);
    }
}

TEST(NotationTest, MoveFromEmptySquareGivesUCIText) {
    const Notation notation;
    Position position = positionFromFEN("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    // With a1 as square 0 and rank * 8 + file, square 12 is e2 (1 * 8 + 4) and 28 is e4 (3 * 8 +
    // 4). Since e2 is empty, the SAN writer falls back to the UCI text.
    const Move move(Square(12), Square(28));
    EXPECT_EQ(notation.moveToSAN(move, position), "e2e4");
}

TEST(NotationTest, FormatPVNumbersMovesFromEitherSide) {
    const Notation notation;
    Position start;
    std::vector<Move> line;
    // The moves are made on a copy, so start stays at the position the line begins from, which
    // formatPV needs.
    Position walk = start;
    for (const char* uci : {"e2e4", "e7e5", "g1f3"}) {
        line.push_back(*Move::fromUCI(uci, walk));
        walk.makeMove(line.back());
    }
    const auto pv = notation.formatPV(line, start);
    EXPECT_EQ(pv.sanMoves, (std::vector<std::string>{"e4", "e5", "Nf3"}));
    EXPECT_EQ(pv.formattedString, "1. e4 e5 2. Nf3");
    EXPECT_EQ(start, Position());

    // Black to move with full-move number 12 yields "12..." before black's first move and "13."
    // before white's reply.
    const Position black = positionFromFEN("rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 5 12");
    walk = black;
    line.clear();
    for (const char* uci : {"g8f6", "d2d4"}) {
        line.push_back(*Move::fromUCI(uci, walk));
        walk.makeMove(line.back());
    }
    EXPECT_EQ(notation.formatPV(line, black).formattedString, "12... Nf6 13. d4");

    // An empty line yields no moves and an empty string, not a bare move number.
    const auto empty = notation.formatPV({}, start);
    EXPECT_TRUE(empty.sanMoves.empty());
    EXPECT_EQ(empty.formattedString, "");
}

} // namespace
} // namespace sendrovi
