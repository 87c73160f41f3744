#pragma once

// Incremental hidden-layer accumulators for one search thread. The stack keeps, for each ply
// of a position's move history, both perspectives' accumulators tagged with the Zobrist key of
// the position at that ply. It needs no make/unmake hooks: `evaluate` reads the position's
// undo history and
//   - reuses the entry of the current ply when its key matches,
//   - else replays the moves since the nearest matching ancestor (at most 24 plies back),
//   - else rebuilds the entry from the pieces.
// The value is always exactly NNUENetwork::evaluate of the same position. All entries are
// allocated up front; evaluation allocates nothing. Not synchronised: one stack per thread.

#include "evaluation/NNUENetwork.h"

#include <array>
#include <cstdint>
#include <memory>

namespace sendrovi {

struct Position;

class NNUEAccumulatorStack {
public:
    static constexpr int capacity = 1024;
    // How far back `evaluate` looks for an ancestor entry to replay from.
    static constexpr int maxReplayPlies = 24;

    explicit NNUEAccumulatorStack(std::shared_ptr<const NNUENetwork> network);

    NNUEAccumulatorStack(const NNUEAccumulatorStack&) = delete;
    NNUEAccumulatorStack& operator=(const NNUEAccumulatorStack&) = delete;

    // Centipawns from the side to move's view, equal to network().evaluate(position).
    int evaluate(const Position& position);

    // The bytes a stack for this network takes.
    static std::size_t memoryBytes(const NNUENetwork& network);
    // Writes every page of the entries once, so that a stack kept for later searches is in use
    // now; the entries stay invalid.
    void touchMemory();

    const NNUENetwork& network() const { return *network_; }
    const std::shared_ptr<const NNUENetwork>& sharedNetwork() const { return network_; }

    // How the last evaluate() obtained its accumulators; lets tests and benchmarks see that
    // the incremental paths are taken.
    enum class Path { fullEvaluation, reused, replayed, refreshed };
    Path lastPath() const { return lastPath_; }
    int lastReplayedMoves() const { return lastReplayedMoves_; }

private:
    nnue::Lanes* entry(int ply) {
        return storage_.get() + static_cast<std::size_t>(ply) * entrySize_;
    }

    template <int Chunks>
    void applyMove(const Position& position, int historyIndex, int mover, nnue::Lanes* from,
                   nnue::Lanes* to) const;

    std::shared_ptr<const NNUENetwork> network_;
    std::unique_ptr<nnue::Lanes[]> storage_;
    std::array<std::uint64_t, capacity> keys_{};
    std::array<bool, capacity> valid_{};
    int entrySize_;
    Path lastPath_ = Path::refreshed;
    int lastReplayedMoves_ = 0;
};

} // namespace sendrovi
