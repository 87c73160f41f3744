#pragma once

#include "rules/Move.h"
#include "search/SearchTypes.h"

#include <cstdint>
#include <optional>

namespace sendrovi {

// Seconds on the steady clock; only differences and comparisons are meaningful.
double monotonicSeconds();

// The between-iterations stop rules of the driver: hard time, soft nodes and the soft time
// budget, which stretches while the best move changes or the score drops and may shrink while
// the best move stays the same. Hard limits inside an iteration are polled by the tree search.
class TimeManagement {
public:
    // searchEndTime: absolute hard deadline, 0 = none. softTimeLimit and softNodeLimit count only
    // when given and positive.
    TimeManagement(double start, double searchEndTime, std::optional<double> softTimeLimit,
                   std::optional<std::uint64_t> softNodeLimit, TimeTuning tuning, int rootMoveCount);

    // Called after every completed iteration with its best line; remembers that line for the
    // next call and answers whether no further iteration should start.
    bool stopAfterIteration(int depth, std::optional<Move> bestMove, int score,
                            std::uint64_t nodes, double now);

private:
    bool softTimeSpent(int depth, std::optional<Move> bestMove, int score, double now);

    double start_;
    double searchEndTime_;
    std::optional<double> softTimeLimit_;
    std::optional<std::uint64_t> softNodeLimit_;
    TimeTuning tuning_;
    int rootMoveCount_;
    std::optional<Move> previousBestMove_;
    int previousScore_ = 0;
    int stableCount_ = 0;
};

} // namespace sendrovi
