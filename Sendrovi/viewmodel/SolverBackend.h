#pragma once

// Every built-in engine of the workspace comes from here: the three searches of the solver,
// the engine of play and trainer jobs, and the game analysis. The real engines by default, a
// recording stand-in in tests. One engine serves one job; the job and the view model share it,
// so cancel() from the GUI thread never meets a freed engine. The engines' helper threads are
// kept here between jobs, so that a job starts no thread. Outside engines are processes named
// by a path and start through startOutsideEngine (OutsideEngine.h).

#include "rules/Position.h"
#include "search/GameAnalysisReport.h"
#include "search/GameAnalyzer.h"
#include "search/MateSolveResult.h"
#include "search/ProblemSolution.h"
#include "search/SearchGoal.h"
#include "search/SearchTypes.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace sendrovi {
class SearchEngine;
class SearchHelperPool;
}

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
    SolverBackend();
    virtual ~SolverBackend();
    // The engine for one solver job of this goal on `threads` search threads.
    virtual std::shared_ptr<SolverEngine> makeEngine(const SearchGoal& goal, int threads) = 0;

    // The rest default to Halvmark's own engines.
    // The engine of one play or trainer job: a game move, a draw offer, a puzzle's line or the
    // mate proofs of a trainer move. Called on the job's worker thread (the engine's tables take
    // milliseconds to clear); the job's stop token cancels it.
    virtual std::shared_ptr<SearchEngine> makeSearchEngine(int threads);
    // A whole game analysed by the built-in engine, a fresh one per position. Blocking.
    virtual std::optional<GameAnalysisReport> analyzeGame(const GameAnalyzer& analyzer,
                                                          const Position& initialPosition,
                                                          const std::vector<Move>& moves,
                                                          const GameAnalyzer::Progress& progress,
                                                          std::stop_token stop);

protected:
    // The helper threads of every engine made here, kept between jobs; jobs at the same time
    // borrow different ones.
    const std::shared_ptr<SearchHelperPool>& helpers() const { return helpers_; }

private:
    std::shared_ptr<SearchHelperPool> helpers_;
};

// Halvmark's own search engine and problem solver.
class EngineSolverBackend final : public SolverBackend {
public:
    std::shared_ptr<SolverEngine> makeEngine(const SearchGoal& goal, int threads) override;
};

} // namespace sendrovi::app
