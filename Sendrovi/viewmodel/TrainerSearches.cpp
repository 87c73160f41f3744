#include "viewmodel/TrainerSearches.h"

#include "rules/MoveList.h"
#include "search/SearchEngine.h"
#include "viewmodel/SolverBackend.h"

#include <algorithm>

namespace sendrovi::app {

namespace {

// A preset's line: one search of this depth (its moves alternate the user's and the replies),
// deep enough to see a piece won a few moves on. The node limit only bounds a runaway search;
// like the depth it is a count, so the line is the same on every machine.
constexpr int kLineSearchDepth = 14;
constexpr std::uint64_t kLineSearchNodes = 6'000'000;
// In a puzzle without a mate count the prover first looks for a mate of up to this many moves,
// then for a mate by checks of up to kCheckingMateMoves.
constexpr int kTacticMateMoves = 5;
constexpr int kCheckingMateMoves = 10;
constexpr std::uint64_t kCheckingMateNodes = 200'000;
// The search that names what is wrong with a refused move, or decides an unproven one.
constexpr std::uint64_t kMoveSearchNodes = 1'000'000;
// A move off the line and the line's move are weighed by searches of the positions after them,
// both of this depth and node limit: the line's depth again, as one ply less lets the last
// capture of an exchange or a trap drop out of sight for one of the two.
constexpr int kAlternativeSearchDepth = kLineSearchDepth;
constexpr std::uint64_t kAlternativeSearchNodes = 4'000'000;

// Every search clears the engine's table and move ordering when it starts (and the pawn table
// only caches scores), so one engine serves a job's searches one after another with the
// answers an engine of their own would give.
SearchResult search(SearchEngine& engine, const Position& position, int depth,
                    std::uint64_t nodes, std::stop_token stop) {
    SearchLimits limits;
    limits.maxDepth = depth;
    limits.nodeLimit = nodes;
    return engine.solve(position, limits, {}, std::move(stop));
}

} // namespace

std::optional<ProvenLine> findCheckingMate(SearchEngine& engine, const Position& position,
                                           int maxMoves, std::uint64_t nodeBudget,
                                           std::optional<Move> firstMove, std::stop_token stop) {
    std::vector<Move> allowed;
    if (firstMove) allowed.push_back(*firstMove);
    const MateSolveResult result =
        engine.findMate(position, maxMoves, std::nullopt, nodeBudget, allowed, std::move(stop),
                        SearchEngine::MatingMoves::checksOnly);
    if (!result.tree || !result.search.mateInMoves) return std::nullopt;
    // The tree's first defence at every step is the longest.
    return ProvenLine{result.tree->principalVariation(), *result.search.mateInMoves};
}

TrainerLine findTrainerLine(SolverBackend& backend, const Position& position,
                            std::optional<int> mateMoves, const TrainerProofBudget& budget,
                            std::stop_token stop) {
    if (const auto line = MatePuzzleJudge::tableLine(position);
        line && (!mateMoves || line->mateMoves <= *mateMoves))
        return {line->moves, line->mateMoves};
    const auto engine = backend.makeSearchEngine(1);
    {
        MatePuzzleJudge judge(*engine, mateMoves ? budget.line : budget.tacticLine, stop);
        if (const auto line = judge.solutionLine(position, mateMoves.value_or(kTacticMateMoves)))
            return {line->moves, line->mateMoves};
    }
    if (!mateMoves) {
        if (const auto line = findCheckingMate(*engine, position, kCheckingMateMoves,
                                               kCheckingMateNodes, {}, stop))
            return {line->moves, line->mateMoves};
    }
    if (stop.stop_requested()) return {};
    return {search(*engine, position, kLineSearchDepth, kLineSearchNodes, stop).principalVariation,
            std::nullopt};
}

MateMoveCheck checkMateMove(SolverBackend& backend, const Position& before, const Move& move,
                            int moves, const TrainerProofBudget& budget, std::stop_token stop) {
    if (auto verdict = MatePuzzleJudge::tableVerdict(before, move, moves))
        return {std::move(*verdict), std::nullopt};
    const auto engine = backend.makeSearchEngine(1);
    MatePuzzleJudge judge(*engine, budget.move, stop);
    MateMoveCheck check{judge.judge(before, move, moves), std::nullopt};
    if (check.verdict.kind != MateMoveVerdict::Kind::holds && !stop.stop_requested()) {
        Position position = before;
        position.makeMove(move);
        check.search =
            search(*engine, position, std::max(2 * (moves - 1), 2), kMoveSearchNodes, stop);
    }
    return check;
}

AlternativeCheck weighAlternative(SolverBackend& backend, const Position& before,
                                  const Move& move, const Move& lineMove,
                                  std::optional<int> lineMoveScore, std::stop_token stop) {
    const auto engine = backend.makeSearchEngine(1);
    const auto searchAfter = [&](const Move& played) {
        Position position = before;
        position.makeMove(played);
        return search(*engine, position, kAlternativeSearchDepth, kAlternativeSearchNodes, stop);
    };
    AlternativeCheck check;
    if (const auto mate = findCheckingMate(*engine, before, kCheckingMateMoves,
                                           kCheckingMateNodes, move, stop)) {
        check.moveScore = Evaluation::mateScore - static_cast<int>(mate->moves.size());
        check.line.assign(mate->moves.begin() + 1, mate->moves.end());
        check.provenMate = true;
    } else {
        const SearchResult moveResult = searchAfter(move);
        check.moveScore = -moveResult.score;
        check.line = moveResult.principalVariation;
    }
    check.lineMoveScore = lineMoveScore ? *lineMoveScore : -searchAfter(lineMove).score;
    return check;
}

} // namespace sendrovi::app
