#include "search/TimeManagement.h"

#include <chrono>

namespace sendrovi {

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TimeManagement::TimeManagement(double start, double searchEndTime,
                               std::optional<double> softTimeLimit,
                               std::optional<std::uint64_t> softNodeLimit, TimeTuning tuning,
                               int rootMoveCount)
    : start_(start), searchEndTime_(searchEndTime), softNodeLimit_(softNodeLimit), tuning_(tuning),
      rootMoveCount_(rootMoveCount) {
    if (softTimeLimit && *softTimeLimit > 0) softTimeLimit_ = softTimeLimit;
}

bool TimeManagement::stopAfterIteration(int depth, std::optional<Move> bestMove, int score,
                                        std::uint64_t nodes, double now) {
    bool stop = false;
    if (searchEndTime_ > 0 && now >= searchEndTime_) stop = true;
    else if (softNodeLimit_ && nodes >= *softNodeLimit_) stop = true;
    else if (softTimeLimit_) stop = softTimeSpent(depth, bestMove, score, now);
    previousBestMove_ = bestMove;
    previousScore_ = score;
    return stop;
}

bool TimeManagement::softTimeSpent(int depth, std::optional<Move> bestMove, int score,
                                   double now) {
    // With a single legal move there is nothing to think about.
    if (rootMoveCount_ == 1) return true;
    double factor = 1.0;
    if (bestMove == previousBestMove_) {
        ++stableCount_;
        // A move that survived several iterations rarely changes: optionally save time.
        if (stableCount_ >= 4) factor = tuning_.stability;
    } else {
        stableCount_ = 0;
        // A new best move late in the search deserves time to confirm it.
        if (depth > 4) factor = 1.6;
    }
    // A falling score hints at trouble the next iteration may resolve.
    if (depth > 1 && previousScore_ - score > 25) factor *= 1.4;
    return *softTimeLimit_ * factor * tuning_.nextIteration <= now - start_;
}

} // namespace sendrovi
