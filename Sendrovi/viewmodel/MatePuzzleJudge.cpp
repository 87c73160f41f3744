#include "viewmodel/MatePuzzleJudge.h"

#include "rules/MoveList.h"
#include "search/SearchEngine.h"

#include <variant>

namespace sendrovi::app {

MatePuzzleJudge::MatePuzzleJudge(SearchEngine& engine, std::optional<Clock::time_point> deadline,
                                 std::stop_token stop)
    : engine_(engine), deadline_(deadline), stop_(std::move(stop)) {}

std::optional<double> MatePuzzleJudge::secondsLeft() const {
    if (!deadline_) return std::nullopt;
    return std::chrono::duration<double>(*deadline_ - Clock::now()).count();
}

bool MatePuzzleJudge::stopped() const {
    if (stop_.stop_requested()) return true;
    const auto left = secondsLeft();
    return left && *left <= 0;
}

std::optional<std::vector<Move>> MatePuzzleJudge::solutionLine(const Position& position,
                                                               int moves) {
    if (moves < 1 || stopped()) return std::nullopt;
    const MateSolveResult result = engine_.solveMateIn(position, moves, secondsLeft(), {}, stop_);
    // A key found before the time ran out is a proven mate too; only its duals are unchecked.
    if (!result.tree) return std::nullopt;
    return result.tree->principalVariation();
}

MateMoveVerdict MatePuzzleJudge::judge(const Position& before, const Move& move, int moves) {
    const MoveGenerator& generator = engine_.moveGenerator();
    MateMoveVerdict verdict;
    Position after = before;
    after.makeMove(move);
    MoveList replies;
    generator.generateLegalMoves(after, replies);
    if (replies.empty()) {
        verdict.kind = generator.isInCheck(after.sideToMove, after) ? MateMoveVerdict::Kind::holds
                                                                    : MateMoveVerdict::Kind::fails;
        return verdict;
    }
    if (moves <= 1) {
        verdict.kind = MateMoveVerdict::Kind::fails;
        verdict.refutation = replies[0];
        return verdict;
    }

    // Every defence must still lose to a mate in moves - 1; the one that lasts longest is the
    // reply. A defence the prover cannot decide in time leaves the whole verdict open.
    int longest = 0;
    for (const Move& reply : replies) {
        if (stopped()) return verdict;
        Position next = after;
        next.makeMove(reply);
        const MateSolveResult proof =
            engine_.solveMateIn(next, moves - 1, secondsLeft(), {}, stop_);
        // A tree means a proven mate of the reported length, also when the time ran out while
        // the prover looked for further keys of that length (shorter ones were all refuted).
        if (proof.tree && proof.search.mateInMoves) {
            const int length = *proof.search.mateInMoves;
            if (!verdict.reply || length > longest) {
                longest = length;
                verdict.reply = reply;
                verdict.line = {reply};
                const auto rest = proof.tree->principalVariation();
                verdict.line.insert(verdict.line.end(), rest.begin(), rest.end());
            }
        } else if (std::holds_alternative<MateRefuted>(proof.status.value)) {
            verdict = {};
            verdict.kind = MateMoveVerdict::Kind::fails;
            verdict.refutation = reply;
            return verdict;
        } else {
            return MateMoveVerdict{};
        }
    }
    verdict.kind = MateMoveVerdict::Kind::holds;
    return verdict;
}

} // namespace sendrovi::app
