#include "viewmodel/AnalysisExport.h"

#include "models/JsonCoding.h"
#include "rules/PGN.h"

namespace sendrovi::app {

std::string annotatedAnalysisPGN(const AnalysisExportInput& input) {
    const GameAnalysisReport& report = *input.report;
    const std::string reportFEN = report.initialPosition.fen();

    PGNGame game;
    const std::optional<PGNGame>& imported = *input.importedGame;
    if (imported && imported->initialPosition.fen() == reportFEN &&
        imported->moves == report.moves) {
        game = *imported;
    } else {
        const bool isPlayedGame =
            report.moves == *input.playedGameMoves && input.playInitialPosition->fen() == reportFEN;
        const auto& names = input.participants;
        game.tags["Event"] =
            isPlayedGame ? utf8(names.gameEventName()) : std::string("Halvmark-Analyse");
        game.tags.emplace("Site", std::string("Halvmark für Linux"));
        game.tags["Date"] = utf8(input.today.toString(QStringLiteral("yyyy.MM.dd")));
        game.tags.emplace("Round", std::string(1, '1'));
        game.tags["White"] = isPlayedGame ? utf8(names.pgnName(Color::white)) : "Weiß";
        game.tags["Black"] = isPlayedGame ? utf8(names.pgnName(Color::black)) : "Schwarz";
        game.initialPosition = report.initialPosition;
        game.moves = report.moves;
        game.result = isPlayedGame ? input.gameResult.pgnResult() : "*";
    }
    std::string annotator = report.engineName;
    if (annotator != "Halvmark") annotator.append(" (Halvmark)");
    game.tags["Annotator"] = std::move(annotator);
    game.annotations = report.annotations(game.annotations);
    return PGN::exportGame(game);
}

} // namespace sendrovi::app
