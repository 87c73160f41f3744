#include "search/GameAnalyzer.h"

#include "evaluation/EvalWeights.h"
#include "evaluation/NNUENetwork.h"
#include "rules/MoveGenerator.h"
#include "rules/MoveList.h"
#include "rules/Notation.h"
#include "search/SearchEngine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace sendrovi {

namespace {

// What a search said of one position or one move at each depth, from its side to move's view.
struct Horizon {
    std::vector<int> scores; // depth 1 first; empty when the evaluator did not tell
    // The same at every depth: a mate the search has seen through.
    bool settled = false;

    int at(int depth) const {
        if (settled) return scores.back();
        return scores[static_cast<std::size_t>(std::clamp(depth, 1, size()) - 1)];
    }
    int size() const { return static_cast<int>(scores.size()); }
};

Horizon horizonOf(std::vector<int> scores) {
    const bool mate = !scores.empty() && Evaluation::isCheckmateScore(scores.back());
    return Horizon{std::move(scores), mate};
}

// The best score of a position and the played move's score in it at the deepest depth both
// searches completed, then at the depth before it (when both have one). Nothing when either
// search gave no depths.
std::vector<std::pair<int, int>> atLastTwoDepths(const Horizon& best, const Horizon& played) {
    if (best.scores.empty() || played.scores.empty()) return {};
    constexpr int open = std::numeric_limits<int>::max();
    const int depth =
        std::min(best.settled ? open : best.size(), played.settled ? open : played.size());
    std::vector<std::pair<int, int>> scores{{best.at(depth), played.at(depth)}};
    if (depth > 1 && depth != open) scores.emplace_back(best.at(depth - 1), played.at(depth - 1));
    return scores;
}

int whiteView(int score, const Position& position) {
    return position.sideToMove == Color::white ? score : -score;
}

} // namespace

std::optional<std::uint64_t> GameAnalyzer::nodesPerPosition() const {
    if (!(secondsPerPosition > 0)) return std::nullopt;
    const double nodes = secondsPerPosition * referenceNodesPerSecond;
    // A node limit of 0 would mean none.
    return static_cast<std::uint64_t>(std::clamp(nodes, 1.0, 1e15));
}

std::optional<GameAnalysisReport>
GameAnalyzer::analyze(const Position& initialPosition, const std::vector<Move>& moves,
                      const std::string& engineName, const Evaluator& evaluator,
                      const Progress& progress, std::stop_token stopToken,
                      const MoveScorer& scoreMove) const {
    // Every position of the game is built before any evaluation.
    std::vector<Position> positions;
    positions.reserve(moves.size() + 1);
    positions.push_back(initialPosition);
    for (const Move& move : moves) {
        // Each position keeps its history, so an evaluator can see repetitions.
        Position next = positions.back();
        next.makeMove(move);
        positions.push_back(std::move(next));
    }

    const MoveGenerator gen;
    const int total = static_cast<int>(positions.size());
    std::vector<GameEvaluation> evaluations;
    std::vector<std::optional<Move>> bestMoves;
    // Per position: its search by depth, and the played move's search in it (when asked).
    std::vector<Horizon> searched(positions.size());
    std::vector<Horizon> played(positions.size());
    evaluations.reserve(positions.size());
    bestMoves.reserve(positions.size());
    for (int k = 0; k < total; ++k) {
        if (stopToken.stop_requested()) return std::nullopt;
        const auto index = static_cast<std::size_t>(k);
        const Position& position = positions[index];
        const bool whiteToMove = position.sideToMove == Color::white;
        if (!gen.hasLegalMove(position)) {
            int score = 0;
            if (gen.isInCheck(position.sideToMove, position))
                score = whiteToMove ? -Evaluation::mateScore : Evaluation::mateScore;
            evaluations.push_back(GameEvaluation{score});
            bestMoves.push_back(std::nullopt);
        } else {
            Verdict verdict = evaluator(position);
            if (stopToken.stop_requested()) return std::nullopt;
            evaluations.push_back(GameEvaluation{whiteToMove ? verdict.score : -verdict.score});
            // An outside engine may name a move that is not legal here; it is treated as none
            // rather than written as SAN (which would play it on the board).
            std::optional<Move> best = verdict.bestMove;
            if (best) {
                MoveList legal;
                gen.generateLegalMovesUnordered(position, legal);
                if (!legal.contains(*best)) best.reset();
            }
            bestMoves.push_back(best);
            const int depth = static_cast<int>(verdict.scoresByDepth.size());
            searched[index] = horizonOf(std::move(verdict.scoresByDepth));
            if (index < moves.size() && scoreMove && depth > 0 && best != moves[index]) {
                played[index] = horizonOf(scoreMove(position, moves[index], depth));
                if (stopToken.stop_requested()) return std::nullopt;
            }
        }
        if (progress) progress(k + 1, total);
    }

    GameAnalysisReport report;
    report.initialPosition = initialPosition;
    report.moves = moves;
    report.engineName = engineName;
    const Notation notation;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Position& before = positions[i];
        const Move& move = moves[i];
        MoveAssessment assessment;
        assessment.ply = static_cast<int>(i);
        assessment.move = move;
        assessment.san = notation.moveToSAN(move, before);
        assessment.mover = before.sideToMove;
        assessment.moveNumberText = std::to_string(before.fullmoveNumber) +
                                    (before.sideToMove == Color::white ? "." : "\u2026");
        assessment.before = evaluations[i];
        assessment.after = evaluations[i + 1];
        assessment.bestMove = bestMoves[i];
        if (!(bestMoves[i] && *bestMoves[i] == move)) {
            // Shown are the evaluations of both positions; the loss is the played move's
            // against the best in the mover's own position, where that was searched. A loss
            // must hold at the last two depths both searches completed: a best move found only
            // by the last iteration, or the swing of one ply, decides no verdict alone.
            const int sign = before.sideToMove == Color::white ? 1 : -1;
            std::vector<std::pair<GameEvaluation, GameEvaluation>> compared;
            for (const auto& [best, own] : atLastTwoDepths(searched[i], played[i]))
                compared.emplace_back(GameEvaluation{whiteView(best, before)},
                                      GameEvaluation{whiteView(own, before)});
            if (compared.empty()) compared.emplace_back(assessment.before, assessment.after);
            // A move after which the mover has a forced mate loses nothing: every mate counts
            // as ±1. The played move's search ends at the depth that proved a shorter mate, or
            // before, and so may miss a longer one that the search of the position after the
            // move has seen.
            const bool keepsAMate = sign * assessment.after.score >= Evaluation::mateThreshold;
            std::optional<double> drop;
            for (auto [from, to] : compared) {
                if (keepsAMate) to = assessment.after;
                const double fall = sign * (from.winningChances() - to.winningChances());
                if (drop && !(fall < *drop)) continue;
                drop = fall;
                assessment.centipawnLoss =
                    std::max(0, sign * (from.clampedCentipawns() - to.clampedCentipawns()));
            }
            assessment.judgement = moveJudgementForDrop(*drop);
            if (bestMoves[i]) assessment.bestSAN = notation.moveToSAN(*bestMoves[i], before);
        }
        report.assessments.push_back(std::move(assessment));
    }
    report.evaluations = std::move(evaluations);
    return report;
}

std::optional<GameAnalysisReport> GameAnalyzer::analyze(const Position& initialPosition,
                                                        const std::vector<Move>& moves,
                                                        const Progress& progress,
                                                        std::stop_token stopToken) const {
    const std::optional<std::uint64_t> budget = nodesPerPosition();
    // A fresh engine on one thread for every search, with a node limit and no clock: what it
    // finds depends on the position and the budget alone, so a move's verdict is the same on
    // every run. The answer of a stopped search does not count (the analysis ends).
    const auto search = [&stopToken](const Position& position, const SearchLimits& limits) {
        SearchEngine engine(true, 1, EvalWeights::standard(), NNUENetwork::embedded(), nullptr,
                            TimeTuning::standard);
        std::vector<int> scores;
        const auto onIteration = [&scores](const SearchProgress& iteration) {
            scores.resize(static_cast<std::size_t>(iteration.depth));
            scores.back() = iteration.score;
        };
        SearchResult result = engine.solve(position, limits, onIteration, stopToken);
        return std::pair{std::move(result), std::move(scores)};
    };
    const Evaluator evaluate = [&](const Position& position) {
        SearchLimits limits;
        limits.maxDepth = maxDepth;
        limits.nodeLimit = budget;
        auto [result, scores] = search(position, limits);
        return Verdict{result.score, result.bestMove, std::move(scores)};
    };
    const MoveScorer scoreMove = [&](const Position& position, const Move& move, int depth) {
        SearchLimits limits;
        limits.maxDepth = depth;
        limits.nodeLimit = budget;
        limits.rootMoves = {move};
        return search(position, limits).second;
    };
    try {
        return analyze(initialPosition, moves, "Halvmark", evaluate, progress, stopToken,
                       scoreMove);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace sendrovi
