#pragma once

#include "rules/MoveGenerator.h"
#include "rules/Position.h"
#include "search/ProblemSolution.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <unordered_set>
#include <vector>

namespace sendrovi {

// Exhaustive solver for helpmates, selfmates and stalemate problems. One solver serves one job:
// solve() is a blocking call for a worker thread; cancel() and the stop token stop it from any
// other thread, and it then returns what it has found so far as "undecided".
class ProblemSolver {
public:
    // The helpmate search stops looking for further lines once this many are recorded.
    static constexpr std::size_t maxSolutions = 50;
    // The searches recurse once per ply with a move list of about 5 KB on the stack; longer
    // problems are refused (with ProblemSolution::error) so that no thread stack overflows.
    static constexpr int maxMoves = 100;

    ProblemSolver();
    ProblemSolver(const ProblemSolver&) = delete;
    ProblemSolver& operator=(const ProblemSolver&) = delete;

    // timeLimit in seconds; absent, 0 or negative means no deadline. moves below 1 count as 1;
    // above maxMoves the job is refused at once (status undecided, with a German error).
    ProblemSolution solve(ProblemType type, const Position& position, int moves,
                          std::optional<double> timeLimit, std::stop_token stopToken = {});

    // Callable from any thread, also before solve() starts: the request is kept, so a cancel
    // that races with the start of a job is never lost. The job that sees it consumes it; the
    // next job runs normally.
    void cancel();

private:
    using Line = std::vector<Move>;

    // Sets stopped_ once the deadline, cancel() or the stop token says so.
    bool shouldStop();
    void helpmate(Position& pos, int pliesLeft, Line& line, std::vector<Line>& solutions);
    std::optional<Line> selfmateDefence(Position& pos, int movesLeft);
    std::optional<Line> stalemateDefence(Position& pos, int movesLeft);

    MoveGenerator moveGen_;
    std::uint64_t nodes_ = 0;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool stopped_ = false;
    std::unordered_set<std::uint64_t> failed_;
    std::stop_token stopToken_;
    std::atomic<bool> cancelRequested_{false};
};

} // namespace sendrovi
