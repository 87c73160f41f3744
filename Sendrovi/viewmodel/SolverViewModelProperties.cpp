// The setters of the published properties: store, then signal, then the change effect.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

void SolverViewModel::setActiveMode(AppMode value) {
    AppMode oldValue = std::move(activeMode_);
    activeMode_ = std::move(value);
    emit activeModeChanged();
    didSetActiveMode(oldValue);
}

void SolverViewModel::setFenText(QString value) {
    fenText_ = std::move(value);
    emit fenTextChanged();
}

void SolverViewModel::setCurrentPosition(Position value) {
    currentPosition_ = std::move(value);
    emit currentPositionChanged();
}

void SolverViewModel::setDisplayedPosition(Position value) {
    displayedPosition_ = std::move(value);
    emit displayedPositionChanged();
}

void SolverViewModel::setIsFENValid(bool value) {
    isFENValid_ = std::move(value);
    emit isFENValidChanged();
}

void SolverViewModel::setFenErrorMessage(std::optional<QString> value) {
    fenErrorMessage_ = std::move(value);
    emit fenErrorMessageChanged();
}

void SolverViewModel::setFlipBoard(bool value) {
    flipBoard_ = std::move(value);
    emit flipBoardChanged();
}

void SolverViewModel::setSelectedSquare(std::optional<Square> value) {
    selectedSquare_ = std::move(value);
    emit selectedSquareChanged();
}

void SolverViewModel::setLegalMovesForSelectedSquare(std::vector<Move> value) {
    legalMovesForSelectedSquare_ = std::move(value);
    emit legalMovesForSelectedSquareChanged();
}

void SolverViewModel::setHighlightedMove(std::optional<Move> value) {
    highlightedMove_ = std::move(value);
    emit highlightedMoveChanged();
}

void SolverViewModel::setArrowMove(std::optional<Move> value) {
    arrowMove_ = std::move(value);
    emit arrowMoveChanged();
}

void SolverViewModel::setShowArrow(bool value) {
    bool oldValue = std::move(showArrow_);
    showArrow_ = std::move(value);
    emit showArrowChanged();
    didSetShowArrow(oldValue);
}

void SolverViewModel::setBoardTheme(BoardTheme value) {
    BoardTheme oldValue = std::move(boardTheme_);
    boardTheme_ = std::move(value);
    emit boardThemeChanged();
    didSetBoardTheme(oldValue);
}

void SolverViewModel::setShowCoordinates(bool value) {
    bool oldValue = std::move(showCoordinates_);
    showCoordinates_ = std::move(value);
    emit showCoordinatesChanged();
    didSetShowCoordinates(oldValue);
}

void SolverViewModel::setShowLegalMoves(bool value) {
    bool oldValue = std::move(showLegalMoves_);
    showLegalMoves_ = std::move(value);
    emit showLegalMovesChanged();
    didSetShowLegalMoves(oldValue);
}

void SolverViewModel::setShowHelp(bool value) {
    showHelp_ = std::move(value);
    emit showHelpChanged();
}

void SolverViewModel::setBoardCursor(Square value) {
    boardCursor_ = std::move(value);
    emit boardCursorChanged();
}

void SolverViewModel::setDragSource(std::optional<Square> value) {
    dragSource_ = std::move(value);
    emit dragSourceChanged();
}

void SolverViewModel::setLastAnnouncement(std::optional<QString> value) {
    lastAnnouncement_ = std::move(value);
    emit lastAnnouncementChanged();
}

void SolverViewModel::setPendingPromotion(std::optional<PendingPromotion> value) {
    pendingPromotion_ = std::move(value);
    emit pendingPromotionChanged();
}

void SolverViewModel::setActivePvStep(int value) {
    activePvStep_ = std::move(value);
    emit activePvStepChanged();
}

void SolverViewModel::setIsPlayingAutoplay(bool value) {
    isPlayingAutoplay_ = std::move(value);
    emit isPlayingAutoplayChanged();
}

void SolverViewModel::setActivePvLineIndex(int value) {
    activePvLineIndex_ = std::move(value);
    emit activePvLineIndexChanged();
}

void SolverViewModel::setSearchMode(SearchMode value) {
    SearchMode oldValue = std::move(searchMode_);
    searchMode_ = std::move(value);
    emit searchModeChanged();
    didSetSearchMode(oldValue);
}

void SolverViewModel::setSearchGoal(SearchGoal value) {
    searchGoal_ = std::move(value);
    emit searchGoalChanged();
}

void SolverViewModel::setTargetMateMoves(int value) {
    targetMateMoves_ = std::move(value);
    emit targetMateMovesChanged();
}

void SolverViewModel::setSyzygyPath(std::optional<QString> value) {
    std::optional<QString> oldValue = std::move(syzygyPath_);
    syzygyPath_ = std::move(value);
    emit syzygyPathChanged();
    didSetSyzygyPath(oldValue);
}

void SolverViewModel::setSyzygyLargest(int value) {
    syzygyLargest_ = std::move(value);
    emit syzygyLargestChanged();
}

void SolverViewModel::setSearchThreads(int value) {
    int oldValue = std::move(searchThreads_);
    searchThreads_ = std::move(value);
    emit searchThreadsChanged();
    didSetSearchThreads(oldValue);
}

void SolverViewModel::setProblemSolution(std::optional<ProblemSolution> value) {
    problemSolution_ = std::move(value);
    emit problemSolutionChanged();
}

void SolverViewModel::setMateVerification(std::optional<MateVerificationStatus> value) {
    mateVerification_ = std::move(value);
    emit mateVerificationChanged();
}

void SolverViewModel::setSolutionTree(SolutionTreeNode::Ptr value) {
    solutionTree_ = std::move(value);
    emit solutionTreeChanged();
}

void SolverViewModel::setMaxDepth(int value) {
    int oldValue = std::move(maxDepth_);
    maxDepth_ = std::move(value);
    emit maxDepthChanged();
    didSetMaxDepth(oldValue);
}

void SolverViewModel::setSearchTimeLimit(double value) {
    double oldValue = std::move(searchTimeLimit_);
    searchTimeLimit_ = std::move(value);
    emit searchTimeLimitChanged();
    didSetSearchTimeLimit(oldValue);
}

void SolverViewModel::setMultiPV(int value) {
    int oldValue = std::move(multiPV_);
    multiPV_ = std::move(value);
    emit multiPVChanged();
    didSetMultiPV(oldValue);
}

void SolverViewModel::setIsSolving(bool value) {
    isSolving_ = std::move(value);
    emit isSolvingChanged();
}

void SolverViewModel::setSearchResult(std::optional<SearchResult> value) {
    searchResult_ = std::move(value);
    searchResultIsGame_ = false;
    emit searchResultChanged();
}

void SolverViewModel::showGameLine(const Position& from, const std::vector<Move>& moves) {
    const auto formatted = notation_.formatPV(moves, from);
    SearchLine line;
    line.bestMove = moves.empty() ? std::nullopt : std::optional<Move>(moves.front());
    line.principalVariation = moves;
    line.pvSAN = formatted.sanMoves;
    line.formattedPV = formatted.formattedString;
    searchResult_ = SearchResult(line.bestMove, moves, 0, false, std::nullopt,
                                 static_cast<int>(moves.size()), 0, 0, formatted.sanMoves,
                                 formatted.formattedString, {line});
    searchResultIsGame_ = true;
    emit searchResultChanged();
}

void SolverViewModel::setLiveProgress(std::optional<SearchProgress> value) {
    liveProgress_ = std::move(value);
    emit liveProgressChanged();
}

void SolverViewModel::setUciEnginePath(std::optional<QString> value) {
    std::optional<QString> oldValue = std::move(uciEnginePath_);
    uciEnginePath_ = std::move(value);
    emit uciEnginePathChanged();
    didSetUciEnginePath(oldValue);
}

void SolverViewModel::setUciEngineOptions(QString value) {
    QString oldValue = std::move(uciEngineOptions_);
    uciEngineOptions_ = std::move(value);
    emit uciEngineOptionsChanged();
    didSetUciEngineOptions(oldValue);
}

void SolverViewModel::setExternalEngineOptions(std::vector<UCIOption> value) {
    externalEngineOptions_ = std::move(value);
    emit externalEngineOptionsChanged();
}

void SolverViewModel::setExternalOptionWarning(std::optional<QString> value) {
    externalOptionWarning_ = std::move(value);
    emit externalOptionWarningChanged();
}

void SolverViewModel::setExternalEngineName(std::optional<QString> value) {
    externalEngineName_ = std::move(value);
    emit externalEngineNameChanged();
}

void SolverViewModel::setExternalAnalysis(std::vector<ExternalAnalysisLine> value) {
    externalAnalysis_ = std::move(value);
    emit externalAnalysisChanged();
}

void SolverViewModel::setIsExternalAnalyzing(bool value) {
    isExternalAnalyzing_ = std::move(value);
    emit isExternalAnalyzingChanged();
}

void SolverViewModel::setExternalError(std::optional<QString> value) {
    externalError_ = std::move(value);
    emit externalErrorChanged();
}

void SolverViewModel::setShowPGNSheet(bool value) {
    showPGNSheet_ = std::move(value);
    emit showPGNSheetChanged();
}

void SolverViewModel::setShowPGNFileImporter(bool value) {
    showPGNFileImporter_ = std::move(value);
    emit showPGNFileImporterChanged();
}

void SolverViewModel::setShowPGNGamePicker(bool value) {
    showPGNGamePicker_ = std::move(value);
    emit showPGNGamePickerChanged();
}

void SolverViewModel::setPgnFileSummaries(std::vector<PGNGameSummary> value) {
    pgnFileSummaries_ = std::move(value);
    emit pgnFileSummariesChanged();
}

void SolverViewModel::setPgnFileName(std::optional<QString> value) {
    pgnFileName_ = std::move(value);
    emit pgnFileNameChanged();
}

void SolverViewModel::setStoreProblemMessage(std::optional<QString> value) {
    storeProblemMessage_ = std::move(value);
    emit storeProblemMessageChanged();
}

void SolverViewModel::setPgnImportError(std::optional<QString> value) {
    pgnImportError_ = std::move(value);
    emit pgnImportErrorChanged();
}

void SolverViewModel::setEditorSelectedPiece(std::optional<Piece> value) {
    editorSelectedPiece_ = std::move(value);
    emit editorSelectedPieceChanged();
}

void SolverViewModel::setEditorUndoStack(std::vector<Position> value) {
    editorUndoStack_ = std::move(value);
    emit editorUndoStackChanged();
}

void SolverViewModel::setEditorRedoStack(std::vector<Position> value) {
    editorRedoStack_ = std::move(value);
    emit editorRedoStackChanged();
}

void SolverViewModel::setTrainerState(TrainerState value) {
    TrainerState oldValue = std::move(trainerState_);
    trainerState_ = std::move(value);
    emit trainerStateChanged();
    didSetTrainerState(oldValue);
}

void SolverViewModel::setTrainerFeedbackMessage(std::optional<QString> value) {
    trainerFeedbackMessage_ = std::move(value);
    emit trainerFeedbackMessageChanged();
}

void SolverViewModel::setCurrentPreset(PuzzlePreset value) {
    currentPreset_ = std::move(value);
    emit currentPresetChanged();
}

void SolverViewModel::setTrainerSolutionPv(std::vector<Move> value) {
    trainerSolutionPv_ = std::move(value);
    emit trainerSolutionPvChanged();
}

void SolverViewModel::setTrainerCurrentStep(int value) {
    trainerCurrentStep_ = std::move(value);
    emit trainerCurrentStepChanged();
}

void SolverViewModel::setTrainerHintSquare(std::optional<Square> value) {
    trainerHintSquare_ = std::move(value);
    emit trainerHintSquareChanged();
}

void SolverViewModel::setLibraryPuzzles(std::vector<LibraryPuzzle> value) {
    libraryPuzzles_ = std::move(value);
    emit libraryPuzzlesChanged();
}

void SolverViewModel::setTrainingRecords(std::vector<TrainingRecord> value) {
    trainingRecords_ = std::move(value);
    emit trainingRecordsChanged();
}

void SolverViewModel::setShowLibrarySheet(bool value) {
    showLibrarySheet_ = std::move(value);
    emit showLibrarySheetChanged();
}

void SolverViewModel::setShowTrainingSheet(bool value) {
    showTrainingSheet_ = std::move(value);
    emit showTrainingSheetChanged();
}

void SolverViewModel::setActiveLibraryPuzzleID(std::optional<QUuid> value) {
    activeLibraryPuzzleID_ = std::move(value);
    emit activeLibraryPuzzleIDChanged();
}

void SolverViewModel::setActiveOnlinePuzzle(std::optional<OnlinePuzzle> value) {
    activeOnlinePuzzle_ = std::move(value);
    emit activeOnlinePuzzleChanged();
}

void SolverViewModel::setIsOnlineLoading(bool value) {
    isOnlineLoading_ = std::move(value);
    emit isOnlineLoadingChanged();
}

void SolverViewModel::setOnlineErrorMessage(std::optional<QString> value) {
    onlineErrorMessage_ = std::move(value);
    emit onlineErrorMessageChanged();
}

void SolverViewModel::setSavedPuzzles(std::vector<OnlinePuzzle> value) {
    savedPuzzles_ = std::move(value);
    emit savedPuzzlesChanged();
}

void SolverViewModel::setShowSavedPuzzlesSheet(bool value) {
    showSavedPuzzlesSheet_ = std::move(value);
    emit showSavedPuzzlesSheetChanged();
}

void SolverViewModel::setShowLoadByIdSheet(bool value) {
    showLoadByIdSheet_ = std::move(value);
    emit showLoadByIdSheetChanged();
}

void SolverViewModel::setSelectedOnlineTheme(QString value) {
    selectedOnlineTheme_ = std::move(value);
    emit selectedOnlineThemeChanged();
}

void SolverViewModel::setSelectedOnlineDifficulty(LichessPuzzleDifficulty value) {
    selectedOnlineDifficulty_ = std::move(value);
    emit selectedOnlineDifficultyChanged();
}

void SolverViewModel::setSelectedOnlineColor(std::optional<Color> value) {
    selectedOnlineColor_ = std::move(value);
    emit selectedOnlineColorChanged();
}

void SolverViewModel::setPlayerSide(Color value) {
    playerSide_ = std::move(value);
    emit playerSideChanged();
}

void SolverViewModel::setEngineThinkingSeconds(double value) {
    double oldValue = std::move(engineThinkingSeconds_);
    engineThinkingSeconds_ = std::move(value);
    emit engineThinkingSecondsChanged();
    didSetEngineThinkingSeconds(oldValue);
}

void SolverViewModel::setPlayedGameMoves(std::vector<Move> value) {
    playedGameMoves_ = std::move(value);
    emit playedGameMovesChanged();
}

void SolverViewModel::setGameMoveSANs(std::vector<QString> value) {
    gameMoveSANs_ = std::move(value);
    emit gameMoveSANsChanged();
}

void SolverViewModel::setGameResult(GameResult value) {
    gameResult_ = std::move(value);
    // A finished game keeps the names of who played it, whatever the settings say later.
    if (gameResult_ == GameResult::inProgress())
        endedGameParticipants_.reset();
    else if (!endedGameParticipants_)
        endedGameParticipants_ = gameParticipants();
    emit gameResultChanged();
}

void SolverViewModel::setShowNewGameConfirmation(bool value) {
    showNewGameConfirmation_ = std::move(value);
    emit showNewGameConfirmationChanged();
}

void SolverViewModel::setPositionHistoryKeys(std::vector<std::uint64_t> value) {
    positionHistoryKeys_ = std::move(value);
    emit positionHistoryKeysChanged();
}

void SolverViewModel::setEngineStrength(EngineStrength value) {
    EngineStrength oldValue = std::move(engineStrength_);
    engineStrength_ = std::move(value);
    emit engineStrengthChanged();
    didSetEngineStrength(oldValue);
}

void SolverViewModel::setTimeControl(std::optional<TimeControl> value) {
    std::optional<TimeControl> oldValue = std::move(timeControl_);
    timeControl_ = std::move(value);
    emit timeControlChanged();
    didSetTimeControl(oldValue);
}

void SolverViewModel::setGameOpponent(GameOpponent value) {
    GameOpponent oldValue = std::move(gameOpponent_);
    gameOpponent_ = std::move(value);
    emit gameOpponentChanged();
    didSetGameOpponent(oldValue);
}

void SolverViewModel::setExternalEloLimit(std::optional<int> value) {
    std::optional<int> oldValue = std::move(externalEloLimit_);
    externalEloLimit_ = std::move(value);
    emit externalEloLimitChanged();
    didSetExternalEloLimit(oldValue);
}

void SolverViewModel::setUseOpeningBook(bool value) {
    bool oldValue = std::move(useOpeningBook_);
    useOpeningBook_ = std::move(value);
    emit useOpeningBookChanged();
    didSetUseOpeningBook(oldValue);
}

void SolverViewModel::setGameEngineMessage(std::optional<QString> value) {
    gameEngineMessage_ = std::move(value);
    emit gameEngineMessageChanged();
}

void SolverViewModel::setAnalysisSecondsPerMove(double value) {
    double oldValue = std::move(analysisSecondsPerMove_);
    analysisSecondsPerMove_ = std::move(value);
    emit analysisSecondsPerMoveChanged();
    didSetAnalysisSecondsPerMove(oldValue);
}

void SolverViewModel::setAnalysisEngine(AnalysisEngineChoice value) {
    AnalysisEngineChoice oldValue = std::move(analysisEngine_);
    analysisEngine_ = std::move(value);
    emit analysisEngineChanged();
    didSetAnalysisEngine(oldValue);
}

void SolverViewModel::setAnalysisError(std::optional<QString> value) {
    analysisError_ = std::move(value);
    emit analysisErrorChanged();
}

void SolverViewModel::setGameAnalysis(std::optional<GameAnalysisReport> value) {
    gameAnalysis_ = std::move(value);
    emit gameAnalysisChanged();
}

void SolverViewModel::setIsAnalyzingGame(bool value) {
    isAnalyzingGame_ = std::move(value);
    emit isAnalyzingGameChanged();
}

void SolverViewModel::setAnalysisProgress(AnalysisProgress value) {
    analysisProgress_ = std::move(value);
    emit analysisProgressChanged();
}

void SolverViewModel::setShowGameAnalysis(bool value) {
    showGameAnalysis_ = std::move(value);
    emit showGameAnalysisChanged();
}

void SolverViewModel::setAnalysisTitle(QString value) {
    analysisTitle_ = std::move(value);
    emit analysisTitleChanged();
}

void SolverViewModel::setClock(std::optional<GameClock> value) {
    clock_ = std::move(value);
    emit clockChanged();
}

void SolverViewModel::setIsGamePaused(bool value) {
    isGamePaused_ = std::move(value);
    emit isGamePausedChanged();
}

void SolverViewModel::setDrawOfferMessage(std::optional<QString> value) {
    drawOfferMessage_ = std::move(value);
    emit drawOfferMessageChanged();
}

} // namespace sendrovi::app
