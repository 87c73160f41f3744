#include "search/GameAnalyzer.h"

#include "evaluation/EvalWeights.h"
#include "evaluation/NNUENetwork.h"
#include "rules/MoveGenerator.h"
#include "rules/MoveList.h"
#include "rules/Notation.h"
#include "search/SearchEngine.h"
#include "search/SearchHelperPool.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace sendrovi {

namespace {

// What the evaluation of one position said at each depth, from its side to move's view.
struct Horizon {
    std::vector<int> scores; // depth 1 first; empty when the evaluator did not tell
    // The same at every depth: no legal move, or a mate the search has seen through.
    bool settled = false;

    int at(int depth) const {
        if (settled) return scores.back();
        return scores[static_cast<std::size_t>(std::clamp(depth, 1, size()) - 1)];
    }
    int size() const { return static_cast<int>(scores.size()); }
};

Horizon horizonOf(const GameAnalyzer::Verdict& verdict) {
    const bool mate = GameEvaluation{verdict.score}.isMate(); // the sign does not matter here
    if (verdict.scoresByDepth.empty())
        return mate ? Horizon{{verdict.score}, true} : Horizon{};
    return Horizon{verdict.scoresByDepth, mate};
}

// The scores of the positions before and after a move (each from its own side to move's view)
// at one horizon: the position after is taken one ply shallower than the position before, at
// the depth the shallower of the two searches allows. None when either search gave no depths.
std::optional<std::pair<int, int>> atOneHorizon(const Horizon& before, const Horizon& after) {
    if (before.scores.empty() || after.scores.empty()) return std::nullopt;
    constexpr int open = std::numeric_limits<int>::max() - 1;
    const int beforeLimit = before.settled ? open : before.size();
    const int afterLimit = after.settled ? open : after.size() + 1;
    const int depth = std::min(beforeLimit, afterLimit);
    return std::pair{before.at(depth), after.at(depth - 1)};
}

int whiteView(int score, const Position& position) {
    return position.sideToMove == Color::white ? score : -score;
}

} // namespace

std::optional<GameAnalysisReport>
GameAnalyzer::analyze(const Position& initialPosition, const std::vector<Move>& moves,
                      const std::string& engineName, const Evaluator& evaluator,
                      const Progress& progress, std::stop_token stopToken) const {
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
    std::vector<Horizon> horizons;
    evaluations.reserve(positions.size());
    bestMoves.reserve(positions.size());
    horizons.reserve(positions.size());
    for (int k = 0; k < total; ++k) {
        if (stopToken.stop_requested()) return std::nullopt;
        const Position& position = positions[static_cast<std::size_t>(k)];
        const bool whiteToMove = position.sideToMove == Color::white;
        if (!gen.hasLegalMove(position)) {
            int score = 0;
            if (gen.isInCheck(position.sideToMove, position))
                score = whiteToMove ? -Evaluation::mateScore : Evaluation::mateScore;
            evaluations.push_back(GameEvaluation{score});
            bestMoves.push_back(std::nullopt);
            horizons.push_back(Horizon{{whiteToMove ? score : -score}, true});
        } else {
            const Verdict verdict = evaluator(position);
            if (stopToken.stop_requested()) return std::nullopt;
            evaluations.push_back(GameEvaluation{whiteToMove ? verdict.score : -verdict.score});
            horizons.push_back(horizonOf(verdict));
            // An outside engine may name a move that is not legal here; it is treated as none
            // rather than written as SAN (which would play it on the board).
            std::optional<Move> best = verdict.bestMove;
            if (best) {
                MoveList legal;
                gen.generateLegalMovesUnordered(position, legal);
                if (!legal.contains(*best)) best.reset();
            }
            bestMoves.push_back(best);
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
            // Shown are the full evaluations; the loss is measured at one horizon when the
            // evaluator told its depths.
            GameEvaluation from = assessment.before;
            GameEvaluation to = assessment.after;
            if (const auto scores = atOneHorizon(horizons[i], horizons[i + 1])) {
                from = GameEvaluation{whiteView(scores->first, before)};
                to = GameEvaluation{whiteView(scores->second, positions[i + 1])};
            }
            const int sign = before.sideToMove == Color::white ? 1 : -1;
            assessment.centipawnLoss =
                std::max(0, sign * (from.clampedCentipawns() - to.clampedCentipawns()));
            const double drop = sign * (from.winningChances() - to.winningChances());
            assessment.judgement = moveJudgementForDrop(drop);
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
                                                        std::stop_token stopToken,
                                                        std::shared_ptr<SearchHelperPool> helpers) const {
    auto pool = std::move(helpers);
    if (!pool && threads >= 2) pool = std::make_shared<SearchHelperPool>();
    const Evaluator builtIn = [this, stopToken, pool](const Position& position) {
        // A fresh engine per position: nothing learnt on one position carries over. Its helper
        // threads are kept from one position to the next.
        SearchEngine engine(true, std::max(threads, 1), EvalWeights::standard(),
                            NNUENetwork::embedded(), nullptr, TimeTuning::standard, pool);
        std::vector<int> scores;
        const auto onIteration = [&scores](const SearchProgress& iteration) {
            scores.resize(static_cast<std::size_t>(iteration.depth));
            scores.back() = iteration.score;
        };
        const SearchResult result = engine.solve(position, maxDepth, secondsPerPosition,
                                                 std::nullopt, std::nullopt, 1, onIteration,
                                                 stopToken);
        return Verdict{result.score, result.bestMove, std::move(scores)};
    };
    try {
        return analyze(initialPosition, moves, "Halvmark", builtIn, progress, stopToken);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace sendrovi
