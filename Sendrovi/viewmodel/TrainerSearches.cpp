#include "viewmodel/TrainerSearches.h"

#include "rules/MoveList.h"
#include "search/SearchEngine.h"
#include "viewmodel/SolverBackend.h"

#include <algorithm>
#include <unordered_map>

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

// A search on an engine of its own: no table entries of an earlier search change its answer.
SearchResult searchFresh(SolverBackend& backend, const Position& position, int depth,
                         std::uint64_t nodes, std::stop_token stop) {
    SearchLimits limits;
    limits.maxDepth = depth;
    limits.nodeLimit = nodes;
    return backend.makeSearchEngine(1)->solve(position, limits, {}, std::move(stop));
}

// The search proves first and writes the line only once the mate is proven, so that the search
// itself allocates nothing but its table of refuted positions.
class CheckingMateSearch {
public:
    CheckingMateSearch(std::uint64_t budget, std::stop_token stop)
        : budget_(budget), stop_(std::move(stop)) {}

    std::optional<ProvenLine> find(const Position& position, int maxMoves,
                                   std::optional<Move> firstMove) {
        Position root = position;
        for (int moves = 1; moves <= maxMoves && !outOfBudget(); ++moves) {
            if (!mates(root, moves, firstMove)) continue;
            // Writing the line repeats proofs the table of refutations makes short; it gets a
            // budget of its own, a count like the first.
            budget_ = nodes_ + budget_;
            auto line = lineOf(root, moves, firstMove);
            if (!line) return std::nullopt;
            return ProvenLine{std::move(*line), moves};
        }
        return std::nullopt;
    }

private:
    bool outOfBudget() const { return nodes_ >= budget_ || stop_.stop_requested(); }

    // Whether the side to move mates by checks within `moves` moves, `only` its first move.
    bool mates(Position& position, int moves, std::optional<Move> only = std::nullopt) {
        if (moves < 1 || outOfBudget()) return false;
        const std::uint64_t key = position.zobristKey;
        if (const auto known = failed_.find(key); known != failed_.end() && known->second >= moves)
            return false;
        MoveList candidates;
        generator_.generateLegalMoves(position, candidates);
        for (const Move& move : candidates) {
            if (only && !(move == *only)) continue;
            if (forces(position, move, moves)) return true;
            if (outOfBudget()) return false;
        }
        // Only a failure searched to its end is remembered.
        if (!only) {
            int& known = failed_[key];
            known = std::max(known, moves);
        }
        return false;
    }

    // Whether `move` gives check and mates, or every defence is still mated by checks in the
    // moves left.
    bool forces(Position& position, const Move& move, int moves) {
        const Color defender = opposite(position.sideToMove);
        position.makeMove(move);
        ++nodes_;
        bool holds = false;
        if (generator_.isInCheck(defender, position)) {
            MoveList replies;
            generator_.generateLegalMoves(position, replies);
            holds = replies.empty() || moves > 1;
            for (const Move& reply : replies) {
                if (!holds) break;
                position.makeMove(reply);
                holds = mates(position, moves - 1);
                position.unmakeMove(reply);
            }
        }
        position.unmakeMove(move);
        return holds;
    }

    // The proven mate played out: the first move that forces it, and at every step the defence
    // whose shortest mate is the longest.
    std::optional<std::vector<Move>> lineOf(Position position, int moves,
                                            std::optional<Move> only) {
        std::vector<Move> line;
        for (;;) {
            MoveList candidates;
            generator_.generateLegalMoves(position, candidates);
            const auto key = std::find_if(candidates.begin(), candidates.end(), [&](const Move& m) {
                return (!only || m == *only) && forces(position, m, moves);
            });
            if (key == candidates.end()) return std::nullopt;
            line.push_back(*key);
            position.makeMove(*key);
            only.reset();
            MoveList replies;
            generator_.generateLegalMoves(position, replies);
            if (replies.empty()) return line;
            std::optional<Move> longest;
            int longestMoves = 0;
            for (const Move& reply : replies) {
                position.makeMove(reply);
                int shortest = 1;
                while (shortest < moves - 1 && !mates(position, shortest)) ++shortest;
                position.unmakeMove(reply);
                if (shortest > longestMoves) {
                    longest = reply;
                    longestMoves = shortest;
                }
            }
            if (!longest || outOfBudget()) return std::nullopt;
            line.push_back(*longest);
            position.makeMove(*longest);
            moves = longestMoves;
        }
    }

    const MoveGenerator generator_;
    std::uint64_t budget_ = 0;
    std::uint64_t nodes_ = 0;
    std::stop_token stop_;
    std::unordered_map<std::uint64_t, int> failed_;
};

} // namespace

std::optional<ProvenLine> findCheckingMate(const Position& position, int maxMoves,
                                           std::uint64_t nodeBudget, std::optional<Move> firstMove,
                                           std::stop_token stop) {
    return CheckingMateSearch(nodeBudget, std::move(stop)).find(position, maxMoves, firstMove);
}

TrainerLine findTrainerLine(SolverBackend& backend, const Position& position,
                            std::optional<int> mateMoves, const TrainerProofBudget& budget,
                            std::stop_token stop) {
    if (const auto line = MatePuzzleJudge::tableLine(position);
        line && (!mateMoves || line->mateMoves <= *mateMoves))
        return {line->moves, line->mateMoves};
    {
        const auto engine = backend.makeSearchEngine(1);
        MatePuzzleJudge judge(*engine, mateMoves ? budget.line : budget.tacticLine, stop);
        if (const auto line = judge.solutionLine(position, mateMoves.value_or(kTacticMateMoves)))
            return {line->moves, line->mateMoves};
    }
    if (!mateMoves) {
        if (const auto line =
                findCheckingMate(position, kCheckingMateMoves, kCheckingMateNodes, {}, stop))
            return {line->moves, line->mateMoves};
    }
    if (stop.stop_requested()) return {};
    return {searchFresh(backend, position, kLineSearchDepth, kLineSearchNodes, stop)
                .principalVariation,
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
            searchFresh(backend, position, std::max(2 * (moves - 1), 2), kMoveSearchNodes, stop);
    }
    return check;
}

AlternativeCheck weighAlternative(SolverBackend& backend, const Position& before,
                                  const Move& move, const Move& lineMove,
                                  std::optional<int> lineMoveScore, std::stop_token stop) {
    const auto search = [&](const Move& played) {
        Position position = before;
        position.makeMove(played);
        return searchFresh(backend, position, kAlternativeSearchDepth, kAlternativeSearchNodes,
                           stop);
    };
    AlternativeCheck check;
    if (const auto mate =
            findCheckingMate(before, kCheckingMateMoves, kCheckingMateNodes, move, stop)) {
        check.moveScore = Evaluation::mateScore - static_cast<int>(mate->moves.size());
        check.line.assign(mate->moves.begin() + 1, mate->moves.end());
        check.provenMate = true;
    } else {
        const SearchResult moveResult = search(move);
        check.moveScore = -moveResult.score;
        check.line = moveResult.principalVariation;
    }
    check.lineMoveScore = lineMoveScore ? *lineMoveScore : -search(lineMove).score;
    return check;
}

} // namespace sendrovi::app
