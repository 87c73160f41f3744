#pragma once

// The workspace's one view model: all state of the main window as properties with change
// signals, and every operation a user can start. Lives on the GUI thread; long jobs run
// through the TaskRunner and come back by queued calls that check the view model still
// exists, the job was not cancelled and the position is still the one they worked on.
//
// Every published property has a getter, a setter and a signal `xxxChanged()` that fires
// after a different value is stored; assigning an equal value signals nothing. The setters of
// what only the view model's own operations change are private. Initial values are set
// silently. Plain fields have accessors but no signal.
//
// The operations are spread over feature files: SolverViewModel.cpp (construction, mode,
// statics), ...Settings.cpp, ...BoardInput.cpp, ...Solving.cpp, ...ExternalEngine.cpp,
// ...Editor.cpp, ...Pgn.cpp, ...Export.cpp, ...Play.cpp, ...Trainer.cpp, ...Online.cpp,
// ...Library.cpp, ...Analysis.cpp.

#include "models/BoardTheme.h"
#include "models/EngineStrength.h"
#include "models/LibraryPuzzle.h"
#include "models/LichessTheme.h"
#include "models/OnlinePuzzle.h"
#include "models/TimeControl.h"
#include "models/TrainingRecord.h"
#include "rules/GameResult.h"
#include "rules/Move.h"
#include "rules/MoveGenerator.h"
#include "rules/Notation.h"
#include "rules/PGNGame.h"
#include "rules/Position.h"
#include "search/GameAnalysisReport.h"
#include "search/MateVerificationStatus.h"
#include "search/ProblemSolution.h"
#include "search/SearchGoal.h"
#include "search/SearchTypes.h"
#include "search/SolutionTreeNode.h"
#include "uci/ExternalAnalysisLine.h"
#include "uci/UCIOption.h"
#include "viewmodel/Announcer.h"
#include "viewmodel/ExportSink.h"
#include "viewmodel/GameRules.h"
#include "viewmodel/PuzzlePreset.h"
#include "viewmodel/SavedGameSession.h"
#include "viewmodel/Scheduler.h"
#include "viewmodel/SettingBounds.h"
#include "viewmodel/SettingsFile.h"
#include "viewmodel/SolverBackend.h"
#include "viewmodel/SolverWorkspace.h"
#include "viewmodel/TaskRunner.h"
#include "viewmodel/TrainerAttempt.h"
#include "viewmodel/TrainerSearches.h"
#include "viewmodel/WorkspaceEnums.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QUuid>
#include <QVariant>

class QCoreApplication;

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace sendrovi {
class SearchEngine;
class UCIEngine;
} // namespace sendrovi

namespace sendrovi::app {

class EngineSlot;
class LichessService;
class PuzzleLibraryStore;
class PuzzleStore;

// A pawn move to its last rank that waits for the user's choice of piece.
struct PendingPromotion {
    Square from;
    Square to;
    bool operator==(const PendingPromotion&) const = default;
};

// Positions of a game analysis done so far and in all.
struct AnalysisProgress {
    int done = 0;
    int total = 0;
    bool operator==(const AnalysisProgress&) const = default;
};

// A game an analysis would take: start, moves and the title "White – Black".
struct AnalyzableGame {
    Position initialPosition;
    std::vector<Move> moves;
    QString title;
};

// The editor's verdict on the edited position.
struct EditorValidation {
    bool isValid = false;
    QString message;
};

// Everything the view model takes from outside; empty members get the real thing.
struct ViewModelServices {
    std::shared_ptr<TaskRunner> taskRunner;       // default: a thread pool of its own
    std::shared_ptr<Scheduler> scheduler;         // default: QTimer
    std::function<QDateTime()> now;               // default: the system clock
    std::function<double()> randomUnit;           // default: uniform in [0, 1)
    std::shared_ptr<QSettings> settings;          // default: INI, user scope, "Sendrovi"
    std::shared_ptr<ExportSink> exportSink;       // default: none (exports go nowhere)
    int processorCount = 0;                       // default: the active processors
    std::shared_ptr<SolverBackend> solverBackend; // default: Halvmark's own engines
    std::optional<QString> storageDirectory;      // default: the stores' own folder
    // What was wrong with the settings file (openStandardSettings); told with the stores'.
    std::optional<QString> settingsProblem;
    LichessService* lichessService = nullptr;     // default: LichessService::shared()
    std::shared_ptr<Announcer> announcer;         // default: none (nothing is spoken)
    // How long the trainer's mate proofs may take; tests set zero to reach the search's
    // verdict at once (the endgame tables still answer).
    std::optional<TrainerProofBudget> trainerProofBudget; // default: TrainerProofBudget{}

    // The application's settings file: ~/.config/Sendrovi/Sendrovi.conf, checked before it
    // is opened (see SettingsFile.h).
    static OpenedSettings openStandardSettings();
};

class SolverViewModel final : public QObject {
    Q_OBJECT

public:
    using Services = ViewModelServices;

    explicit SolverViewModel(Services services = {}, QObject* parent = nullptr);
    // Cancels every job and waits for the workers to return.
    ~SolverViewModel() override;

    SolverViewModel(const SolverViewModel&) = delete;
    SolverViewModel& operator=(const SolverViewModel&) = delete;

    // ---- Published properties
    const AppMode& activeMode() const { return activeMode_; }
    void setActiveMode(AppMode value);
    const QString& fenText() const { return fenText_; }
    void setFenText(QString value);
    const Position& currentPosition() const { return currentPosition_; }
    void setCurrentPosition(Position value);
    const Position& displayedPosition() const { return displayedPosition_; }
    void setDisplayedPosition(Position value);
    const bool& isFENValid() const { return isFENValid_; }
    const std::optional<QString>& fenErrorMessage() const { return fenErrorMessage_; }
    void setFenErrorMessage(std::optional<QString> value);
    const bool& flipBoard() const { return flipBoard_; }
    void setFlipBoard(bool value);
    const std::optional<Square>& selectedSquare() const { return selectedSquare_; }
    const std::vector<Move>& legalMovesForSelectedSquare() const {
        return legalMovesForSelectedSquare_;
    }
    const std::optional<Move>& highlightedMove() const { return highlightedMove_; }
    const std::optional<Move>& arrowMove() const { return arrowMove_; }
    void setArrowMove(std::optional<Move> value);
    const bool& showArrow() const { return showArrow_; }
    void setShowArrow(bool value);
    const BoardTheme& boardTheme() const { return boardTheme_; }
    void setBoardTheme(BoardTheme value);
    const bool& showCoordinates() const { return showCoordinates_; }
    void setShowCoordinates(bool value);
    const bool& showLegalMoves() const { return showLegalMoves_; }
    void setShowLegalMoves(bool value);
    const Square& boardCursor() const { return boardCursor_; }
    void setBoardCursor(Square value);
    const std::optional<Square>& dragSource() const { return dragSource_; }
    const std::optional<QString>& lastAnnouncement() const { return lastAnnouncement_; }
    const std::optional<PendingPromotion>& pendingPromotion() const { return pendingPromotion_; }
    void setPendingPromotion(std::optional<PendingPromotion> value);
    const int& activePvStep() const { return activePvStep_; }
    void setActivePvStep(int value);
    const bool& isPlayingAutoplay() const { return isPlayingAutoplay_; }
    const int& activePvLineIndex() const { return activePvLineIndex_; }
    void setActivePvLineIndex(int value);
    const SearchMode& searchMode() const { return searchMode_; }
    void setSearchMode(SearchMode value);
    const SearchGoal& searchGoal() const { return searchGoal_; }
    void setSearchGoal(SearchGoal value);
    const int& targetMateMoves() const { return targetMateMoves_; }
    const std::optional<QString>& syzygyPath() const { return syzygyPath_; }
    void setSyzygyPath(std::optional<QString> value);
    const int& syzygyLargest() const { return syzygyLargest_; }
    // The damaged table files the last load left out, one German line each; none when all
    // were used.
    const std::optional<QString>& syzygyWarning() const { return syzygyWarning_; }
    const int& searchThreads() const { return searchThreads_; }
    void setSearchThreads(int value);
    const std::optional<ProblemSolution>& problemSolution() const { return problemSolution_; }
    const std::optional<MateVerificationStatus>& mateVerification() const {
        return mateVerification_;
    }
    void setMateVerification(std::optional<MateVerificationStatus> value);
    const SolutionTreeNode::Ptr& solutionTree() const { return solutionTree_; }
    void setSolutionTree(SolutionTreeNode::Ptr value);
    const int& maxDepth() const { return maxDepth_; }
    void setMaxDepth(int value);
    const double& searchTimeLimit() const { return searchTimeLimit_; }
    void setSearchTimeLimit(double value);
    const int& multiPV() const { return multiPV_; }
    void setMultiPV(int value);
    const bool& isSolving() const { return isSolving_; }
    const std::optional<SearchResult>& searchResult() const { return searchResult_; }
    // A result whose lines start from the current position, or from `from`.
    void setSearchResult(std::optional<SearchResult> value);
    void setSearchResult(std::optional<SearchResult> value, const Position& from);
    // The position the shown result's lines start from (and were written in SAN from).
    const Position& searchResultStart() const { return searchResultStart_; }
    // The result holds a game's moves (a loaded or an analysed game), not a search: it has no
    // score, depth or statistics to show. Set by showGameLine, cleared by setSearchResult.
    bool searchResultIsGame() const { return searchResultIsGame_; }
    const std::optional<SearchProgress>& liveProgress() const { return liveProgress_; }
    const std::optional<QString>& uciEnginePath() const { return uciEnginePath_; }
    void setUciEnginePath(std::optional<QString> value);
    const QString& uciEngineOptions() const { return uciEngineOptions_; }
    void setUciEngineOptions(QString value);
    const std::vector<UCIOption>& externalEngineOptions() const { return externalEngineOptions_; }
    void setExternalEngineOptions(std::vector<UCIOption> value);
    const std::optional<QString>& externalOptionWarning() const { return externalOptionWarning_; }
    const std::optional<QString>& externalEngineName() const { return externalEngineName_; }
    void setExternalEngineName(std::optional<QString> value);
    const std::vector<ExternalAnalysisLine>& externalAnalysis() const { return externalAnalysis_; }
    void setExternalAnalysis(std::vector<ExternalAnalysisLine> value);
    const bool& isExternalAnalyzing() const { return isExternalAnalyzing_; }
    void setIsExternalAnalyzing(bool value);
    const std::optional<QString>& externalError() const { return externalError_; }
    void setExternalError(std::optional<QString> value);
    const bool& showPGNSheet() const { return showPGNSheet_; }
    void setShowPGNSheet(bool value);
    const bool& showPGNFileImporter() const { return showPGNFileImporter_; }
    void setShowPGNFileImporter(bool value);
    const bool& showPGNGamePicker() const { return showPGNGamePicker_; }
    void setShowPGNGamePicker(bool value);
    const std::vector<PGNGameSummary>& pgnFileSummaries() const { return pgnFileSummaries_; }
    const std::optional<QString>& pgnFileName() const { return pgnFileName_; }
    // What went wrong reading the settings, the library, the training records or the saved
    // puzzles, in German, naming where a damaged file was kept; shown once, then set to none.
    const std::optional<QString>& storeProblemMessage() const { return storeProblemMessage_; }
    void setStoreProblemMessage(std::optional<QString> value);
    // The headline over storeProblemMessage: what could not be read, the settings file, the
    // other stored data, or both.
    QString storeProblemHeadline() const;
    const std::optional<QString>& pgnImportError() const { return pgnImportError_; }
    void setPgnImportError(std::optional<QString> value);
    const std::optional<Piece>& editorSelectedPiece() const { return editorSelectedPiece_; }
    void setEditorSelectedPiece(std::optional<Piece> value);
    const std::vector<Position>& editorUndoStack() const { return editorUndoStack_; }
    const std::vector<Position>& editorRedoStack() const { return editorRedoStack_; }
    const TrainerState& trainerState() const { return trainerState_; }
    void setTrainerState(TrainerState value);
    const std::optional<QString>& trainerFeedbackMessage() const { return trainerFeedbackMessage_; }
    void setTrainerFeedbackMessage(std::optional<QString> value);
    const PuzzlePreset& currentPreset() const { return currentPreset_; }
    void setCurrentPreset(PuzzlePreset value);
    const std::vector<Move>& trainerSolutionPv() const { return trainerSolutionPv_; }
    void setTrainerSolutionPv(std::vector<Move> value);
    const int& trainerCurrentStep() const { return trainerCurrentStep_; }
    const std::optional<Square>& trainerHintSquare() const { return trainerHintSquare_; }
    const std::vector<LibraryPuzzle>& libraryPuzzles() const { return libraryPuzzles_; }
    void setLibraryPuzzles(std::vector<LibraryPuzzle> value);
    const std::vector<TrainingRecord>& trainingRecords() const { return trainingRecords_; }
    const bool& showLibrarySheet() const { return showLibrarySheet_; }
    void setShowLibrarySheet(bool value);
    const bool& showTrainingSheet() const { return showTrainingSheet_; }
    void setShowTrainingSheet(bool value);
    const std::optional<QUuid>& activeLibraryPuzzleID() const { return activeLibraryPuzzleID_; }
    void setActiveLibraryPuzzleID(std::optional<QUuid> value);
    const std::optional<OnlinePuzzle>& activeOnlinePuzzle() const { return activeOnlinePuzzle_; }
    const bool& isOnlineLoading() const { return isOnlineLoading_; }
    const std::optional<QString>& onlineErrorMessage() const { return onlineErrorMessage_; }
    void setOnlineErrorMessage(std::optional<QString> value);
    const std::vector<OnlinePuzzle>& savedPuzzles() const { return savedPuzzles_; }
    const bool& showSavedPuzzlesSheet() const { return showSavedPuzzlesSheet_; }
    void setShowSavedPuzzlesSheet(bool value);
    const bool& showLoadByIdSheet() const { return showLoadByIdSheet_; }
    void setShowLoadByIdSheet(bool value);
    const QString& selectedOnlineTheme() const { return selectedOnlineTheme_; }
    void setSelectedOnlineTheme(QString value);
    const LichessPuzzleDifficulty& selectedOnlineDifficulty() const {
        return selectedOnlineDifficulty_;
    }
    void setSelectedOnlineDifficulty(LichessPuzzleDifficulty value);
    const std::optional<Color>& selectedOnlineColor() const { return selectedOnlineColor_; }
    void setSelectedOnlineColor(std::optional<Color> value);
    const Color& playerSide() const { return playerSide_; }
    void setPlayerSide(Color value);
    const double& engineThinkingSeconds() const { return engineThinkingSeconds_; }
    void setEngineThinkingSeconds(double value);
    const std::vector<Move>& playedGameMoves() const { return playedGameMoves_; }
    void setPlayedGameMoves(std::vector<Move> value);
    const std::vector<QString>& gameMoveSANs() const { return gameMoveSANs_; }
    const GameResult& gameResult() const { return gameResult_; }
    void setGameResult(GameResult value);
    const bool& showNewGameConfirmation() const { return showNewGameConfirmation_; }
    void setShowNewGameConfirmation(bool value);
    const std::vector<std::uint64_t>& positionHistoryKeys() const { return positionHistoryKeys_; }
    const EngineStrength& engineStrength() const { return engineStrength_; }
    void setEngineStrength(EngineStrength value);
    const std::optional<TimeControl>& timeControl() const { return timeControl_; }
    void setTimeControl(std::optional<TimeControl> value);
    const GameOpponent& gameOpponent() const { return gameOpponent_; }
    void setGameOpponent(GameOpponent value);
    const std::optional<int>& externalEloLimit() const { return externalEloLimit_; }
    void setExternalEloLimit(std::optional<int> value);
    const bool& useOpeningBook() const { return useOpeningBook_; }
    void setUseOpeningBook(bool value);
    const std::optional<QString>& gameEngineMessage() const { return gameEngineMessage_; }
    void setGameEngineMessage(std::optional<QString> value);
    const double& analysisSecondsPerMove() const { return analysisSecondsPerMove_; }
    void setAnalysisSecondsPerMove(double value);
    const AnalysisEngineChoice& analysisEngine() const { return analysisEngine_; }
    void setAnalysisEngine(AnalysisEngineChoice value);
    const std::optional<QString>& analysisError() const { return analysisError_; }
    const std::optional<GameAnalysisReport>& gameAnalysis() const { return gameAnalysis_; }
    void setGameAnalysis(std::optional<GameAnalysisReport> value);
    const bool& isAnalyzingGame() const { return isAnalyzingGame_; }
    const AnalysisProgress& analysisProgress() const { return analysisProgress_; }
    const bool& showGameAnalysis() const { return showGameAnalysis_; }
    void setShowGameAnalysis(bool value);
    const QString& analysisTitle() const { return analysisTitle_; }
    const std::optional<GameClock>& clock() const { return clock_; }
    void setClock(std::optional<GameClock> value);
    const bool& isGamePaused() const { return isGamePaused_; }
    void setIsGamePaused(bool value);
    const std::optional<QString>& drawOfferMessage() const { return drawOfferMessage_; }

    // ---- Plain fields (no signal)
    const std::vector<QString>& pgnFileGames() const { return pgnFileGames_; }
    const std::optional<PGNGame>& importedGame() const { return importedGame_; }
    void setImportedGame(std::optional<PGNGame> value) { importedGame_ = std::move(value); }
    const std::optional<TrainerAttempt>& trainerAttempt() const { return trainerAttempt_; }
    const Position& playInitialPosition() const { return playInitialPosition_; }
    void setPlayInitialPosition(Position value) { playInitialPosition_ = std::move(value); }
    const Color& gamePlayerSide() const { return gamePlayerSide_; }
    const std::optional<QString>& gameEngineName() const { return gameEngineName_; }
    const QUuid& positionGeneration() const { return positionGeneration_; }
    QSettings& settings() const { return *services_.settings; }
    const std::function<QDateTime()>& now() const { return services_.now; }
    // The timers of the workspace, shared with the widgets' short delays.
    const std::shared_ptr<Scheduler>& scheduler() const { return services_.scheduler; }
    const std::function<double()>& randomUnit() const { return services_.randomUnit; }
    const Notation& notation() const { return notation_; }

    // ---- Statics
    static const std::vector<PuzzlePreset>& samplePresets();
    struct AnalysisDuration {
        double seconds = 0;
        QString label;
    };
    static const std::vector<AnalysisDuration>& analysisDurations();
    // The thinking times of the top strength (settingBounds::engineThinkingSeconds) with their
    // labels, in that order.
    static const std::vector<AnalysisDuration>& engineThinkingTimes();
    // Thread bounds of this machine, and of a machine with `processors` active processors.
    static int maxSearchThreads();
    static int defaultSearchThreads();
    static int maxSearchThreadsFor(int processors);
    static int defaultSearchThreadsFor(int processors);
    // The bounds this view model uses (its services' processor count).
    int searchThreadLimit() const { return maxSearchThreadsFor(processorCount_); }
    int searchThreadDefault() const { return defaultSearchThreadsFor(processorCount_); }

    // ---- Labels and small helpers
    static std::optional<QString> goalLabel(const SearchGoal& goal);
    static std::optional<QString> unknownOptionsNote(const std::vector<QString>& names);
    static QString shortDate(const QDateTime& date);
    static bool isPromotionMove(Square from, Square to, const Position& position);

    // ---- Settings
    void resetSettings();

    // ---- Board input
    void onSquareTapped(Square square);
    bool dragStarted(Square square);
    void dragEnded(std::optional<Square> square);
    void completePendingPromotion(PieceType type);
    void moveBoardCursor(CursorDirection direction);
    void activateBoardCursor();
    void clearBoardSelection();

    // ---- Positions
    void loadFEN(const QString& text);
    void onFENChanged();
    void loadPreset(const PuzzlePreset& preset);
    // Whether the side to move of the shown position is in check; a missing king is not.
    bool isSideToMoveInCheck() const;
    // The king that glows on the board: the side to move's, when it is in check.
    std::optional<Square> checkedKingSquare() const;

    // ---- The puzzles menu: each command switches to the mode it works in
    // A built-in puzzle: trained in trainer mode, loaded into the solver everywhere else.
    void openPreset(const PuzzlePreset& preset);
    void openDailyPuzzleInTrainer();
    void openNextOnlinePuzzleInTrainer();
    void openLoadByIdSheetInTrainer();
    void openSavedPuzzlesInTrainer();

    // ---- Solving and line stepping
    // What the solver's buttons may do now; each operation obeys its rule, the buttons are
    // enabled by it.
    // solve() starts a search: solver mode and a valid position.
    bool canSolve() const;
    // goToStep() moves: solver mode, no search running, a line to step through; startAutoplay()
    // starts under the same rule.
    bool canStep() const;
    // To the start or one back: not at the start.
    bool canStepBackward() const;
    // One on or to the end: not at the end.
    bool canStepForward() const;
    void solve();
    void cancelSolve();
    // The solver's "Lösen"/"Stopp" button and Space: stops a running solve or starts one; in
    // solver mode only (elsewhere a running search is an engine move or a trainer's).
    bool canToggleSolve() const;
    void toggleSolve();
    GoalKind goalKind() const;
    void setGoalKind(GoalKind kind);
    int goalMoves() const;
    void setGoalMoves(int moves);
    std::vector<Move> currentPvMoves() const;
    std::vector<QString> currentPvSAN() const;
    void goToStep(int step);
    void goToStart();
    void goToEnd();
    void stepForward();
    void stepBackward();
    void startAutoplay();
    void stopAutoplay();
    void toggleAutoplay();
    void selectPvLine(int index);
    // Recomputed per read, cached per FEN and Syzygy folder.
    std::optional<QString> tablebaseVerdict() const;
    // True while a Syzygy folder loads off the GUI thread.
    bool isLoadingSyzygy() const { return syzygyLoadsRunning_ > 0; }

    // How often a settings change asked to stop the play opponent's engine.
    int gameEngineStopRequests() const { return gameEngineStopRequests_; }

    // ---- Outside engine in the solver
    // analyzeWithExternalEngine() starts: an engine chosen, solver mode, a valid position.
    bool canAnalyzeWithExternalEngine() const;
    void analyzeWithExternalEngine();
    void cancelExternalAnalysis();
    // showExternalLine() shows a line with moves.
    static bool canShowExternalLine(const ExternalAnalysisLine& line) {
        return !line.moves.empty();
    }
    void showExternalLine(const ExternalAnalysisLine& line);
    // Testing and removing the outside engine act on a chosen one; so does removing the
    // Syzygy folder.
    bool canTestExternalEngine() const { return uciEnginePath_.has_value(); }
    bool canRemoveExternalEngine() const { return uciEnginePath_.has_value(); }
    bool canRemoveSyzygyFolder() const { return syzygyPath_.has_value(); }
    void testExternalEngine();
    void removeExternalEngine();
    void removeSyzygyFolder();

    // ---- Board editor
    // An editor change to take back or to do again.
    bool canUndoEditorChange() const { return !editorUndoStack_.empty(); }
    bool canRedoEditorChange() const { return !editorRedoStack_.empty(); }
    // The menu's undo and redo: in the editor they take back its changes, with its buttons'
    // rules; elsewhere they go to the focused text field, which decides for itself.
    bool menuUndoGoesToEditor() const { return activeMode_ == AppMode::editor; }
    bool canMenuUndo() const { return !menuUndoGoesToEditor() || canUndoEditorChange(); }
    bool canMenuRedo() const { return !menuUndoGoesToEditor() || canRedoEditorChange(); }
    void undoEditorChange();
    void redoEditorChange();
    void setEditorSideToMove(Color color);
    // A right the placement allows (king and rook on their squares).
    bool canToggleEditorCastling(CastlingRights rights) const {
        return editorPossibleCastlingRights().contains(rights);
    }
    // An en-passant square to choose: a pawn of the other side may just have moved two.
    bool canChooseEditorEnPassantSquare() const { return !editorEnPassantCandidates().empty(); }
    // Solving the edited position and playing from it: a legal position only.
    bool canLeaveEditorWithPosition() const { return validateEditorPosition().isValid; }
    void toggleEditorCastling(CastlingRights rights);
    void setEditorEnPassantSquare(std::optional<Square> square);
    void setEditorMoveCounters(int halfmoveClock, int fullmoveNumber);
    void clearEditorBoard();
    void resetEditorToInitial();
    EditorValidation validateEditorPosition() const;
    void applyEditorAndSolve();
    std::vector<Square> editorEnPassantCandidates() const;
    CastlingRights editorPossibleCastlingRights() const;

    // ---- PGN (the outcome of opening arrives as pgnOpenFinished)
    void openPGNText(const QString& text, const QString& name);
    void openPGNFile(const QString& path);
    // Closes the PGN sheet and asks for a file (the sheet's button and the menu command).
    void choosePGNFile();
    bool importPGNGame(int index);
    bool loadPGN(const QString& text);
    QString currentPGNExport() const;

    // ---- Diagram and puzzle-sheet export
    PuzzleSheetContent puzzleSheetContent() const;
    void saveDiagramImage();
    void copyDiagramToClipboard();
    void savePuzzleSheetPDF();
    void printPuzzleSheet();
    ExportSink* exportSink() const { return services_.exportSink.get(); }

    // ---- Play against the engine
    void restoreOrStartPlayGame();
    void requestNewGameAgainstEngine();
    void startNewGameAgainstEngine(bool force, std::optional<Position> from = std::nullopt);
    void playEditorPositionAgainstEngine();
    // Restarts the game when the chosen side differs from the running game's; the colour
    // picker calls it after storing playerSide.
    void onPlayerSideChanged();
    bool isEngineMatch() const;
    bool usesExternalOpponent() const;
    // The opponent choice names an outside engine (alone or against Halvmark) ...
    bool choosesExternalOpponent() const;
    // ... and none is chosen: Halvmark plays until one is (the note of the play panel and of
    // the settings).
    bool externalOpponentLacksEngine() const {
        return choosesExternalOpponent() && !uciEnginePath_.has_value();
    }
    // Whether the engine's thinking time counts: Halvmark at top strength or an outside
    // opponent moves by it (without a clock).
    bool usesEngineThinkingTime() const;
    // A game that has ended after some moves: the play panel offers its analysis.
    bool offersFinishedGameAnalysis() const {
        return gameResult_.isGameOver() && !playedGameMoves_.empty();
    }
    bool isEngineTurn() const;
    bool gameHasLegalMoves() const;
    void triggerEngineMove();
    void updateGameResult();
    void resignGame();
    void stopGameEngine();
    void checkClock();
    void pauseGame();
    void resumeGame();
    void togglePause();
    // pauseGame() stops a running game; resumeGame() goes on with a paused one in play mode.
    bool canPause() const;
    bool canResume() const;
    // The pause button: pauses or resumes, whichever the game allows now.
    bool canTogglePause() const;
    void offerDraw();
    void undoGameMove();
    // Whether the game actions would act now; the play panel enables its buttons by them.
    bool canTakeBack() const;
    bool canOfferDraw() const;
    bool canResign() const;
    bool hasSavedGameSession() const;
    bool resumeSavedGameSession();
    // Writes the game with its running clock charged up to now; the application calls it when
    // it quits, so the time used since the last move is not given back at the next start.
    void saveRunningGame();
    QString opponentName() const;
    QString participantName(Color color) const;
    // The sides of the game on the board: while it runs, from the current opponent choice and
    // engine; once it has ended, as they were when it ended.
    gameRules::Participants gameParticipants() const;

    // ---- Trainer
    void startTrainer(const PuzzlePreset& preset);
    void startTrainer(const OnlinePuzzle& puzzle);
    void trainLibraryPuzzle(const LibraryPuzzle& puzzle);
    void cancelTrainerTasks();
    std::optional<int> trainerMateMovesLeft() const;
    // Whether the puzzle on the board, running or just solved, took a hint, the solution or
    // a wrong move: a solve with help is no perfect one.
    bool trainerUsedHelp() const;
    // A hint or the next solution move: only while the user is to move in the line (ready or
    // a hint shown, no reply or verification running) and the line has a move left; the
    // solution move must also be legal on the board.
    bool canShowHint() const;
    bool canShowSolution() const;
    // The next puzzle: not while an online puzzle loads (canFetchOnlinePuzzle), whether the
    // next one is fetched or built in.
    bool canLoadNextTrainerPuzzle() const;
    void showTrainerHint();
    void showTrainerSolution();
    void undoTrainerWrongMove();
    void resetCurrentTrainerPuzzle();
    void loadNextTrainerPuzzle();
    std::vector<TrainingRecord> difficultTrainingRecords() const;
    std::vector<MotifStatistic> motifStatistics() const;
    bool train(const TrainingRecord& record);
    // "Schwierige wiederholen" and the progress sheet's "Nächste wiederholen": records to
    // repeat exist (a record whose puzzle is gone still counts; the action then does nothing).
    bool canRepeatDifficultPuzzle() const { return !difficultTrainingRecords().empty(); }
    bool trainNextDifficultPuzzle();
    // The title a record is shown with: a built-in puzzle's in the interface language (the
    // record keeps the title it was trained under), any other puzzle's as stored.
    static QString recordTitle(const TrainingRecord& record);
    // The built-in puzzle a record's key names, or the end of samplePresets().
    static std::vector<PuzzlePreset>::const_iterator builtInPreset(const TrainingRecord& record);
    std::vector<QString> trainableMotifs() const;
    // "Motiv üben": there is a motif to practise.
    bool canTrainMotifs() const { return !trainableMotifs().empty(); }
    bool trainMotif(const QString& motif);

    // ---- Online puzzles
    // A fetch (the daily puzzle, a new one, one by id) starts only while none loads: a second
    // click or menu command is refused, not sent as a second request to the service; the
    // loading banner's "Abbrechen" ends the running one. The fetch buttons and menu entries
    // are enabled by it.
    bool canFetchOnlinePuzzle() const { return !isOnlineLoading_; }
    void loadDailyLichessPuzzle();
    void loadNextLichessPuzzle();
    void loadLichessPuzzleById(const QString& id);
    void cancelOnlineFetch();
    bool isCurrentPuzzleSaved() const;
    void toggleSaveCurrentPuzzle();
    void deleteSavedPuzzle(const OnlinePuzzle& puzzle);
    void refreshSavedPuzzles();

    // ---- Puzzle library
    // Why the position a library save would store cannot be saved (the FEN field's or the
    // editor's reason), or none when it can.
    std::optional<QString> librarySaveRefusal() const;
    std::optional<LibraryPuzzle>
    saveCurrentPositionToLibrary(const QString& title, const QString& author, const QString& source,
                                 const QString& motifsText, std::optional<int> mateIn,
                                 const QString& notes);
    void updateLibraryPuzzle(const LibraryPuzzle& puzzle);
    void toggleFavorite(const LibraryPuzzle& puzzle);
    void deleteLibraryPuzzle(const LibraryPuzzle& puzzle);
    std::vector<QString> libraryMotifs() const;
    std::vector<LibraryPuzzle> filteredLibrary(const QString& query, bool favoritesOnly,
                                               const std::optional<QString>& motif) const;
    void openLibraryPuzzleInSolver(const LibraryPuzzle& puzzle);
    // The training record of a library puzzle, if it was ever trained.
    std::optional<TrainingRecord> libraryTrainingRecord(const QUuid& id) const;
    // The German error of the last library write, or none when it reached the file. The
    // entry stays in memory either way; the library sheet shows the text after its action.
    const std::optional<QString>& libraryWriteError() const { return libraryWriteError_; }
    // Host of the configured puzzle service, for the example address of the load-by-id sheet.
    QString puzzleServiceHost() const;

    // ---- Game analysis
    std::optional<AnalyzableGame> analyzableGame() const;
    bool canAnalyzeGame() const;
    // openGameAnalysis() shows something: the report of the analysable game, the running
    // analysis, or a new one it may start. The "Analyse" button and menu item follow it.
    bool canOpenGameAnalysis() const;
    bool analysisUsesExternalEngine() const;
    // The outside engine is chosen for analyses but none is set: Halvmark analyses (the note
    // of the settings).
    bool analysisLacksExternalEngine() const {
        return analysisEngine_ == AnalysisEngineChoice::external && !uciEnginePath_.has_value();
    }
    void openGameAnalysis();
    void analyzeGame();
    void cancelGameAnalysis();
    void showAnalyzedMove(const MoveAssessment& assessment);
    std::optional<QString> annotatedAnalysisPGN() const;
    void copyAnnotatedAnalysisPGN();

signals:
    void activeModeChanged();
    void fenTextChanged();
    void currentPositionChanged();
    void displayedPositionChanged();
    void isFENValidChanged();
    void fenErrorMessageChanged();
    void flipBoardChanged();
    void selectedSquareChanged();
    void legalMovesForSelectedSquareChanged();
    void highlightedMoveChanged();
    void arrowMoveChanged();
    void showArrowChanged();
    void boardThemeChanged();
    void showCoordinatesChanged();
    void showLegalMovesChanged();
    void boardCursorChanged();
    void dragSourceChanged();
    void lastAnnouncementChanged();
    void pendingPromotionChanged();
    void activePvStepChanged();
    void isPlayingAutoplayChanged();
    void activePvLineIndexChanged();
    void searchModeChanged();
    void searchGoalChanged();
    void targetMateMovesChanged();
    void syzygyPathChanged();
    void syzygyLargestChanged();
    void syzygyWarningChanged();
    void searchThreadsChanged();
    void problemSolutionChanged();
    void mateVerificationChanged();
    void solutionTreeChanged();
    void maxDepthChanged();
    void searchTimeLimitChanged();
    void multiPVChanged();
    void isSolvingChanged();
    void searchResultChanged();
    void liveProgressChanged();
    void uciEnginePathChanged();
    void uciEngineOptionsChanged();
    void externalEngineOptionsChanged();
    void externalOptionWarningChanged();
    void externalEngineNameChanged();
    void externalAnalysisChanged();
    void isExternalAnalyzingChanged();
    void externalErrorChanged();
    void showPGNSheetChanged();
    void showPGNFileImporterChanged();
    void showPGNGamePickerChanged();
    void pgnFileSummariesChanged();
    void pgnFileNameChanged();
    void storeProblemMessageChanged();
    void pgnImportErrorChanged();
    void editorSelectedPieceChanged();
    void editorUndoStackChanged();
    void editorRedoStackChanged();
    void trainerStateChanged();
    void trainerFeedbackMessageChanged();
    void currentPresetChanged();
    void trainerSolutionPvChanged();
    void trainerCurrentStepChanged();
    void trainerHintSquareChanged();
    void libraryPuzzlesChanged();
    void trainingRecordsChanged();
    void showLibrarySheetChanged();
    void showTrainingSheetChanged();
    void activeLibraryPuzzleIDChanged();
    void activeOnlinePuzzleChanged();
    void isOnlineLoadingChanged();
    void onlineErrorMessageChanged();
    void savedPuzzlesChanged();
    void showSavedPuzzlesSheetChanged();
    void showLoadByIdSheetChanged();
    void selectedOnlineThemeChanged();
    void selectedOnlineDifficultyChanged();
    void selectedOnlineColorChanged();
    void playerSideChanged();
    void engineThinkingSecondsChanged();
    void playedGameMovesChanged();
    void gameMoveSANsChanged();
    void gameResultChanged();
    void showNewGameConfirmationChanged();
    void positionHistoryKeysChanged();
    void engineStrengthChanged();
    void timeControlChanged();
    void gameOpponentChanged();
    void externalEloLimitChanged();
    void useOpeningBookChanged();
    void gameEngineMessageChanged();
    void analysisSecondsPerMoveChanged();
    void analysisEngineChanged();
    void analysisErrorChanged();
    void gameAnalysisChanged();
    void isAnalyzingGameChanged();
    void analysisProgressChanged();
    void showGameAnalysisChanged();
    void analysisTitleChanged();
    void clockChanged();
    void isGamePausedChanged();
    void drawOfferMessageChanged();
    // The outcome of openPGNText / openPGNFile: a game was loaded or the picker opened.
    void pgnOpenFinished(bool loaded);

private:
    // The setter of a published property: store, signal, then the change effect (if any) with
    // the old value.
    // An equal value changes nothing: no signal, no effect, so one user action refreshes only
    // what it really changed.
    template <class T>
    void assign(T& field, T value, void (SolverViewModel::*changed)(),
                void (SolverViewModel::*didSet)(const T&) = nullptr) {
        static_assert(std::equality_comparable<T>, "a published property compares its values");
        if (field == value) return;
        if (!didSet) {
            field = std::move(value);
            (this->*changed)();
            return;
        }
        T oldValue = std::move(field);
        field = std::move(value);
        (this->*changed)();
        (this->*didSet)(oldValue);
    }

    // ---- Setters of published properties that only the view model's own operations assign
    void setActiveOnlinePuzzle(std::optional<OnlinePuzzle> value);
    void setAnalysisError(std::optional<QString> value);
    void setAnalysisProgress(AnalysisProgress value);
    void setAnalysisTitle(QString value);
    void setDragSource(std::optional<Square> value);
    void setDrawOfferMessage(std::optional<QString> value);
    void setEditorRedoStack(std::vector<Position> value);
    void setEditorUndoStack(std::vector<Position> value);
    void setExternalOptionWarning(std::optional<QString> value);
    void setGameMoveSANs(std::vector<QString> value);
    void setHighlightedMove(std::optional<Move> value);
    void setIsAnalyzingGame(bool value);
    void setIsFENValid(bool value);
    void setIsOnlineLoading(bool value);
    void setIsPlayingAutoplay(bool value);
    void setIsSolving(bool value);
    void setLastAnnouncement(std::optional<QString> value);
    void setLegalMovesForSelectedSquare(std::vector<Move> value);
    void setLiveProgress(std::optional<SearchProgress> value);
    void setPgnFileGames(std::vector<QString> value) { pgnFileGames_ = std::move(value); }
    void setPgnFileName(std::optional<QString> value);
    void setPgnFileSummaries(std::vector<PGNGameSummary> value);
    void setPositionHistoryKeys(std::vector<std::uint64_t> value);
    void setProblemSolution(std::optional<ProblemSolution> value);
    void setSavedPuzzles(std::vector<OnlinePuzzle> value);
    void setSelectedSquare(std::optional<Square> value);
    void setSyzygyLargest(int value);
    void setSyzygyWarning(std::optional<QString> value);
    void setTargetMateMoves(int value);
    void setTrainerCurrentStep(int value);
    void setTrainerHintSquare(std::optional<Square> value);
    void setTrainingRecords(std::vector<TrainingRecord> value);

    // ---- Change effects of observed properties (run after the store and the signal)
    void didSetActiveMode(const AppMode& oldValue);
    void didSetSyzygyPath(const std::optional<QString>& oldValue);
    void didSetUciEnginePath(const std::optional<QString>& oldValue);
    void didSetUciEngineOptions(const QString& oldValue);
    void didSetTrainerState(const TrainerState& oldValue);
    void didSetGameOpponent(const GameOpponent& oldValue);
    void didSetExternalEloLimit(const std::optional<int>& oldValue);

    static QString fenOf(const Position& position);
    // Problems with the stored data, one paragraph each.
    static QString joinedProblems(const std::optional<QString>& told, const QString& problem);

    // ---- Construction and settings (one table in SolverViewModelSettings.cpp)
    friend class SettingsTable;
    // The settings' initial values, set silently at construction.
    void applySettingDefaults();
    void loadSettings();
    // A setting's setter: store, signal, write its key, then the change effect.
    template <class T>
    void assignSetting(T& field, T value, void (SolverViewModel::*changed)(),
                       void (SolverViewModel::*didSet)(const T&) = nullptr);
    // Writes the key of the setting held in `field`, or removes it.
    template <class T> void persistSetting(const T& field);
    void writeSetting(const char* key, const QVariant& value);
    void removeSetting(const char* key);
    void startSyzygyLoad(const QString& folder);
    void stopGameEngineForSettings();

    // ---- Mode switch
    void modeSwitched(AppMode previous);
    SolverWorkspace solverWorkspace() const;
    void restoreSolverWorkspace(const SolverWorkspace& workspace);
    void clearSolverResult();

    // ---- Board input doors and handlers
    void handleSolverTap(Square square);
    void handleTrainerTap(Square square);
    void handlePlayTap(Square square);
    void handleEditorTap(Square square);
    // The selection rule of the three move-playing modes; `door` receives a finished move.
    void selectOrPlay(Square square, bool onlyPlayerSide,
                      const std::function<void(const Move&)>& door);
    void executeBoardMove(const Move& move);
    void validateCurrentPosition(const Position& position);

    // ---- PGN
    bool takeSplitText(std::vector<QString> games, std::vector<PGNGameSummary> summaries,
                       const QString& name);

    // ---- Solving
    // Publishes the moves of a game from `from` as the solver's line (searchResultChanged).
    void showGameLine(const Position& from, const std::vector<Move>& moves);
    // The common end of a solve's publication; the first move is highlighted and drawn.
    void finishSolvePublication(std::optional<Move> firstMove);
    SearchResult searchResultFor(const ProblemSolution& solution, const Position& from) const;
    void autoplayTick();
    // A new job's cancellation state, remembered so the destructor can cancel it.
    JobHandle registerJob();
    // Runs `completion` on the GUI thread if the view model still exists.
    static void postToGui(QPointer<SolverViewModel> target,
                          std::function<void(SolverViewModel&)> completion);
    // A job's late result counts only while the job is not cancelled and, for work on the shown
    // position, `positionGeneration_` is still the `generation` the job started with.
    bool isCurrent(const JobHandle& job, const std::optional<QUuid>& generation) const;
    // Runs `publication` on the GUI thread if the view model still exists and the job's result
    // is still current (isCurrent); otherwise the result is dropped. From any thread.
    static void publish(QPointer<SolverViewModel> target, JobHandle job,
                        std::optional<QUuid> generation,
                        std::function<void(SolverViewModel&)> publication);

    // ---- Editor
    void performEditorEdit(const std::function<void(Position&)>& edit);
    void editorPositionChanged();
    Position diagramPosition() const;
    std::vector<QString> solutionLines(const Position& position) const;

    // ---- Play and trainer flows
    QString appendGameMove(const Move& move);
    void executePlayerGameMove(const Move& move);
    void executeTrainerUserMove(const Move& move);
    void triggerOwnEngineMove();
    void applyEngineMove(const Move& move, Color engineSide);
    void triggerExternalEngineMove(const QString& path);
    void finishGame();
    // A full clock of the time control (none without one) running for the side to move.
    void startFreshClock();
    void startClockTimer();
    void savePlaySession();
    QString pgnName(Color color) const;
    QString gameEventName() const;
    void startNewGameFromPGN(const PGNGame& game);
    void announceReply(const QString& san);
    // Play, trainer and analysis helpers.
    void stopOutsideEngines(); // at destruction: no worker may wait on an outside engine
    void applyPlayBoard(Position position);
    void startExternalMoveRequest(JobHandle job, std::shared_ptr<UCIEngine> engine,
                                  const QString& path);
    void fallBackToOwnEngine(const QString& description);
    void placeTrainerMove(const Move& move);
    void countTrainerMistake(const Move& move);
    void verifyTrainerMove(const Move& move, qint64 n, bool isLineMove);
    void judgeTrainerVerification(const Move& move, const std::vector<Move>& replies,
                                  Color userColor, qint64 n, const MateMoveCheck& check,
                                  bool isLineMove);
    void weighTrainerMove(const Move& move);
    void judgeTrainerAlternative(const Move& move, Color userColor, const AlternativeCheck& check,
                                 std::size_t pliesLeft);
    void scheduleTrainerReply(const Move& reply, bool alternative, Color userColor);
    // The board waits for a trainer job only as long as its patience: then the job is given up
    // with `message` and decides nothing. endTrainerWait() when the job has answered.
    void awaitTrainerJob(const JobHandle& job, const QString& message);
    void endTrainerWait();
    // The line of a mate puzzle ran out before the mate: a new one from the board on.
    void extendTrainerLine();
    void startOnlineFetch(int kind, const QString& id);
    // Saves the library through the store and shows what the file then holds.
    void writeLibrary(std::vector<LibraryPuzzle> puzzles);
    void resetTrainerProgress(std::vector<Move> solution);
    void finishTrainerAttempt(std::optional<TrainingOutcome> outcome = std::nullopt);
    void abandonTrainerAttempt();

    // ---- Services and stores
    Services services_;
    int processorCount_ = 1;
    std::unique_ptr<PuzzleLibraryStore> libraryStore_;
    std::unique_ptr<PuzzleStore> puzzleStore_;
    LichessService* lichessService_ = nullptr;
    MoveGenerator moveGen_;
    Notation notation_;

    // ---- Published state (the twenty settings start from the settings table's initial values)
    AppMode activeMode_{AppMode::solver};
    QString fenText_{};
    Position currentPosition_{};
    Position displayedPosition_{};
    bool isFENValid_{true};
    std::optional<QString> fenErrorMessage_{};
    bool flipBoard_{false};
    std::optional<Square> selectedSquare_{};
    std::vector<Move> legalMovesForSelectedSquare_{};
    std::optional<Move> highlightedMove_{};
    std::optional<Move> arrowMove_{};
    bool showArrow_{};
    BoardTheme boardTheme_{};
    bool showCoordinates_{};
    bool showLegalMoves_{};
    Square boardCursor_{Square(12)};
    std::optional<Square> dragSource_{};
    std::optional<QString> lastAnnouncement_{};
    std::optional<PendingPromotion> pendingPromotion_{};
    int activePvStep_{0};
    bool isPlayingAutoplay_{false};
    int activePvLineIndex_{0};
    SearchMode searchMode_{};
    SearchGoal searchGoal_{SearchGoal::optimalPlay()};
    int targetMateMoves_{2};
    std::optional<QString> syzygyPath_{};
    int syzygyLargest_{0};
    std::optional<QString> syzygyWarning_{};
    int searchThreads_{};
    std::optional<ProblemSolution> problemSolution_{};
    std::optional<MateVerificationStatus> mateVerification_{};
    SolutionTreeNode::Ptr solutionTree_{};
    int maxDepth_{};
    double searchTimeLimit_{};
    int multiPV_{};
    bool isSolving_{false};
    std::optional<SearchResult> searchResult_{};
    bool searchResultIsGame_{false};
    Position searchResultStart_{};
    std::optional<SearchProgress> liveProgress_{};
    std::optional<QString> uciEnginePath_{};
    QString uciEngineOptions_{};
    std::vector<UCIOption> externalEngineOptions_{};
    std::optional<QString> externalOptionWarning_{};
    std::optional<QString> externalEngineName_{};
    std::vector<ExternalAnalysisLine> externalAnalysis_{};
    bool isExternalAnalyzing_{false};
    std::optional<QString> externalError_{};
    bool showPGNSheet_{false};
    bool showPGNFileImporter_{false};
    bool showPGNGamePicker_{false};
    std::vector<PGNGameSummary> pgnFileSummaries_{};
    std::optional<QString> pgnFileName_{};
    std::optional<QString> storeProblemMessage_{};
    std::optional<QString> pgnImportError_{};
    std::optional<Piece> editorSelectedPiece_{Piece(Color::white, PieceType::queen)};
    std::vector<Position> editorUndoStack_{};
    std::vector<Position> editorRedoStack_{};
    TrainerState trainerState_{TrainerState::ready};
    std::optional<QString> trainerFeedbackMessage_{};
    PuzzlePreset currentPreset_{samplePresets()[3]};
    std::vector<Move> trainerSolutionPv_{};
    int trainerCurrentStep_{0};
    std::optional<Square> trainerHintSquare_{};
    std::vector<LibraryPuzzle> libraryPuzzles_{};
    std::vector<TrainingRecord> trainingRecords_{};
    bool showLibrarySheet_{false};
    bool showTrainingSheet_{false};
    std::optional<QUuid> activeLibraryPuzzleID_{};
    std::optional<OnlinePuzzle> activeOnlinePuzzle_{};
    bool isOnlineLoading_{false};
    std::optional<QString> onlineErrorMessage_{};
    std::vector<OnlinePuzzle> savedPuzzles_{};
    bool showSavedPuzzlesSheet_{false};
    bool showLoadByIdSheet_{false};
    QString selectedOnlineTheme_{QStringLiteral("mateIn1")};
    LichessPuzzleDifficulty selectedOnlineDifficulty_{LichessPuzzleDifficulty::normal};
    std::optional<Color> selectedOnlineColor_{};
    Color playerSide_{Color::white};
    double engineThinkingSeconds_{};
    std::vector<Move> playedGameMoves_{};
    std::vector<QString> gameMoveSANs_{};
    GameResult gameResult_{GameResult::inProgress()};
    bool showNewGameConfirmation_{false};
    std::vector<std::uint64_t> positionHistoryKeys_{};
    EngineStrength engineStrength_{};
    std::optional<TimeControl> timeControl_{};
    GameOpponent gameOpponent_{};
    std::optional<int> externalEloLimit_{};
    bool useOpeningBook_{};
    std::optional<QString> gameEngineMessage_{};
    double analysisSecondsPerMove_{};
    AnalysisEngineChoice analysisEngine_{};
    std::optional<QString> analysisError_{};
    std::optional<GameAnalysisReport> gameAnalysis_{};
    bool isAnalyzingGame_{false};
    AnalysisProgress analysisProgress_{};
    bool showGameAnalysis_{false};
    QString analysisTitle_{};
    std::optional<GameClock> clock_{};
    bool isGamePaused_{false};
    std::optional<QString> drawOfferMessage_{};

    // ---- Plain state
    std::vector<QString> pgnFileGames_{};
    std::optional<QString> libraryWriteError_{};
    // What storeProblemMessage tells of: the settings file, the other stored data.
    bool storeProblemNamesSettings_{false};
    bool storeProblemNamesData_{false};
    std::optional<PGNGame> importedGame_{};
    // The solver as the user left it for the trainer, a game or the editor.
    std::optional<SolverWorkspace> solverWorkspace_{};
    // The board the editor opened with; none once its position is taken over regardless.
    // Leaving the editor unchanged brings the solver back as it was.
    std::optional<std::string> editorOpeningFen_{};
    int trainerPlayerMovesMade_{0};
    // A puzzle without a mate count whose line is a forced mate: that many moves.
    std::optional<qint64> trainerLineMate_{};
    std::optional<Move> trainerWrongMove_{};
    std::optional<TrainerAttempt> trainerAttempt_{};
    bool finishedAttemptUsedHelp_{false};
    Position playInitialPosition_{};
    Color gamePlayerSide_{Color::white};
    bool isStartingNewGame_{false};
    std::optional<QString> gameEngineName_{};
    std::optional<gameRules::Participants> endedGameParticipants_{};
    QUuid positionGeneration_ = QUuid::createUuid();
    Scheduler::TimerId autoplayTimer_ = 0;
    Scheduler::TimerId clockTimer_ = 0;
    Scheduler::TimerId trainerWaitTimer_ = 0;
    // The line move's score from the last weighing of a move off the line, and where.
    struct WeighedLineMove {
        std::string fen;
        Move move;
        int score = 0;
    };
    std::optional<WeighedLineMove> trainerWeighedLineMove_;
    // Task slots: each holds the running job of its kind.
    JobHandle searchTask_;
    JobHandle externalTask_;
    JobHandle onlineFetchTask_;
    JobHandle analysisTask_;
    JobHandle trainerReplyTask_;
    // Reading and splitting of the PGN text last opened; a newer open replaces it.
    JobHandle pgnOpenTask_;
    // Every job started and not yet returned, so the destructor can cancel them all.
    std::vector<std::weak_ptr<JobControl>> liveJobs_;
    // The solver engine of the running job, shared with that job.
    std::shared_ptr<SolverEngine> engine_;
    std::shared_ptr<UCIEngine> gameEngine_;
    // The outside engine of the running game analysis; cancel stops it at once.
    std::shared_ptr<EngineSlot> analysisEngineSlot_;
    // Serials of the running analysis and online fetch: reports of older ones are dropped.
    std::uint64_t analysisSerial_ = 0;
    std::uint64_t onlineFetchSerial_ = 0;
    // Syzygy loading off the GUI thread; results of older loads are dropped.
    int syzygyLoadsRunning_ = 0;
    // The folder last asked for, shared with the load jobs: each job loads the newest request,
    // one job at a time, so the tables always end up holding the newest folder.
    struct SyzygyRequest {
        std::mutex requestMutex;
        std::mutex loadMutex;
        std::string path;
        std::uint64_t serial = 0;
    };
    std::shared_ptr<SyzygyRequest> syzygyRequest_ = std::make_shared<SyzygyRequest>();
    int gameEngineStopRequests_ = 0;
    std::uint64_t syzygyLoadSerial_ = 0;
    // tablebaseVerdict per FEN and Syzygy folder (and the tables loaded from it).
    struct VerdictCacheEntry {
        QString fen;
        std::optional<QString> folder;
        int largest = 0;
        std::size_t endgameTablesReady = 0; // the built-in tables are built in the background
        std::optional<QString> text;
    };
    mutable std::optional<VerdictCacheEntry> verdictCache_;
};

// Logging out, Strg+Q, closing the window and SIGTERM all end where the application quits:
// there the game's running clock is saved (saveRunningGame).
void saveRunningGameOnQuit(QCoreApplication& application, SolverViewModel& viewModel);

} // namespace sendrovi::app
