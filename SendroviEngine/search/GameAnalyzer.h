#pragma once

#include "rules/Move.h"
#include "rules/Position.h"
#include "search/GameAnalysisReport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace sendrovi {

// Evaluates every position of a game and judges every move by how far it lowered the mover's
// winning chances. The built-in entry point searches each position with a fresh SearchEngine;
// the general one takes any evaluator (the application plugs in an external UCI engine).
// Both are blocking calls for a worker thread and answer nothing once stopToken is triggered.
//
// Where the evaluator tells the score of every depth and a move scorer is given, a move the
// engine did not choose is weighed inside the position before it: the played move is searched
// there on its own, to the depth the position's search completed, and its score is set against
// the best one of that depth. Two searches of two positions compared as they ended judged how
// far each got; two scores of one position at one depth judge the move. The loss must hold at
// the last two depths both searches completed, and a move after which the mover has a forced
// mate loses nothing. Without depths or a scorer (an outside engine) the evaluations before
// and after the move are compared.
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
    // Searches one legal move of a position on its own, at most to `depth`, and tells the
    // score of every completed depth (depth 1 first, the side to move's view). Asked right
    // after the evaluator, for the played move when the verdict names another one and has
    // depths; `depth` is the number of depths the verdict has. It may throw like the evaluator.
    using MoveScorer =
        std::function<std::vector<int>(const Position&, const Move& move, int depth)>;
    // (positions done, positions in all), once per position, terminal positions included.
    using Progress = std::function<void(int done, int total)>;

    // The built-in search's budget per position, in seconds of one search thread at
    // referenceNodesPerSecond: it searches a fixed number of nodes, not a time.
    double secondsPerPosition = 1.0;
    int maxDepth = 64; // the built-in search's depth limit
    // Kept for callers that set it; the built-in search runs on one thread, because helper
    // threads make what a search finds depend on how the threads happen to run.
    int threads = 1;

    // A little less than one search thread of the engine visits in a second on a current
    // desktop core (network evaluation, a middlegame): the searches of the moves the engine
    // did not choose add about a sixth, so a position takes about the time set.
    static constexpr double referenceNodesPerSecond = 2'000'000;
    // The node budget of the built-in search of one position; none (the depth limit alone)
    // when secondsPerPosition is not positive.
    std::optional<std::uint64_t> nodesPerPosition() const;

    // The moves must be legal one after another from initialPosition (not checked).
    std::optional<GameAnalysisReport>
    analyze(const Position& initialPosition, const std::vector<Move>& moves,
            const std::string& engineName, const Evaluator& evaluator, const Progress& progress,
            std::stop_token stopToken = {}, const MoveScorer& scoreMove = {}) const;

    // The built-in engine ("Halvmark"); never throws. Every search runs on one thread with the
    // node budget of nodesPerPosition(), so an analysis of the same game with the same budget
    // gives the same report on every run, whatever the machine's load.
    std::optional<GameAnalysisReport> analyze(const Position& initialPosition,
                                              const std::vector<Move>& moves,
                                              const Progress& progress,
                                              std::stop_token stopToken = {}) const;
};

} // namespace sendrovi
