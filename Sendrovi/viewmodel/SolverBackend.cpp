/*
 * Turns a search goal into an engine for one solver job. Problem goals get an engine that wraps
 * only a ProblemSolver. All other goals get one that wraps a SearchEngine for searches and mate
 * solves. The base SolverBackend builds one SearchHelperPool at construction and passes it to
 * every SearchEngine it makes, so engines built for different jobs draw their helper threads from
 * the same pool. Game analysis is passed straight to the given analyzer on the calling thread.
 */
#include "viewmodel/SolverBackend.h"

#include "evaluation/EvalWeights.h"
#include "evaluation/NNUENetwork.h"
#include "search/ProblemSolver.h"
#include "search/SearchEngine.h"
#include "search/SearchHelperPool.h"

namespace sendrovi::app {

namespace {

class SearchSolverEngine final : public SolverEngine {
public:
    // A thread count of zero or below becomes one search thread. The helper pool is shared with
    // every other engine of the backend.
    SearchSolverEngine(int threads, std::shared_ptr<SearchHelperPool> helpers)
        : engine_(true, std::max(threads, 1), EvalWeights::standard(), NNUENetwork::embedded(),
                  nullptr, TimeTuning::standard, std::move(helpers)) {}

    // Forwards to the SearchEngine, so a cancel from the GUI thread reaches a search running on a
    // worker. The stop token passed to each call is a second, independent way to end it.
    void cancel() override { engine_.cancel(); }

    SearchResult search(const Position& position, int maxDepth, std::optional<double> timeLimit,
                        int multiPV, SearchProgressHandler onProgress,
                        std::stop_token stop) override {
        // Only the main thread's node count is in the solve's result. The helpers' nodes are added
        // afterwards, so the reported total covers every search thread.
        SearchResult result = engine_.solve(position, maxDepth, timeLimit, std::nullopt,
                                            std::nullopt, multiPV, std::move(onProgress),
                                            std::move(stop));
        // The engine's result counts its own thread; the solver shows the nodes of every
        // thread, as its progress reports and halvmark-uci's "info nodes" do.
        result.nodesSearched += engine_.helperNodesSearched();
        return result;
    }

    MateSolveResult solveMateIn(const Position& position, int moves,
                                std::optional<double> timeLimit, std::stop_token stop) override {
        return engine_.solveMateIn(position, moves, timeLimit, {}, std::move(stop));
    }

    // Each call builds its own ProblemSolver, which lives only for the length of the call.
    ProblemSolution solveProblem(ProblemType type, const Position& position, int moves,
                                 std::optional<double> timeLimit, std::stop_token stop) override {
        ProblemSolver solver;
        return solver.solve(type, position, moves, timeLimit, std::move(stop));
    }

private:
    SearchEngine engine_;
};

// Only solveProblem does real work here. search and solveMateIn return value-initialized results.
// The solver is a member so that cancel() can reach a solve that is already running.
class ProblemSolverEngine final : public SolverEngine {
public:
    void cancel() override { solver_.cancel(); }

    SearchResult search(const Position&, int, std::optional<double>, int, SearchProgressHandler,
                        std::stop_token) override {
        return {};
    }

    MateSolveResult solveMateIn(const Position&, int, std::optional<double>,
                                std::stop_token) override {
        return {};
    }

    ProblemSolution solveProblem(ProblemType type, const Position& position, int moves,
                                 std::optional<double> timeLimit, std::stop_token stop) override {
        return solver_.solve(type, position, moves, timeLimit, std::move(stop));
    }

private:
    ProblemSolver solver_;
};

} // namespace

// The one helper pool of this backend. Every engine made by makeSearchEngine and makeEngine shares
// it.
SolverBackend::SolverBackend() : helpers_(std::make_shared<SearchHelperPool>()) {}

SolverBackend::~SolverBackend() = default;

// Every call returns a new engine; only the helper pool is shared between them.
std::shared_ptr<SearchEngine> SolverBackend::makeSearchEngine(int threads) {
    return std::make_shared<SearchEngine>(true, threads, EvalWeights::standard(),
                                          NNUENetwork::embedded(), nullptr, TimeTuning::standard,
                                          helpers_);
}

// Blocks the calling thread until the analyzer returns or the stop token ends it.
std::optional<GameAnalysisReport> SolverBackend::analyzeGame(const GameAnalyzer& analyzer,
                                                             const Position& initialPosition,
                                                             const std::vector<Move>& moves,
                                                             const GameAnalyzer::Progress& progress,
                                                             std::stop_token stop) {
    return analyzer.analyze(initialPosition, moves, progress, std::move(stop));
}

// For problem goals, `threads` goes unused. Every other goal gets a fresh SearchSolverEngine on
// the shared helper pool. Either way the job receives an engine of its own.
std::shared_ptr<SolverEngine> EngineSolverBackend::makeEngine(const SearchGoal& goal, int threads) {
    if (goal.isProblem()) return std::make_shared<ProblemSolverEngine>();
    return std::make_shared<SearchSolverEngine>(threads, helpers());
}

} // namespace sendrovi::app
