/*
 * Checks that NNUEAccumulatorStack always returns exactly the network's own full evaluation, and
 * that lastPath reports how it got there: refreshed, reused, replayed over the moves since a valid
 * entry, or fullEvaluation. Entries are indexed by ply, and an entry becomes valid only when
 * evaluate is called at that ply, so each test decides which entries exist by where it calls
 * evaluate while driving a Position through makeMove and unmakeMove. The tests pin a replay limit
 * of 24 plies, skipping of entries from an abandoned line, exact replay of special moves, and
 * agreement with Evaluation when a stack is passed in.
 */
#include "SyntheticNetwork.h"
#include "TestPositions.h"
#include "evaluation/Evaluation.h"
#include "evaluation/NNUEAccumulatorStack.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace sendrovi;
using sendrovi::testing::positionFromFEN;
using Path = NNUEAccumulatorStack::Path;

namespace {

// Builds a network from generated bytes with the given hidden size; a different seed gives
// different weights, so each test has its own network.
std::shared_ptr<const NNUENetwork> randomNetwork(int hidden, std::uint32_t seed) {
    return NNUENetwork::fromData(evaltest::randomNetworkBytes(hidden, seed)).network;
}

// The first legal move that satisfies the predicate; fails the test when there is none.
template <typename Predicate> Move findMove(const Position& position, Predicate predicate) {
    for (const Move& move : MoveGenerator().generateLegalMoves(position))
        if (predicate(move)) return move;
    ADD_FAILURE() << "no such move in " << position.fen();
    return Move{};
}

// Random quiet knight moves that give no check, so a line of any length exists.
std::vector<Move> quietLine(const Position& start, int plies) {
    Position position = start;
    std::vector<Move> line;
    MoveGenerator generator;
    // A fixed seed makes the line the same on every run, so the ply counts asserted on it hold
    // each time.
    std::mt19937 random(3);
    for (int ply = 0; ply < plies; ++ply) {
        std::vector<Move> quiet;
        for (const Move& move : generator.generateLegalMoves(position)) {
            const auto piece = position.piece(move.from);
            // Only non-capturing knight moves qualify, so material never changes and knights can
            // keep shuffling however long the line is.
            if (!piece || piece->type != PieceType::knight || position.piece(move.to)) continue;
            position.makeMove(move);
            // After makeMove the opponent is to move, so this rejects moves that give check.
            if (!generator.isInCheck(position.sideToMove, position)) quiet.push_back(move);
            position.unmakeMove(move);
        }
        if (quiet.empty()) {
            ADD_FAILURE() << "no quiet knight move";
            break;
        }
        const Move move = quiet[random() % quiet.size()];
        position.makeMove(move);
        line.push_back(move);
    }
    return line;
}

// Runs 600 random steps from each start and for both hidden sizes, mixing moves, undos and null
// moves, and compares the stack with the full evaluation whenever it is asked.
TEST(NNUEAccumulatorStack, EqualsTheFullEvaluationOnRandomWalks) {
    const char* starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        // castling both ways for both sides, en passant and promotions close at hand
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/1P4P1/8/2pP4/8/8/1p4p1/R3K2R w KQkq c6 0 1",
        "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
    };
    MoveGenerator generator;
    for (int hidden : {256, 512}) {
        const auto network = randomNetwork(hidden, 100 + hidden);
        std::mt19937 random(hidden);
        for (const char* fen : starts) {
            NNUEAccumulatorStack stack(network);
            Position position = positionFromFEN(fen);
            std::vector<std::optional<Move>> made; // nullopt: a null move
            // Indexed by static_cast of Path, one counter for each of its four values.
            int counts[4] = {};
            for (int step = 0; step < 600; ++step) {
                const int choice = random() % 10;
                std::vector<Move> moves = generator.generateLegalMoves(position);
                // About 30 percent of steps undo the last move or null move, so evaluate keeps
                // meeting plies whose entries belong to lines already taken back.
                if (choice < 3 && !made.empty()) {
                    if (made.back())
                        position.unmakeMove(*made.back());
                    else
                        position.unmakeNullMove();
                    made.pop_back();
                } else if (choice == 3 && !generator.isInCheck(position.sideToMove, position)) {
                    position.makeNullMove();
                    made.push_back(std::nullopt);
                } else if (!moves.empty()) {
                    const Move move = moves[random() % moves.size()];
                    position.makeMove(move);
                    made.push_back(move);
                } else if (!made.empty()) {
                    if (made.back())
                        position.unmakeMove(*made.back());
                    else
                        position.unmakeNullMove();
                    made.pop_back();
                }
                // Evaluate only now and then, so replays over several plies happen too.
                if (random() % 3 != 0) continue;
                ASSERT_EQ(stack.evaluate(position), network->evaluate(position))
                    << fen << " step " << step << " " << position.fen();
                ++counts[static_cast<int>(stack.lastPath())];
            }
            // Both paths must occur at least once per start, otherwise the equality check would
            // not have covered them.
            EXPECT_GT(counts[static_cast<int>(Path::reused)], 0) << fen;
            EXPECT_GT(counts[static_cast<int>(Path::replayed)], 0) << fen;
        }
    }
}

// Each case evaluates before the move, so the entry for ply 0 is valid and the move itself must go
// through the replay path; the cases cover castling on both wings for both colours, en passant for
// both colours, promotions with and without capture including underpromotions, and a plain pawn
// capture.
TEST(NNUEAccumulatorStack, SpecialMovesAreReplayedExactly) {
    struct Case {
        const char* fen;
        const char* move;
    };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8"},
        {"4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 1", "d5c6"},
        {"4k3/8/8/8/2pP4/8/8/4K3 b - d3 0 1", "c4d3"},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q"},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n"},
        {"4k3/8/8/8/8/8/6p1/4K2R b - - 0 1", "g2h1r"},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5"},
    };
    const auto network = randomNetwork(512, 21);
    for (const Case& c : cases) {
        NNUEAccumulatorStack stack(network);
        Position position = positionFromFEN(c.fen);
        stack.evaluate(position);
        position.makeMove(findMove(position, [&](const Move& m) { return m.uci() == c.move; }));
        EXPECT_EQ(stack.evaluate(position), network->evaluate(position)) << c.fen << " " << c.move;
        EXPECT_EQ(stack.lastPath(), Path::replayed);
    }
}

// The first call has no entry and refreshes; the second at the same ply reuses it; after e2e4
// exactly one move is replayed from entry 0.
TEST(NNUEAccumulatorStack, RefreshesThenReusesThenReplaysOneMove) {
    const auto network = randomNetwork(256, 1);
    NNUEAccumulatorStack stack(network);
    Position position;
    EXPECT_EQ(stack.evaluate(position), network->evaluate(position));
    EXPECT_EQ(stack.lastPath(), Path::refreshed);
    EXPECT_EQ(stack.evaluate(position), network->evaluate(position));
    EXPECT_EQ(stack.lastPath(), Path::reused);
    position.makeMove(findMove(position, [](const Move& m) { return m.uci() == "e2e4"; }));
    EXPECT_EQ(stack.evaluate(position), network->evaluate(position));
    EXPECT_EQ(stack.lastPath(), Path::replayed);
    EXPECT_EQ(stack.lastReplayedMoves(), 1);
}

// Only entry 0 is valid, so 24 plies are replayed from it, while 25 exceed the limit and force a
// refresh.
TEST(NNUEAccumulatorStack, ReplaysUpTo24PliesAndRefreshesBeyond) {
    const auto network = randomNetwork(256, 2);
    for (int plies : {24, 25}) {
        NNUEAccumulatorStack stack(network);
        Position position;
        stack.evaluate(position); // only entry 0 is valid
        for (const Move& move : quietLine(position, plies))
            position.makeMove(move);
        EXPECT_EQ(stack.evaluate(position), network->evaluate(position));
        if (plies == 24) {
            EXPECT_EQ(stack.lastPath(), Path::replayed);
            EXPECT_EQ(stack.lastReplayedMoves(), 24);
        } else {
            EXPECT_EQ(stack.lastPath(), Path::refreshed);
        }
    }
}

TEST(NNUEAccumulatorStack, SkipsEntriesOfAnAbandonedLine) {
    const auto network = randomNetwork(256, 3);
    NNUEAccumulatorStack stack(network);
    Position position;
    const std::vector<Move> line = quietLine(position, 10);
    for (int ply = 0; ply < 10; ++ply) {
        // Nothing is evaluated before ply 8, so only entries 8, 9 and 10 ever become valid.
        if (ply >= 8) stack.evaluate(position); // entries 8 and 9 become valid
        position.makeMove(line[ply]);
    }
    stack.evaluate(position); // entry 10
    position.unmakeMove(line[9]);
    position.unmakeMove(line[8]);
    // Two different moves back to ply 10: entry 10 and entry 9 belong to the old line.
    const Move first = findMove(position, [&](const Move& m) { return !(m == line[8]); });
    position.makeMove(first);
    const Move second = findMove(position, [&](const Move& m) { return !(m == line[9]); });
    position.makeMove(second);
    EXPECT_EQ(stack.evaluate(position), network->evaluate(position));
    EXPECT_EQ(stack.lastPath(), Path::replayed);
    EXPECT_EQ(stack.lastReplayedMoves(), 2);
}

// Four knight moves repeat the start position, so every ply is legal; after 1023 plies the stack
// still refreshes, and at ply 1024 it hands over to the network's own evaluation.
TEST(NNUEAccumulatorStack, LongHistoriesUseTheLastEntryThenTheFullEvaluation) {
    const auto network = randomNetwork(256, 4);
    NNUEAccumulatorStack stack(network);
    Position position;
    const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int ply = 0; ply < 1023; ++ply)
        position.makeMove(
            findMove(position, [&](const Move& m) { return m.uci() == shuffle[ply % 4]; }));
    EXPECT_EQ(stack.evaluate(position), network->evaluate(position));
    EXPECT_EQ(stack.lastPath(), Path::refreshed);
    position.makeMove(
        findMove(position, [&](const Move& m) { return m.uci() == shuffle[1023 % 4]; }));
    EXPECT_EQ(stack.evaluate(position), network->evaluate(position));
    EXPECT_EQ(stack.lastPath(), Path::fullEvaluation);
}

// A null pawn table together with a stack must give the same score as the plain call on each ply
// of a 60-ply random game; ASSERT stops at the first mismatch.
TEST(NNUEAccumulatorStack, EvaluationGivesTheSameScoreWithAndWithoutTheStack) {
    const auto network = randomNetwork(256, 9);
    const Evaluation evaluation(EvalWeights::standard(), network);
    NNUEAccumulatorStack stack(network);
    Position position;
    MoveGenerator generator;
    std::mt19937 random(9);
    for (int ply = 0; ply < 60; ++ply) {
        const std::vector<Move> moves = generator.generateLegalMoves(position);
        if (moves.empty()) break;
        position.makeMove(moves[random() % moves.size()]);
        ASSERT_EQ(evaluation.evaluate(position, nullptr, &stack), evaluation.evaluate(position));
    }
}

} // namespace
