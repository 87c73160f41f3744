#pragma once

// The analysed game as annotated PGN: a game read from PGN keeps its own tags and notes, any
// other game gets the roster of the game against the engine or a neutral one.

#include "viewmodel/GameRules.h"

#include "rules/GameResult.h"
#include "rules/PGNGame.h"
#include "search/GameAnalysisReport.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

namespace sendrovi::app {

struct AnalysisExportInput {
    const GameAnalysisReport* report = nullptr;
    const std::optional<PGNGame>* importedGame = nullptr;
    const Position* playInitialPosition = nullptr;
    const std::vector<Move>* playedGameMoves = nullptr;
    GameResult gameResult;
    gameRules::Participants participants;
    QDate today;
};

std::string annotatedAnalysisPGN(const AnalysisExportInput& input);

} // namespace sendrovi::app
