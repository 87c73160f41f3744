// Several threads share one Evaluation and one network, each with its own pawn table and
// accumulator stack; the shared tables are first built while the threads race to them.
// Its own executable, so that these really are the first uses in the process.

#include "SyntheticNetwork.h"
#include "evaluation/Evaluation.h"
#include "evaluation/NNUEAccumulatorStack.h"
#include "evaluation/PawnHashTable.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

using namespace sendrovi;

namespace {

// Scores along a fixed random game, classic and network, from one thread's own caches.
std::vector<int> scoresAlongGame(const Evaluation& classic, const Evaluation& network,
                                 unsigned seed) {
    PawnHashTable pawns(8);
    NNUEAccumulatorStack stack(network.network());
    MoveGenerator generator;
    std::mt19937 random(seed);
    std::vector<int> scores;
    Position position;
    for (int ply = 0; ply < 60; ++ply) {
        const std::vector<Move> moves = generator.generateLegalMoves(position);
        if (moves.empty()) break;
        position.makeMove(moves[random() % moves.size()]);
        scores.push_back(classic.evaluate(position, &pawns));
        scores.push_back(network.evaluate(position, nullptr, &stack));
    }
    return scores;
}

TEST(EvaluationThreads, SharedEvaluationGivesEveryThreadTheSameScores) {
    const Evaluation classic;
    const Evaluation network(EvalWeights::standard(),
                             NNUENetwork::fromData(evaltest::randomNetworkBytes(256, 77)).network);
    constexpr int threadCount = 4;
    std::vector<std::vector<int>> results(threadCount);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&, t] {
                // Every thread also touches the built-in network's one-time creation.
                (void)NNUENetwork::embedded();
                results[t] = scoresAlongGame(classic, network, 5);
            });
    }
    const std::vector<int> expected = scoresAlongGame(classic, network, 5);
    ASSERT_FALSE(expected.empty());
    for (const auto& result : results)
        EXPECT_EQ(result, expected);
}

} // namespace
