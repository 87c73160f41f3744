#include "viewmodel/MatePuzzleJudge.h"

#include "evaluation/EndgameTablebase.h"
#include "rules/MoveList.h"
#include "search/SearchEngine.h"

#include <variant>

namespace sendrovi::app {

namespace {

// Longer than any mate the built-in tables hold (KBNK: 33 moves).
constexpr std::size_t kMaxTablePlies = 255;

int movesOfPlies(int plies) {
    return (plies + 1) / 2;
}

} // namespace

std::optional<ProvenLine> MatePuzzleJudge::tableLine(const Position& position) {
    const auto& tables = EndgameTablebase::shared();
    const auto first = tables.probe(position);
    if (!first || first->outcome != TablebaseResult::Outcome::win || !first->pliesToMate)
        return std::nullopt;
    ProvenLine line;
    line.mateMoves = movesOfPlies(*first->pliesToMate);
    Position walk = position;
    for (auto probe = first; probe && probe->bestMove && line.moves.size() < kMaxTablePlies;
         probe = tables.probe(walk)) {
        line.moves.push_back(*probe->bestMove);
        walk.makeMove(*probe->bestMove);
    }
    // The tables of every material on the way are built before the ones that lead into them;
    // a line that stops short of the mate is no proof all the same.
    const MoveGenerator generator;
    if (generator.hasLegalMove(walk) || !generator.isInCheck(walk.sideToMove, walk))
        return std::nullopt;
    return line;
}

std::optional<MateMoveVerdict> MatePuzzleJudge::tableVerdict(const Position& before,
                                                             const Move& move, int moves) {
    Position after = before;
    after.makeMove(move);
    const auto answer = EndgameTablebase::shared().probe(after);
    if (!answer) return std::nullopt;
    MateMoveVerdict verdict;
    verdict.fromTables = true;
    verdict.kind = MateMoveVerdict::Kind::fails;
    verdict.refutation = answer->bestMove;
    switch (answer->outcome) {
    case TablebaseResult::Outcome::loss: {
        // The opponent is mated after that many plies: the user's moves still to come.
        const int rest = movesOfPlies(answer->pliesToMate.value_or(0));
        verdict.mateInMoves = -rest;
        if (1 + rest > moves) break;
        verdict.kind = MateMoveVerdict::Kind::holds;
        verdict.refutation.reset();
        verdict.reply = answer->bestMove;
        if (verdict.reply) {
            Position next = after;
            next.makeMove(*verdict.reply);
            verdict.line = {*verdict.reply};
            if (const auto continuation = tableLine(next))
                verdict.line.insert(verdict.line.end(), continuation->moves.begin(),
                                    continuation->moves.end());
        }
        break;
    }
    case TablebaseResult::Outcome::win:
        verdict.mateInMoves = movesOfPlies(answer->pliesToMate.value_or(1));
        break;
    case TablebaseResult::Outcome::draw:
        break;
    }
    return verdict;
}

MatePuzzleJudge::MatePuzzleJudge(SearchEngine& engine, std::uint64_t nodeBudget,
                                 std::stop_token stop)
    : engine_(engine), nodeBudget_(nodeBudget), stop_(std::move(stop)) {}

bool MatePuzzleJudge::stopped() const {
    return stop_.stop_requested() || nodesLeft() == 0;
}

MateSolveResult MatePuzzleJudge::prove(const Position& position, int moves) {
    // The first key is enough: duals are no matter here, and no fallback search is wanted.
    MateSolveResult result = engine_.findMate(position, moves, std::nullopt, nodesLeft(), {}, stop_);
    nodesUsed_ += std::max<std::uint64_t>(result.proofNodes, 1);
    return result;
}

std::optional<ProvenLine> MatePuzzleJudge::solutionLine(const Position& position, int moves) {
    // Where the tables reach, they know the shortest mate exactly.
    if (const auto answer = EndgameTablebase::shared().probe(position)) {
        if (answer->outcome != TablebaseResult::Outcome::win || !answer->pliesToMate ||
            movesOfPlies(*answer->pliesToMate) > moves)
            return std::nullopt;
        return tableLine(position);
    }
    if (moves < 1 || stopped()) return std::nullopt;
    const MateSolveResult result = prove(position, moves);
    if (!result.tree) return std::nullopt;
    ProvenLine line;
    line.moves = result.tree->principalVariation();
    line.mateMoves = movesOfPlies(static_cast<int>(line.moves.size()));
    return line;
}

MateMoveVerdict MatePuzzleJudge::judge(const Position& before, const Move& move, int moves) {
    if (auto answer = tableVerdict(before, move, moves)) return *answer;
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
    // reply. A defence the prover cannot decide within the budget leaves the whole verdict open.
    int longest = 0;
    for (const Move& reply : replies) {
        if (stopped()) return verdict;
        Position next = after;
        next.makeMove(reply);
        const MateSolveResult proof = prove(next, moves - 1);
        // A tree means a proven mate of the reported length (shorter ones were all refuted).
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
