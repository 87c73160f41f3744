#include "viewmodel/TrainerSearches.h"

#include "search/SearchEngine.h"
#include "viewmodel/SolverBackend.h"

#include <algorithm>
#include <chrono>

namespace sendrovi::app {

namespace {

// A preset's line: one search of this depth (its moves alternate the user's and the replies).
constexpr int kLineSearchDepth = 8;
// In a puzzle without a mate count the prover first looks for a mate of up to this many moves.
constexpr int kTacticMateMoves = 5;
// The search that names what is wrong with a refused move, or decides an unproven one.
constexpr double kMoveSearchSeconds = 1.0;
// A move off the line is weighed one ply below the line's search, where it saw the line move.
constexpr int kAlternativeSearchDepth = kLineSearchDepth - 1;
constexpr double kAlternativeSearchSeconds = 1.0;

MatePuzzleJudge::Clock::time_point after(double seconds) {
    return MatePuzzleJudge::Clock::now() +
           std::chrono::duration_cast<MatePuzzleJudge::Clock::duration>(
               std::chrono::duration<double>(seconds));
}

} // namespace

TrainerLine findTrainerLine(SolverBackend& backend, const Position& position,
                            std::optional<int> mateMoves, const TrainerProofBudget& budget,
                            std::stop_token stop) {
    if (const auto line = MatePuzzleJudge::tableLine(position);
        line && (!mateMoves || line->mateMoves <= *mateMoves))
        return {line->moves, line->mateMoves};
    const auto engine = backend.makeSearchEngine(1);
    MatePuzzleJudge judge(*engine, after(mateMoves ? budget.line : budget.tacticLine), stop);
    if (const auto line = judge.solutionLine(position, mateMoves.value_or(kTacticMateMoves)))
        return {line->moves, line->mateMoves};
    if (stop.stop_requested()) return {};
    return {engine
                ->solve(position, kLineSearchDepth, std::nullopt, std::nullopt, std::nullopt, 1,
                        {}, stop)
                .principalVariation,
            std::nullopt};
}

MateMoveCheck checkMateMove(SolverBackend& backend, const Position& before, const Move& move,
                            int moves, const TrainerProofBudget& budget, std::stop_token stop) {
    if (auto verdict = MatePuzzleJudge::tableVerdict(before, move, moves))
        return {std::move(*verdict), std::nullopt};
    const auto engine = backend.makeSearchEngine(1);
    MatePuzzleJudge judge(*engine, after(budget.move), stop);
    MateMoveCheck check{judge.judge(before, move, moves), std::nullopt};
    if (check.verdict.kind != MateMoveVerdict::Kind::holds && !stop.stop_requested()) {
        Position position = before;
        position.makeMove(move);
        check.search = engine->solve(position, std::max(2 * (moves - 1), 2), kMoveSearchSeconds,
                                     std::nullopt, std::nullopt, 1, {}, stop);
    }
    return check;
}

AlternativeCheck weighAlternative(SolverBackend& backend, const Position& before,
                                  const Move& move, const Move& lineMove, std::stop_token stop) {
    const auto engine = backend.makeSearchEngine(1);
    const auto search = [&](const Move& played) {
        Position position = before;
        position.makeMove(played);
        return engine->solve(position, kAlternativeSearchDepth, kAlternativeSearchSeconds,
                             std::nullopt, std::nullopt, 1, {}, stop);
    };
    AlternativeCheck check;
    const SearchResult moveResult = search(move);
    check.moveScore = -moveResult.score;
    check.line = moveResult.principalVariation;
    check.lineMoveScore = -search(lineMove).score;
    return check;
}

} // namespace sendrovi::app
