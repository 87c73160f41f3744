#pragma once

#include "rules/Move.h"
#include "rules/PGN.h"
#include "rules/Position.h"
#include "search/GameEvaluation.h"

#include <optional>
#include <string>
#include <vector>

namespace sendrovi {

// The assessment of one analysed move; evaluations are from White's point of view.
struct MoveAssessment {
    int ply = 0; // index in the analysed move list, from 0
    Move move;
    std::string san;
    Color mover = Color::white;
    std::string moveNumberText; // "12." for White, "12…" for Black
    GameEvaluation before;
    GameEvaluation after;
    std::optional<Move> bestMove;
    std::optional<std::string> bestSAN; // only when the engine preferred another move
    std::optional<MoveJudgement> judgement;
    int centipawnLoss = 0;

    int id() const { return ply; }
    friend bool operator==(const MoveAssessment&, const MoveAssessment&) = default;
};

struct GameAnalysisSideSummary {
    int inaccuracies = 0;
    int mistakes = 0;
    int blunders = 0;
    int averageCentipawnLoss = 0;
    friend bool operator==(const GameAnalysisSideSummary&,
                           const GameAnalysisSideSummary&) = default;
};

// A whole analysed game: evaluations of every position and the assessment of every move.
struct GameAnalysisReport {
    Position initialPosition;
    std::vector<Move> moves;
    std::vector<GameEvaluation> evaluations; // moves.size() + 1 entries
    std::vector<MoveAssessment> assessments; // one per move
    std::string engineName = "Halvmark";

    // Counts and the truncated average loss over the moves of one side (zeros without moves).
    GameAnalysisSideSummary summary(Color side) const;
    // The given annotations plus an "[%eval …]" comment after every move and the judgement's
    // NAG and "Besser war …" text on judged moves; variations stay untouched.
    PGNAnnotations annotations(const PGNAnnotations& keeping) const;

    friend bool operator==(const GameAnalysisReport&, const GameAnalysisReport&) = default;
};

} // namespace sendrovi
