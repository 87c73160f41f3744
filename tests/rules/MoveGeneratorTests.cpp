/*
 * Tests MoveGenerator on positions read from FEN: move order, promotions, en passant, castling
 * rules, ordering scores, pins, check and attack queries, and static exchange values. The central
 * check, compareWithFilter, walks the trees of five perft positions two plies deep and requires
 * the fast legal generators to equal the pseudo-legal list filtered by making each move and
 * testing the mover's king. Positions are changed only through paired makeMove and unmakeMove
 * calls, so every walk leaves its Position as it found it.
 */
#include "rules/MoveGenerator.h"
#include "PositionFromFEN.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sendrovi;
using namespace sendrovi::literals;

namespace {

using sendrovi::testing::positionFromFEN;

// Turns moves into UCI strings so that whole lists, including their order, can be compared with
// readable failure output.
std::vector<std::string> uciList(const std::vector<Move>& moves) {
    std::vector<std::string> texts;
    for (const Move& m : moves)
        texts.push_back(m.uci());
    return texts;
}

bool containsUCI(const std::vector<Move>& moves, std::string_view uci) {
    return std::any_of(moves.begin(), moves.end(), [&](const Move& m) { return m.uci() == uci; });
}

// The plain definition of legality: play the move, see whether the mover's king hangs.
std::vector<Move> filterByMaking(const std::vector<Move>& moves, Position p) {
    // The filter receives the Position by value, so the caller's position is never touched.
    const MoveGenerator gen;
    std::vector<Move> legal;
    // The side is read before any move is made, because the check after each makeMove must test
    // the side that moved, not the side now to move.
    const Color us = p.sideToMove;
    for (const Move& m : moves) {
        p.makeMove(m);
        if (!gen.isInCheck(us, p)) legal.push_back(m);
        // Undoing each move before the next keeps every candidate being tried from the same
        // position.
        p.unmakeMove(m);
    }
    return legal;
}

// Commonly used perft positions, the start position first; between them they contain castling, en
// passant, promotions and checks.
const char* const perftPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
};

} // namespace

// In the start position all three generators must agree on one order: pawns from the a-file to the
// h-file, each with the single step before the double step, then the knights. There are no
// captures, so generateCaptures is empty, and the count is 20.
TEST(MoveGenerator, StartPositionOrder) {
    const std::vector<std::string> expected{"a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3",
                                            "d2d4", "e2e3", "e2e4", "f2f3", "f2f4", "g2g3", "g2g4",
                                            "h2h3", "h2h4", "b1a3", "b1c3", "g1f3", "g1h3"};
    const MoveGenerator gen;
    const Position p;
    EXPECT_EQ(uciList(gen.generateLegalMoves(p)), expected);
    EXPECT_EQ(uciList(gen.generateLegalMovesUnordered(p)), expected);
    EXPECT_EQ(uciList(gen.generatePseudoLegalMoves(p)), expected);
    EXPECT_TRUE(gen.generateCaptures(p).empty());
    EXPECT_EQ(gen.countLegalMoves(p), 20);
}

// A white pawn on e7 can push to e8 or take the rook on d8, which gives eight promotions.
TEST(MoveGenerator, PromotionOrderAndCaptureLists) {
    const MoveGenerator gen;
    const Position p = positionFromFEN("3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1");
    const auto pawnMoves = [](const std::vector<Move>& moves) {
        std::vector<std::string> texts;
        for (const Move& m : moves)
            if (m.from == "e7"_sq) texts.push_back(m.uci());
        return texts;
    };
    // Within each target square the promotion pieces come in the order queen, rook, bishop,
    // knight, and the push comes before the capture.
    EXPECT_EQ(pawnMoves(gen.generatePseudoLegalMoves(p)),
              (std::vector<std::string>{"e7e8q", "e7e8r", "e7e8b", "e7e8n", "e7d8q", "e7d8r",
                                        "e7d8b", "e7d8n"}));
    // The capture lists also hold the quiet queen promotion and leave out every underpromotion, so
    // they are not simply "moves that take a piece".
    EXPECT_EQ(uciList(gen.generatePseudoLegalCaptures(p)),
              (std::vector<std::string>{"e7e8q", "e7d8q"}));
    // Ordered: the capturing promotion first, then the quiet queen promotion; no underpromotion.
    EXPECT_EQ(uciList(gen.generateCaptures(p)), (std::vector<std::string>{"e7d8q", "e7e8q"}));
}

// Taking en passant removes both the e5 and the d5 pawn from the fifth rank, which opens it from
// the rook on h5 to the king on a5. Only the legal list may drop such a move; the pseudo-legal
// list keeps it.
TEST(MoveGenerator, EnPassantThatExposesTheKingIsIllegal) {
    const MoveGenerator gen;
    const Position pinned = positionFromFEN("8/8/8/K2pP2r/8/8/8/7k w - d6 0 1");
    EXPECT_FALSE(containsUCI(gen.generateLegalMoves(pinned), "e5d6"));
    EXPECT_TRUE(containsUCI(gen.generatePseudoLegalMoves(pinned), "e5d6"));
    // The same capture without the rook must be legal, which shows the rook caused the exclusion.
    const Position free = positionFromFEN("8/8/8/K2pP3/8/8/8/7k w - d6 0 1");
    const auto moves = gen.generateLegalMoves(free);
    ASSERT_TRUE(containsUCI(moves, "e5d6"));
    // En passant answers a check by the pawn that just made its double step.
    const Position check = positionFromFEN("8/8/8/3k4/3pP3/8/8/4K3 b - e3 0 1");
    // After e2e4, black's d4 pawn can capture en passant on e3 and so removes the pawn that is
    // giving check.
    EXPECT_TRUE(containsUCI(gen.generateLegalMoves(check), "d4e3"));
}

TEST(MoveGenerator, CastlingConditions) {
    const MoveGenerator gen;
    struct Case {
        const char* fen;
        bool kingside;
        bool queenside;
    };
    // Castling rights come from the FEN field, and the king's squares must be neither attacked nor
    // occupied. On the queenside d1 and c1 must be safe, while b1 only has to be empty, so an
    // attack on b1 still allows it.
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true, true},
        {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", false, false},
        {"r3k2r/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", false, false}, // in check
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true},
        {"4k3/8/8/8/8/8/6p1/R3K2R w KQ - 0 1", false, true}, // f1 attacked
        {"4k3/8/8/8/8/8/8/R3K1NR w KQ - 0 1", false, true},  // g1 occupied
        {"4k3/8/8/8/8/8/1n6/R3K2R w KQ - 0 1", true, false}, // d1 attacked
        {"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", true, false},  // b1 occupied
        {"1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true},  // b1 attacked is fine
        {"4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", false, true},
    };
    for (const auto& c : cases) {
        const auto moves = gen.generateLegalMoves(positionFromFEN(c.fen));
        // Castling moves are built with the last constructor flag set; requiring a count of
        // exactly one also rules out duplicates in the list.
        const Move kingside("e1"_sq, "g1"_sq, std::nullopt, false, true);
        const Move queenside("e1"_sq, "c1"_sq, std::nullopt, false, true);
        EXPECT_EQ(std::count(moves.begin(), moves.end(), kingside) == 1, c.kingside) << c.fen;
        EXPECT_EQ(std::count(moves.begin(), moves.end(), queenside) == 1, c.queenside) << c.fen;
    }
}

// A preferred move is placed first only when it is legal: g1f3 leads the list, while the
// impossible e2e5 is ignored and the usual order begins with a2a3.
TEST(MoveGenerator, PreferredMoveFirstAndOrderingTies) {
    const MoveGenerator gen;
    const Position p;
    const Move knight("g1"_sq, "f3"_sq);
    EXPECT_EQ(gen.generateLegalMoves(p, knight).front(), knight);
    EXPECT_EQ(gen.generateLegalMoves(p, Move("e2"_sq, "e5"_sq)).front().uci(), "a2a3");

    // Pawn takes pawn (10900) before a quiet queen promotion (9900) before quiet moves (0);
    // castling (500) before other quiet moves.
    const Position q = positionFromFEN("6k1/1P6/8/3p4/4P3/8/8/4K2R w K - 0 1");
    const auto moves = uciList(gen.generateLegalMoves(q));
    // This guards the slicing below against a short list.
    ASSERT_GE(moves.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(moves.begin(), moves.begin() + 6),
              (std::vector<std::string>{"e4d5", "b7b8q", "b7b8r", "b7b8b", "b7b8n", "e1g1"}));
    EXPECT_EQ(moves[6], "e4e5"); // then generation order
}

// The rook on e2 is pinned on the e-file by the rook on e8, so it may only move along that file,
// including the capture on e8. The moves are sorted because only the set matters here.
TEST(MoveGenerator, PinnedRookMovesAlongThePin) {
    const MoveGenerator gen;
    const Position p = positionFromFEN("4r1k1/8/8/8/8/8/4R3/4K3 w - - 0 1");
    std::vector<std::string> rook;
    for (const Move& m : gen.generateLegalMoves(p))
        if (m.from == "e2"_sq) rook.push_back(m.uci());
    std::sort(rook.begin(), rook.end());
    EXPECT_EQ(rook, (std::vector<std::string>{"e2e3", "e2e4", "e2e5", "e2e6", "e2e7", "e2e8"}));
    // pinnedPieces returns a bitboard, which must hold exactly the e2 square.
    EXPECT_EQ(gen.pinnedPieces(p), "e2"_sq.bitboard());
}

TEST(MoveGenerator, CheckAndAttackTests) {
    const MoveGenerator gen;
    // A black pawn on d2 attacks c1 and e1 diagonally, so white is in check, while d1 straight
    // ahead of it is not attacked.
    const Position p = positionFromFEN("4k3/8/8/8/8/8/3p4/4K3 w - - 0 1");
    EXPECT_TRUE(gen.isInCheck(Color::white, p));
    EXPECT_FALSE(gen.isInCheck(Color::black, p));
    EXPECT_TRUE(gen.isSquareAttacked("c1"_sq, Color::black, p));
    EXPECT_FALSE(gen.isSquareAttacked("d1"_sq, Color::black, p));
    // A back-rank mate: no legal moves while in check, which is what separates checkmate from
    // stalemate.
    const Position mate = positionFromFEN("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1");
    EXPECT_TRUE(gen.generateLegalMoves(mate).empty());
    EXPECT_TRUE(gen.isInCheck(Color::black, mate));
    EXPECT_FALSE(gen.hasLegalMove(mate));
}

TEST(MoveGenerator, StaticExchange) {
    const MoveGenerator gen;
    struct Case {
        const char* fen;
        Move move;
        int value;
    };
    // The values fit pawn 100, knight 320, rook 500, queen 900 and king 20000. For example, the
    // queen takes a pawn on d5 (+100) and is taken back by the c6 pawn (-900), giving -800; the
    // king taking the queen on d2 (+900) and then being taken by the d1 rook (-20000) gives
    // -19100. In the x-ray case the trades are +500, -500, +500 = 500, and when the black king
    // also recaptures a further -500 brings the total to 0.
    const Case cases[] = {
        {"4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", Move("e4"_sq, "d5"_sq), 0},
        {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", Move("d1"_sq, "d5"_sq), -800},
        {"4k3/8/8/3n4/8/8/8/3QK3 w - - 0 1", Move("d1"_sq, "d5"_sq), 320},
        {"4k3/8/2p5/8/8/8/8/4K1N1 w - - 0 1", Move("g1"_sq, "f3"_sq), 0},
        {"4k3/8/8/8/6p1/8/8/4K1N1 w - - 0 1", Move("g1"_sq, "f3"_sq), -320},
        // Rook takes a rook defended by a rook, with a second rook behind (x-ray): wins a rook;
        // with the black king also defending, the trade comes out even.
        {"3r3k/3r4/8/8/8/3R4/3R4/4K3 w - - 0 1", Move("d3"_sq, "d7"_sq), 500},
        {"3rk3/3r4/8/8/8/3R4/3R4/4K3 w - - 0 1", Move("d3"_sq, "d7"_sq), 0},
        // En passant wins a pawn.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", Move("e5"_sq, "d6"_sq, std::nullopt, true), 100},
        // A king capture into a defended square is never preferred.
        {"4k3/8/8/8/8/8/3q4/3rK3 w - - 0 1", Move("e1"_sq, "d2"_sq), -19100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gen.staticExchange(c.move, positionFromFEN(c.fen)), c.value) << c.fen;
}

// The fast legality masks must give exactly the pseudo-legal list filtered by making each move,
// in the same order, at every node of the standard positions' trees.
namespace {

// Checks the node at every depth down to zero, so depth 2 covers the root, its children and its
// grandchildren. An ASSERT failure returns only from the current call, and the caller's loop goes
// on with its other moves.
void compareWithFilter(Position& p, const MoveGenerator& gen, int depth) {
    const auto legal = gen.generateLegalMovesUnordered(p);
    // Legality must hold in the same order as the generated pseudo-legal list, not just as the
    // same set.
    ASSERT_EQ(legal, filterByMaking(gen.generatePseudoLegalMoves(p), p)) << p.fen();
    // The counting shortcut must agree with the length of the full list.
    ASSERT_EQ(gen.countLegalMoves(p), static_cast<int>(legal.size())) << p.fen();
    auto captures = gen.generateCaptures(p);
    auto reference = filterByMaking(gen.generatePseudoLegalCaptures(p), p);
    // Same set; the order is checked by the ordering tests.
    const auto byText = [](const Move& a, const Move& b) { return a.uci() < b.uci(); };
    std::sort(captures.begin(), captures.end(), byText);
    std::sort(reference.begin(), reference.end(), byText);
    ASSERT_EQ(captures, reference) << p.fen();
    if (depth == 0) return;
    for (const Move& m : legal) {
        p.makeMove(m);
        compareWithFilter(p, gen, depth - 1);
        p.unmakeMove(m);
    }
}

} // namespace

TEST(MoveGenerator, LegalListsEqualFilteredPseudoLegalLists) {
    const MoveGenerator gen;
    for (const char* fen : perftPositions) {
        Position p = positionFromFEN(fen);
        compareWithFilter(p, gen, 2);
    }
}

TEST(MoveGenerator, CrowdedBoardFitsTheMoveList) {
    // The reader accepts any number of pieces; the list must hold every pseudo-legal move.
    const MoveGenerator gen;
    const Position p = positionFromFEN("kq6/qq6/8/QQQQQQQQ/QQQQQQQQ/8/8/QQQQQQQK w - - 0 1");
    MoveList moves;
    // The list is filled in place, and capacity is its fixed upper bound. Requiring more than 100
    // moves makes sure the position really presses against that bound.
    gen.generatePseudoLegalMoves(p, moves);
    EXPECT_GT(moves.size(), 100);
    EXPECT_LE(moves.size(), MoveList::capacity);
}
