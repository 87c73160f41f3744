#pragma once

#include "rules/Move.h"
#include "rules/Position.h"
#include "search/GameAnalysisReport.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace sendrovi {

class SearchHelperPool;

// Evaluates every position of a game and judges every move by how far it lowered the mover's
// winning chances. The built-in entry point searches each position with a fresh SearchEngine;
// the general one takes any evaluator (the application plugs in an external UCI engine).
// Both are blocking calls for a worker thread and answer nothing once stopToken is triggered.
//
// A move's loss is measured at one horizon when the evaluator tells the score of every depth
// it completed: the search before the move reached depth d, so the position after the move is
// taken at depth d - 1, the depth at which that search looked at it (or both are taken lower,
// when the second search got less far). Compared at whatever depths two timed searches reach,
// a simple reply position, searched much deeper in the same time, looked worse or better than
// the first search could see, and the verdict followed how far each search got, not the move.
struct GameAnalyzer {
    // What an evaluator says of one position, from the side to move's point of view.
    struct Verdict {
        int score = 0;
        std::optional<Move> bestMove;
        // The score of every completed iteration, depth 1 first, the last one equal to
        // `score`; empty when the evaluator cannot tell (an outside engine, a table answer).
        std::vector<int> scoresByDepth;
    };
    // Called for the game's positions in order, one at a time, never for a position without a
    // legal move. It may throw; the exception ends the analysis and reaches the caller.
    using Evaluator = std::function<Verdict(const Position&)>;
    // (positions done, positions in all), once per position, terminal positions included.
    using Progress = std::function<void(int done, int total)>;

    double secondsPerPosition = 1.0; // the built-in search's time per position
    int maxDepth = 64;               // the built-in search's depth limit
    int threads = 1;                 // the built-in search's threads; below 1 counts as 1

    // The moves must be legal one after another from initialPosition (not checked).
    std::optional<GameAnalysisReport> analyze(const Position& initialPosition,
                                              const std::vector<Move>& moves,
                                              const std::string& engineName,
                                              const Evaluator& evaluator, const Progress& progress,
                                              std::stop_token stopToken = {}) const;

    // The built-in engine ("Halvmark"); never throws. Its helper threads come from `helpers`
    // (none: a pool of the analysis's own), so that the positions after the first start none.
    std::optional<GameAnalysisReport> analyze(const Position& initialPosition,
                                              const std::vector<Move>& moves,
                                              const Progress& progress,
                                              std::stop_token stopToken = {},
                                              std::shared_ptr<SearchHelperPool> helpers = {}) const;
};

} // namespace sendrovi
