#pragma once

// The three searches of the solver behind one seam: the real engines by default, a recording
// stand-in in tests. One engine serves one job; the job and the view model share it, so
// cancel() from the GUI thread never meets a freed engine.

#include "rules/Position.h"
#include "search/MateSolveResult.h"
#include "search/ProblemSolution.h"
#include "search/SearchGoal.h"
#include "search/SearchTypes.h"

#include <memory>
#include <optional>
#include <stop_token>

namespace sendrovi::app {

class SolverEngine {
public:
    virtual ~SolverEngine() = default;
    // From any thread, also before a search started; never waits.
    virtual void cancel() = 0;

    virtual SearchResult search(const Position& position, int maxDepth,
                                std::optional<double> timeLimit, int multiPV,
                                SearchProgressHandler onProgress, std::stop_token stop) = 0;
    virtual MateSolveResult solveMateIn(const Position& position, int moves,
                                        std::optional<double> timeLimit, std::stop_token stop) = 0;
    virtual ProblemSolution solveProblem(ProblemType type, const Position& position, int moves,
                                         std::optional<double> timeLimit, std::stop_token stop) = 0;
};

class SolverBackend {
public:
    virtual ~SolverBackend() = default;
    // The engine for one job of this goal on `threads` search threads.
    virtual std::shared_ptr<SolverEngine> makeEngine(const SearchGoal& goal, int threads) = 0;
};

// Halvmark's own search engine and problem solver.
class EngineSolverBackend final : public SolverBackend {
public:
    std::shared_ptr<SolverEngine> makeEngine(const SearchGoal& goal, int threads) override;
};

} // namespace sendrovi::app
