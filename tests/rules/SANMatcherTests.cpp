/*
 * Checks SANMatcher against the move generator and Notation. For each start FEN, four random games
 * of up to 60 plies are played. At every position, each legal move's SAN, with its check marks
 * removed, must be matched back to that same move and to its full SAN. The SAN words of
 * pseudo-legal moves missing from the legal list must either fail or resolve to a legal move with
 * the same unmarked SAN. A second test feeds malformed words to the default position and expects
 * every one of them to fail.
 */
#include "rules/SANMatcher.h"

#include "rules/MoveList.h"

#include <gtest/gtest.h>

#include <random>

namespace sendrovi {
namespace {

// Drops every '+' and '#', so "Qh4#" becomes "Qh4". The matcher gets the bare word, and the test
// expects it to put the marks back in foundSAN.
std::string withoutMarks(const std::string& san) {
    std::string out;
    for (char c : san)
        if (c != '+' && c != '#') out += c;
    return out;
}

// The matcher only looks at moves of the named piece to the named square; checked here against
// the full legal move list on random games from positions rich in special moves.
TEST(SANMatcherTest, AgreesWithTheFullLegalMoveListOnRandomGames) {
    const char* starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "4k3/1P4P1/8/3pP3/8/8/1p4p1/4K3 w - d6 0 1",
    };
    const MoveGenerator generator;
    const Notation notation;
    const SANMatcher matcher;
    // A fixed seed makes the random games, and so any failure, repeat the same way on every run.
    std::mt19937 random(7);
    int checked = 0;
    for (const char* fen : starts) {
        // The generator's state carries over from one game to the next, so the four games from one
        // start follow different lines.
        for (int game = 0; game < 4; ++game) {
            const auto start = Position::fromFEN(fen);
            ASSERT_TRUE(start.has_value()) << fen;
            Position position = *start;
            for (int ply = 0; ply < 60; ++ply) {
                MoveList legal;
                generator.generateLegalMoves(position, legal);
                // Mate or stalemate ends the game here, before the random pick below would index
                // an empty list.
                if (legal.empty()) break;
                for (const Move& move : legal) {
                    const std::string san = notation.moveToSAN(move, position);
                    Move found;
                    std::string foundSAN;
                    // ASSERT stops at the first word that finds nothing and reports the FEN and
                    // SAN, since the checks after it would compare against an unset move.
                    ASSERT_TRUE(matcher.match(withoutMarks(san), position, found, foundSAN))
                        << position.fen() << " " << san;
                    EXPECT_EQ(found, move) << position.fen() << " " << san;
                    EXPECT_EQ(foundSAN, san);
                    ++checked;
                }
                // Words for moves that are not legal find nothing, or the legal move of that SAN.
                MoveList pseudo;
                generator.generatePseudoLegalMoves(position, pseudo);
                for (const Move& move : pseudo) {
                    // Legal moves were already checked above, so only pseudo-legal moves absent
                    // from the legal list get past this line.
                    if (legal.contains(move)) continue;
                    const std::string word = withoutMarks(notation.moveToSAN(move, position));
                    Move found;
                    std::string foundSAN;
                    // A word built from an illegal move may still name a legal move, for example
                    // when the same piece type can reach the square in another way; only a match
                    // that lands on some legal move is accepted.
                    if (matcher.match(word, position, found, foundSAN)) {
                        EXPECT_TRUE(legal.contains(found)) << position.fen() << " " << word;
                        EXPECT_EQ(withoutMarks(foundSAN), word);
                    }
                }
                // The next ply is a random legal move, so the games reach positions that no fixed
                // line would.
                position.makeMove(legal[static_cast<int>(random() % legal.size())]);
            }
        }
    }
    // Guards against the loops covering only a few positions, for example if games end early.
    EXPECT_GT(checked, 5000);
}

TEST(SANMatcherTest, RejectsWordsThatNameNoSquareOrPiece) {
    const SANMatcher matcher;
    Position position;
    Move move;
    std::string san;
    // The words cover empty input, a missing rank, an off-board rank, an explicit pawn letter, an
    // unknown piece letter, coordinate text, castling, a capture with no piece or file, and
    // promotions that are not allowed.
    for (const char* word : {"", "e", "e9", "Pe4", "Ze4", "e2e4x", "O-O", "xe4", "Nf3=Q", "e4=Q"}) {
        EXPECT_FALSE(matcher.match(word, position, move, san)) << word;
    }
    // After all these failed matches the position must still equal a fresh default one.
    EXPECT_EQ(position, Position());
}

} // namespace
} // namespace sendrovi
