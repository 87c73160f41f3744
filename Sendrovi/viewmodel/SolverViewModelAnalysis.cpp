// Analysis of a played or imported game.
#include "viewmodel/SolverViewModel.h"

#include "models/AppLanguage.h"
#include "search/GameAnalyzer.h"
#include "viewmodel/AnalysisExport.h"
#include "viewmodel/OutsideEngine.h"


namespace sendrovi::app {

namespace {

// Looks up a PGN tag by name; the localized fallback is used only when the tag is absent, so a tag
// that is present but empty yields an empty string.
QString tagOr(const PGNGame& game, const char* name, const char* fallback) {
    const auto found = game.tags.find(name);
    if (found == game.tags.end()) return localized(fallback);
    return QString::fromStdString(found->second);
}

enum class GameSource { none, played, imported };

// In play mode the game on the board comes first, elsewhere the imported one.
GameSource analysisSource(AppMode mode, bool hasPlayedMoves, bool hasImportedMoves) {
    // Precedence, traced: play mode with played moves gives played; any other mode with both kinds
    // of moves gives imported; with only played moves, any mode gives played.
    if (mode == AppMode::play && hasPlayedMoves) return GameSource::played;
    if (hasImportedMoves) return GameSource::imported;
    return hasPlayedMoves ? GameSource::played : GameSource::none;
}

} // namespace

// Builds the game to analyse with its start position, moves and a "White – Black" title. The title
// comes from the participant names for a played game, or from the PGN tags (with localized
// defaults) for an imported one.
std::optional<AnalyzableGame> SolverViewModel::analyzableGame() const {
    switch (analysisSource(activeMode_, !playedGameMoves_.empty(),
                           importedGame_ && !importedGame_->moves.empty())) {
    case GameSource::played:
        return AnalyzableGame{playInitialPosition_, playedGameMoves_,
                              participantName(Color::white) + QStringLiteral(" – ") +
                                  participantName(Color::black)};
    case GameSource::imported:
        return AnalyzableGame{importedGame_->initialPosition, importedGame_->moves,
                              tagOr(*importedGame_, "White", QT_TR_NOOP("Weiß")) +
                                  QStringLiteral(" – ") +
                                  tagOr(*importedGame_, "Black", QT_TR_NOOP("Schwarz"))};
    case GameSource::none:
        break;
    }
    return std::nullopt;
}

bool SolverViewModel::canAnalyzeGame() const {
    // Asked on every refresh of the window: no copy of the game, no FEN unless the moves agree.
    bool isPlayedGame = true;
    // Chooses the game with the same rules as analyzableGame(), but without building an
    // AnalyzableGame.
    switch (analysisSource(activeMode_, !playedGameMoves_.empty(),
                           importedGame_ && !importedGame_->moves.empty())) {
    case GameSource::none:
        return false;
    case GameSource::played:
        break;
    case GameSource::imported:
        // An imported game whose moves and start FEN equal those on the board counts as the played
        // game, so it too must wait for the game to end.
        isPlayedGame = importedGame_->moves == playedGameMoves_ &&
                       fenOf(importedGame_->initialPosition) == fenOf(playInitialPosition_);
        break;
    }
    // A game still being played waits for its end.
    return !isPlayedGame || gameResult_ != GameResult::inProgress();
}

bool SolverViewModel::analysisUsesExternalEngine() const {
    // The external engine is used only if it is chosen and a path is set; otherwise the built-in
    // backend analyses.
    return analysisEngine_ == AnalysisEngineChoice::external && uciEnginePath_.has_value();
}

namespace {

// A report matches a game when both the move lists and the start positions' FENs are equal.
bool reportDescribes(const GameAnalysisReport& report, const AnalyzableGame& game) {
    return report.moves == game.moves && report.initialPosition.fen() == game.initialPosition.fen();
}

} // namespace

bool SolverViewModel::canOpenGameAnalysis() const {
    // Allowed when an analysis is running or a new one could start; otherwise only a stored report
    // that matches the current game can be shown.
    if (isAnalyzingGame_ || canAnalyzeGame()) return true;
    const auto game = analyzableGame();
    return gameAnalysis_ && game && reportDescribes(*gameAnalysis_, *game);
}

void SolverViewModel::openGameAnalysis() {
    if (!canOpenGameAnalysis()) return;
    const auto game = analyzableGame();
    // A matching report is shown again instead of being computed anew.
    if (gameAnalysis_ && game && reportDescribes(*gameAnalysis_, *game)) {
        setShowGameAnalysis(true);
        return;
    }
    // A running analysis is only brought into view, not restarted.
    if (isAnalyzingGame_) {
        setShowGameAnalysis(true);
        return;
    }
    analyzeGame();
}

void SolverViewModel::analyzeGame() {
    if (!canAnalyzeGame()) return;
    const auto game = analyzableGame();
    if (!game) return;
    // Cancels a still-running task and its engine process before starting another one.
    if (analysisTask_) analysisTask_->cancel();
    if (analysisEngineSlot_) analysisEngineSlot_->cancel();

    setGameAnalysis(std::nullopt);
    setAnalysisError(std::nullopt);
    setAnalysisTitle(game->title);
    setIsAnalyzingGame(true);
    // The total is one more than the number of moves, so 40 moves start at 0 of 41.
    setAnalysisProgress({0, static_cast<int>(game->moves.size()) + 1});
    setShowGameAnalysis(true);

    const GameAnalyzer analyzer{analysisSecondsPerMove_, 20, searchThreads_};
    // Each start gets a new serial; the progress callback compares it with the model's current
    // serial.
    const std::uint64_t serial = ++analysisSerial_;
    JobHandle job = registerJob();
    analysisTask_ = job;
    // QPointer becomes null once the model is destroyed, so the worker never holds a raw pointer
    // to it.
    QPointer<SolverViewModel> self(this);
    // Progress of an older analysis must not show as this one's.
    const GameAnalyzer::Progress progress = [self, serial](int done, int total) {
        postToGui(self, [serial, done, total](SolverViewModel& model) {
            if (model.isAnalyzingGame_ && model.analysisSerial_ == serial)
                model.setAnalysisProgress({done, total});
        });
    };
    // The start position and moves are copied into locals and captured by value, so the worker
    // reads none of the model's members.
    const Position initial = game->initialPosition;
    const std::vector<Move> moves = game->moves;

    if (!analysisUsesExternalEngine()) {
        services_.taskRunner->start([self, job, backend = services_.solverBackend, analyzer,
                                     initial, moves, progress] {
            // The stop token of this job lets cancel() end the backend's search early.
            auto report =
                backend->analyzeGame(analyzer, initial, moves, progress, job->stopToken());
            publish(self, job, std::nullopt, [report = std::move(report)](SolverViewModel& model) {
                if (report) model.setGameAnalysis(report);
                // Also without a report: the analysis is over either way.
                model.setIsAnalyzingGame(false);
            });
        });
        return;
    }

    // The slot is shared with the model, so cancelGameAnalysis() can reach the engine while the
    // worker is still using it.
    auto slot = std::make_shared<EngineSlot>();
    analysisEngineSlot_ = slot;
    // The path, options and time are converted or copied here on the GUI thread and captured by
    // value.
    const std::string path = uciEnginePath_->toStdString();
    const std::string options = uciEngineOptions_.toStdString();
    const double seconds = analysisSecondsPerMove_;
    services_.taskRunner->start([self, job, slot, path, options, seconds, analyzer, initial, moves,
                                 progress] {
        OutsideAnalysis outcome = analyzeGameWithOutsideEngine(
            path, options, seconds, analyzer, initial, moves, progress, *slot, job->stopToken());
        publish(self, job, std::nullopt, [outcome = std::move(outcome)](SolverViewModel& model) {
            if (outcome.report) {
                model.setGameAnalysis(outcome.report);
            } else if (outcome.error) {
                // The engine's error text gets a localized hint about the built-in alternative
                // appended.
                model.setAnalysisError(
                    localized(outcome.error->userText()) +
                    localized(" Mit „Halvmark“ als Analyse-Engine geht es ohne sie."));
            }
            // Clears the busy flag whether a report, an error or neither came back.
            model.setIsAnalyzingGame(false);
        });
    });
}

void SolverViewModel::cancelGameAnalysis() {
    // The handles are reset after cancelling, so a later call finds nothing left to cancel.
    if (analysisTask_) {
        analysisTask_->cancel();
        analysisTask_.reset();
    }
    if (analysisEngineSlot_) {
        analysisEngineSlot_->cancel(); // ends the engine's process now, not after its answer
        analysisEngineSlot_.reset();
    }
    setIsAnalyzingGame(false);
}

void SolverViewModel::showAnalyzedMove(const MoveAssessment& assessment) {
    if (!gameAnalysis_) return;
    // Works on a copy of the report for the rest of this method.
    const GameAnalysisReport report = *gameAnalysis_;
    // Switching to the solver and clearing its search, mate check and solution leaves a board that
    // shows only the analysed line.
    if (activeMode_ != AppMode::solver) setActiveMode(AppMode::solver);
    cancelSolve();
    stopAutoplay();
    setCurrentPosition(report.initialPosition);
    setDisplayedPosition(report.initialPosition);
    setFenText(fenOf(report.initialPosition));
    setIsFENValid(true);
    setFenErrorMessage(std::nullopt);
    setMateVerification(std::nullopt);
    setProblemSolution(std::nullopt);
    setSolutionTree(nullptr);

    showGameLine(report.initialPosition, report.moves);
    setActivePvLineIndex(0);
    // Step ply + 1 shows the position after the assessed move; for ply 10 that is step 11.
    goToStep(assessment.ply + 1);
    if (assessment.judgement && assessment.bestMove) {
        // A judged move with a known better move goes back to the position before it (step 10 for
        // ply 10) and marks the better move with an arrow.
        goToStep(assessment.ply);
        setArrowMove(assessment.bestMove);
    }
}

std::optional<QString> SolverViewModel::annotatedAnalysisPGN() const {
    if (!gameAnalysis_) return std::nullopt;
    AnalysisExportInput input;
    // The input holds pointers to members, so it is valid only during this call.
    input.report = &*gameAnalysis_;
    input.importedGame = &importedGame_;
    input.playInitialPosition = &playInitialPosition_;
    input.playedGameMoves = &playedGameMoves_;
    input.gameResult = gameResult_;
    input.participants = gameParticipants();
    input.today = services_.now().date();
    return QString::fromStdString(app::annotatedAnalysisPGN(input));
}

void SolverViewModel::copyAnnotatedAnalysisPGN() {
    const auto text = annotatedAnalysisPGN();
    // Does nothing when no analysis is stored or there is no export sink.
    if (!text || !exportSink()) return;
    exportSink()->copyText(*text);
}

} // namespace sendrovi::app
