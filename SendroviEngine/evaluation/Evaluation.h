#pragma once

// Static evaluation of a position and the score convention of the whole engine.
//
// Scores are centipawns from the side to move's view (positive: the side to move stands
// better); a draw is 0. Mate delivered p plies below the search root scores
// mateScore - p for the mating side and -(mateScore - p) for the mated side; any |score| >=
// mateThreshold is a mate score. Tablebase wins (20000 - ply) stay below the threshold.
//
// Use from the search (one PawnHashTable and, with a network, one NNUEAccumulatorStack per
// thread; both are caches owned by that thread):
//
//     Evaluation evaluation(EvalWeights::standard(), NNUENetwork::embedded());
//     PawnHashTable pawns;                                   // 2^14 slots
//     std::optional<NNUEAccumulatorStack> stack;
//     if (evaluation.network()) stack.emplace(evaluation.network());
//     ...
//     int score = evaluation.evaluate(position, &pawns, stack ? &*stack : nullptr);
//
// The accumulator stack needs no make/unmake/null-move hooks: it follows the position's undo
// history by itself (see NNUEAccumulatorStack.h), so the search just makes and unmakes moves
// on its Position and calls evaluate() at the leaves. evaluate() allocates nothing, takes no
// lock and throws nothing; an Evaluation is an immutable value usable from any thread.

#include "evaluation/EvalWeights.h"
#include "evaluation/NNUENetwork.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace sendrovi {

struct Position;
class PawnHashTable;
class NNUEAccumulatorStack;

class Evaluation {
public:
    static constexpr int mateScore = 30000;
    static constexpr int mateThreshold = 28000;

    // The static evaluation stays inside the ordinary band: a user's network or weights file can
    // produce any number, and a static score must never read as a mate.
    static constexpr int maxStaticScore = mateThreshold - 1;

    static constexpr bool isCheckmateScore(int score) {
        return score >= mateThreshold || score <= -mateThreshold;
    }

    // Mate in q moves for (+q) or against (-q) the side to move; nullopt for ordinary scores.
    static constexpr std::optional<int> mateInMoves(int score) {
        if (!isCheckmateScore(score)) return std::nullopt;
        const int moves = (mateScore + 1 - (score < 0 ? -score : score)) / 2;
        return score > 0 ? moves : -moves;
    }

    // Without a network the classic evaluation is used.
    explicit Evaluation(const EvalWeights& weights = EvalWeights::standard(),
                        std::shared_ptr<const NNUENetwork> network = nullptr);

    // Score of the position from the side to move's view. The pawn table is used on the
    // classic path only, the accumulator stack (built for this evaluation's network) on the
    // network path only; both may be null.
    int evaluate(const Position& position, PawnHashTable* pawnTable = nullptr,
                 NNUEAccumulatorStack* accumulators = nullptr) const;

    const EvalWeights& weights() const { return weights_; }
    const std::shared_ptr<const NNUENetwork>& network() const { return network_; }

private:
    int classicWhiteView(const Position& position, PawnHashTable* pawnTable) const;

    EvalWeights weights_;
    std::shared_ptr<const NNUENetwork> network_;
};

} // namespace sendrovi
