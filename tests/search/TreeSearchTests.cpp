/*
 * Tests SearchEngine's alphaBeta, alphaBetaRoot and quiescence by calling them directly on fixed
 * positions, outside a full solve. Each check builds a fresh engine through makeTreeEngine, often
 * seeds its transposition table with tt()->store, then compares the returned score, the principal
 * variation written into `line`, or the engine's move-ordering state. Scores follow the convention
 * shown by the mate cases: a side mated at ply p scores p - infinity.
 */
#include "search/SearchEngine.h"

#include "SearchTestSupport.h"

#include <gtest/gtest.h>

namespace sendrovi {
namespace {

using testing::middlegameFEN;
using testing::positionFromFEN;
using testing::uciMove;

// Serves both as the open search window and as the mate score: a side mated at ply 3 gets 3 -
// 30000 = -29997.
constexpr int infinity = 30000;

// `selective` goes straight into the engine's first constructor argument; passing false gives the
// plain search that PlainSearchLearnsNoKillersOrHistory expects to learn no killers or history.
std::unique_ptr<SearchEngine> makeTreeEngine(bool selective = true) {
    auto engine = std::make_unique<SearchEngine>(selective, 1, EvalWeights::standard(), nullptr,
                                                 std::make_shared<TranspositionTable>(16),
                                                 TimeTuning::standard);
    // beginSearch with both limits absent readies the engine so the tests can enter the tree
    // methods without going through solve.
    engine->beginSearch(std::nullopt, std::nullopt);
    return engine;
}

// Black is checkmated by the rook on the back rank.
const char* const checkmatedFEN = "R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1";
// Black to move is stalemated.
const char* const stalemateFEN = "7k/p4Q2/P5K1/8/8/8/8/8 b - - 0 1";

// The four moves return the knight and bishop to their squares, so the position repeats; the exact
// depth-50 entry of 777 must lose to the repetition's 0, which is only possible if repetition is
// checked before the table is probed.
TEST(TreeSearchTest, RepetitionScoresZeroBeforeTheTable) {
    Position position = positionFromFEN(middlegameFEN);
    for (const char* text : {"f3g5", "f8c5", "g5f3", "c5f8"}) {
        position.makeMove(uciMove(text, position));
    }
    auto engine = makeTreeEngine();
    engine->tt()->store(position.zobristKey, 50, 777, 1, TTFlag::exact, std::nullopt);
    EXPECT_EQ(engine->alphaBeta(position, 3, 1, -infinity, infinity, std::nullopt, true), 0);
}

TEST(TreeSearchTest, FiftyMoveRuleDrawsUnlessMated) {
    auto engine = makeTreeEngine();
    Position mated = positionFromFEN("R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 100 80");
    // The halfmove clock already stands at 100, yet the side to move is checkmated, so mate
    // outranks the fifty-move draw and scores 3 - infinity at ply 3; the quiet position with the
    // same clock scores 0.
    EXPECT_EQ(engine->alphaBeta(mated, 2, 3, -infinity, infinity, std::nullopt, true), 3 - infinity);
    Position quiet = positionFromFEN("r5k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 100 80");
    EXPECT_EQ(engine->alphaBeta(quiet, 2, 3, -infinity, infinity, std::nullopt, true), 0);
}

TEST(TreeSearchTest, RootWithoutMovesAnswersMateOrStalemateWithEmptyLine) {
    struct Case {
        const char* fen;
        std::vector<const char*> excluded;
        int expected;
    };
    // The one legal move of this position, h8h7, is excluded in the last case.
    const char* const oneMoveFEN = "7k/p7/P7/8/8/8/6R1/K5R1 b - - 0 1";
    // An excluded move counts as absent: with h8h7 excluded, Black is left with no move while not
    // in check, which is scored as stalemate.
    const Case cases[] = {
        {checkmatedFEN, {}, -infinity},
        {stalemateFEN, {}, 0},
        {oneMoveFEN, {"h8h7"}, 0},
    };
    for (const Case& c : cases) {
        auto engine = makeTreeEngine();
        Position position = positionFromFEN(c.fen);
        std::vector<Move> excluded;
        for (const char* text : c.excluded) excluded.push_back(uciMove(text, position));
        // The line starts with a dummy entry so the check below proves that alphaBetaRoot clears
        // it when there is no move to play.
        std::vector<Move> line{Move(Square(0), Square(1))};
        EXPECT_EQ(engine->alphaBetaRoot(position, 3, -infinity, infinity, std::nullopt, excluded,
                                        line),
                  c.expected)
            << c.fen;
        EXPECT_TRUE(line.empty());
    }
}

TEST(TreeSearchTest, TableCutsOffOnlyBelowTheRootAndAtSufficientDepth) {
    Position position = positionFromFEN(middlegameFEN);
    {
        auto engine = makeTreeEngine();
        // At the root even an exact depth-60 entry must not cut off: the score differs from 1234
        // and a line is produced.
        engine->tt()->store(position.zobristKey, 60, 1234, 0, TTFlag::exact, std::nullopt);
        std::vector<Move> line;
        EXPECT_NE(engine->alphaBetaRoot(position, 2, -infinity, infinity, std::nullopt, {}, line),
                  1234);
        EXPECT_FALSE(line.empty());
    }
    {
        auto engine = makeTreeEngine();
        // Below the root an exact entry cuts off once its stored depth (3) reaches the requested
        // depth (3); the next case stores depth 2 and is searched instead.
        engine->tt()->store(position.zobristKey, 3, 1234, 1, TTFlag::exact, std::nullopt);
        EXPECT_EQ(engine->alphaBeta(position, 3, 1, -infinity, infinity, std::nullopt, true), 1234);
    }
    {
        auto engine = makeTreeEngine();
        engine->tt()->store(position.zobristKey, 2, 1234, 1, TTFlag::exact, std::nullopt);
        EXPECT_NE(engine->alphaBeta(position, 3, 1, -infinity, infinity, std::nullopt, true), 1234);
    }
}

// A table entry can belong to another position with the same key; its move must never enter a
// principal variation unless it is legal where it is used.
TEST(TreeSearchTest, IllegalTableMoveNeverEntersTheLine) {
    Position position = positionFromFEN(middlegameFEN);
    const Move first = uciMove("e1g1", position);
    Position child = position;
    child.makeMove(first);
    const Move bogus(Square(27), Square(35)); // d4d5: no piece on d4
    const Move legalReply = uciMove("f8c5", child);
    // Every other root move is excluded, so the line always runs through the stored entry.
    std::vector<Move> others;
    for (const Move& move : MoveGenerator().generateLegalMoves(position))
        if (move != first) others.push_back(move);
    // Because every other root move is excluded, the root plays e1g1 and the child's exact entry
    // of 5 comes back negated as -5 in both runs; only the stored move differs.
    for (const Move& stored : {bogus, legalReply}) {
        auto engine = makeTreeEngine();
        engine->tt()->store(child.zobristKey, 60, 5, 1, TTFlag::exact, stored);
        std::vector<Move> line;
        EXPECT_EQ(engine->alphaBetaRoot(position, 3, -infinity, infinity, first, others, line), -5);
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.front(), first);
        // The unplayable move is dropped, ending the line after the root move, while the legal
        // reply extends it to two moves.
        if (stored == bogus) {
            EXPECT_EQ(line.size(), 1u);
        } else {
            ASSERT_EQ(line.size(), 2u);
            EXPECT_EQ(line[1], legalReply);
        }
    }
}

// At ply 63 the checkmated side is still searched for evasions and found mated (63 - infinity);
// from ply 64 on it is not, so the score stays above -28000.
TEST(TreeSearchTest, QuiescenceGivesEvasionSearchBelowPly64Only) {
    auto engine = makeTreeEngine();
    Position position = positionFromFEN(checkmatedFEN);
    EXPECT_EQ(engine->quiescence(position, -infinity, infinity, 63), 63 - infinity);
    EXPECT_GT(engine->quiescence(position, -infinity, infinity, 64), -28000);
}

TEST(TreeSearchTest, PlainSearchLearnsNoKillersOrHistory) {
    auto engine = makeTreeEngine(false);
    Position position = positionFromFEN(middlegameFEN);
    std::vector<Move> line;
    engine->alphaBetaRoot(position, 4, -infinity, infinity, std::nullopt, {}, line);
    EXPECT_FALSE(line.empty());
    MoveGenerator generator;
    // Killer slot 0 of plies 0 to 7 and the history of every from-to pair of both colours must be
    // untouched after a depth-4 plain search.
    for (int ply = 0; ply < 8; ++ply) {
        EXPECT_FALSE(engine->ordering().killer(ply, 0));
    }
    for (Color color : {Color::white, Color::black}) {
        for (int from = 0; from < 64; ++from) {
            for (int to = 0; to < 64; ++to) {
                ASSERT_EQ(engine->ordering().history(color, Move(Square(from), Square(to))), 0);
            }
        }
    }
}

TEST(TreeSearchTest, SearchRestoresThePosition) {
    auto engine = makeTreeEngine();
    Position position = positionFromFEN(middlegameFEN);
    const Position before = position;
    std::vector<Move> line;
    engine->alphaBetaRoot(position, 5, -infinity, infinity, std::nullopt, {}, line);
    // Equality with the copy shows every move the depth-5 search made was undone.
    EXPECT_EQ(position, before);
}

} // namespace
} // namespace sendrovi
