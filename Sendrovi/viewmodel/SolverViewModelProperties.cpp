// The setters of the published properties, all of the one shape of assign(): store, then
// signal, then the change effect. The settings' setters are in SolverViewModelSettings.cpp.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

// Together with setTrainerState, this is the only setter here that hands assign() a change effect.
// didSetActiveMode runs once activeMode_ holds the new mode and activeModeChanged has gone out.
// didSetGameOpponent in SolverViewModelSettings.cpp reads activeMode_ and acts only while it is
// AppMode::play.
void SolverViewModel::setActiveMode(AppMode value) {
    assign(activeMode_, std::move(value), &SolverViewModel::activeModeChanged,
           &SolverViewModel::didSetActiveMode);
}

// Only the text and its signal change here. isFENValid_, fenErrorMessage_ and both positions have
// setters of their own, so a caller that wants them to agree with the new text sets each of them.
void SolverViewModel::setFenText(QString value) {
    assign(fenText_, std::move(value), &SolverViewModel::fenTextChanged);
}

// currentPosition_ is the start that the one-argument setSearchResult records for a result. A
// result set after this call is tied to the new position, while one set before it keeps the old
// start.
void SolverViewModel::setCurrentPosition(Position value) {
    assign(currentPosition_, std::move(value), &SolverViewModel::currentPositionChanged);
}

// Kept apart from currentPosition_: changing the shown board does not move the start that a
// one-argument setSearchResult ties a result to.
void SolverViewModel::setDisplayedPosition(Position value) {
    assign(displayedPosition_, std::move(value), &SolverViewModel::displayedPositionChanged);
}

void SolverViewModel::setIsFENValid(bool value) {
    assign(isFENValid_, std::move(value), &SolverViewModel::isFENValidChanged);
}

void SolverViewModel::setFenErrorMessage(std::optional<QString> value) {
    assign(fenErrorMessage_, std::move(value), &SolverViewModel::fenErrorMessageChanged);
}

void SolverViewModel::setFlipBoard(bool value) {
    assign(flipBoard_, std::move(value), &SolverViewModel::flipBoardChanged);
}

// A selected square and its legal moves are two properties with two signals, and setting one
// leaves the other as it was. Clearing the selection with std::nullopt therefore does not empty
// legalMovesForSelectedSquare_.
void SolverViewModel::setSelectedSquare(std::optional<Square> value) {
    assign(selectedSquare_, std::move(value), &SolverViewModel::selectedSquareChanged);
}

void SolverViewModel::setLegalMovesForSelectedSquare(std::vector<Move> value) {
    assign(legalMovesForSelectedSquare_, std::move(value),
           &SolverViewModel::legalMovesForSelectedSquareChanged);
}

void SolverViewModel::setHighlightedMove(std::optional<Move> value) {
    assign(highlightedMove_, std::move(value), &SolverViewModel::highlightedMoveChanged);
}

// highlightedMove_ and arrowMove_ are separate properties: setting either one leaves the other as
// it was.
void SolverViewModel::setArrowMove(std::optional<Move> value) {
    assign(arrowMove_, std::move(value), &SolverViewModel::arrowMoveChanged);
}

void SolverViewModel::setBoardCursor(Square value) {
    assign(boardCursor_, std::move(value), &SolverViewModel::boardCursorChanged);
}

void SolverViewModel::setDragSource(std::optional<Square> value) {
    assign(dragSource_, std::move(value), &SolverViewModel::dragSourceChanged);
}

void SolverViewModel::setLastAnnouncement(std::optional<QString> value) {
    assign(lastAnnouncement_, std::move(value), &SolverViewModel::lastAnnouncementChanged);
}

void SolverViewModel::setPendingPromotion(std::optional<PendingPromotion> value) {
    assign(pendingPromotion_, std::move(value), &SolverViewModel::pendingPromotionChanged);
}

// Stored as given, with no check against the length of any line, so whatever range the step must
// keep is the caller's to keep. The same holds for activePvLineIndex_ and trainerCurrentStep_
// below.
void SolverViewModel::setActivePvStep(int value) {
    assign(activePvStep_, std::move(value), &SolverViewModel::activePvStepChanged);
}

void SolverViewModel::setIsPlayingAutoplay(bool value) {
    assign(isPlayingAutoplay_, std::move(value), &SolverViewModel::isPlayingAutoplayChanged);
}

void SolverViewModel::setActivePvLineIndex(int value) {
    assign(activePvLineIndex_, std::move(value), &SolverViewModel::activePvLineIndexChanged);
}

void SolverViewModel::setSearchGoal(SearchGoal value) {
    assign(searchGoal_, std::move(value), &SolverViewModel::searchGoalChanged);
}

// Not clamped here, unlike maxDepth_ in SolverViewModelSettings.cpp, whose setter clamps to
// settingBounds::maxDepth. Any bound on the number of moves is kept by the caller.
void SolverViewModel::setTargetMateMoves(int value) {
    assign(targetMateMoves_, std::move(value), &SolverViewModel::targetMateMovesChanged);
}

// startSyzygyLoad's GUI callback calls this only for the answer to the newest load request, so an
// older load that finishes later does not overwrite the size.
void SolverViewModel::setSyzygyLargest(int value) {
    assign(syzygyLargest_, std::move(value), &SolverViewModel::syzygyLargestChanged);
}

// From the load callback this receives syzygyRefusalWarning's text. That is no value when no file
// was refused, and otherwise one line for each of up to five refused files.
void SolverViewModel::setSyzygyWarning(std::optional<QString> value) {
    assign(syzygyWarning_, std::move(value), &SolverViewModel::syzygyWarningChanged);
}

void SolverViewModel::setProblemSolution(std::optional<ProblemSolution> value) {
    assign(problemSolution_, std::move(value), &SolverViewModel::problemSolutionChanged);
}

void SolverViewModel::setMateVerification(std::optional<MateVerificationStatus> value) {
    assign(mateVerification_, std::move(value), &SolverViewModel::mateVerificationChanged);
}

void SolverViewModel::setSolutionTree(SolutionTreeNode::Ptr value) {
    assign(solutionTree_, std::move(value), &SolverViewModel::solutionTreeChanged);
}

void SolverViewModel::setIsSolving(bool value) {
    assign(isSolving_, std::move(value), &SolverViewModel::isSolvingChanged);
}

// Ties the result to currentPosition_ as it is at this moment. The start is copied into
// searchResultStart_, so a later change of currentPosition_ leaves it alone.
void SolverViewModel::setSearchResult(std::optional<SearchResult> value) {
    setSearchResult(std::move(value), currentPosition_);
}

void SolverViewModel::setSearchResult(std::optional<SearchResult> value, const Position& from) {
    // Returns early only when all three match: the same result, a result not marked as a game
    // line, and the same start. Example: a search result equal to a shown game line from the same
    // start is still stored and signalled, because searchResultIsGame_ goes from true to false.
    if (searchResult_ == value && !searchResultIsGame_ && searchResultStart_ == from) return;
    searchResult_ = std::move(value);
    searchResultStart_ = from;
    searchResultIsGame_ = false;
    // Emitted after result, start and flag are all stored, so a handler of searchResultChanged
    // sees the three agree.
    emit searchResultChanged();
}

// Packs a fixed list of moves played from `from` into the same SearchResult shape that
// setSearchResult stores, with the line as its single SearchLine. Setting searchResultIsGame_ to
// true keeps it apart from a search result of equal content in both early-return checks.
void SolverViewModel::showGameLine(const Position& from, const std::vector<Move>& moves) {
    // The SAN moves and the formatted string come from one formatPV call against `from`, so the
    // line and the result carry the same text.
    const auto formatted = notation_.formatPV(moves, from);
    SearchLine line;
    // An empty list gives no best move and an empty variation, and the move count passed to
    // SearchResult is then 0.
    line.bestMove = moves.empty() ? std::nullopt : std::optional<Move>(moves.front());
    line.principalVariation = moves;
    line.pvSAN = formatted.sanMoves;
    line.formattedPV = formatted.formattedString;
    std::optional<SearchResult> result =
        SearchResult(line.bestMove, moves, 0, false, std::nullopt, static_cast<int>(moves.size()),
                     0, 0, formatted.sanMoves, formatted.formattedString, {line});
    // The mirror of setSearchResult's check. Showing the same line from the same start again
    // returns without a signal, while a line that replaces a search result of equal content still
    // signals.
    if (searchResult_ == result && searchResultIsGame_ && searchResultStart_ == from) return;
    searchResult_ = std::move(result);
    searchResultStart_ = from;
    searchResultIsGame_ = true;
    emit searchResultChanged();
}

void SolverViewModel::setLiveProgress(std::optional<SearchProgress> value) {
    assign(liveProgress_, std::move(value), &SolverViewModel::liveProgressChanged);
}

void SolverViewModel::setExternalEngineOptions(std::vector<UCIOption> value) {
    assign(externalEngineOptions_, std::move(value),
           &SolverViewModel::externalEngineOptionsChanged);
}

void SolverViewModel::setExternalOptionWarning(std::optional<QString> value) {
    assign(externalOptionWarning_, std::move(value),
           &SolverViewModel::externalOptionWarningChanged);
}

void SolverViewModel::setExternalEngineName(std::optional<QString> value) {
    assign(externalEngineName_, std::move(value), &SolverViewModel::externalEngineNameChanged);
}

void SolverViewModel::setExternalAnalysis(std::vector<ExternalAnalysisLine> value) {
    assign(externalAnalysis_, std::move(value), &SolverViewModel::externalAnalysisChanged);
}

void SolverViewModel::setIsExternalAnalyzing(bool value) {
    assign(isExternalAnalyzing_, std::move(value), &SolverViewModel::isExternalAnalyzingChanged);
}

void SolverViewModel::setExternalError(std::optional<QString> value) {
    assign(externalError_, std::move(value), &SolverViewModel::externalErrorChanged);
}

void SolverViewModel::setShowPGNSheet(bool value) {
    assign(showPGNSheet_, std::move(value), &SolverViewModel::showPGNSheetChanged);
}

void SolverViewModel::setShowPGNFileImporter(bool value) {
    assign(showPGNFileImporter_, std::move(value), &SolverViewModel::showPGNFileImporterChanged);
}

void SolverViewModel::setShowPGNGamePicker(bool value) {
    assign(showPGNGamePicker_, std::move(value), &SolverViewModel::showPGNGamePickerChanged);
}

void SolverViewModel::setPgnFileSummaries(std::vector<PGNGameSummary> value) {
    assign(pgnFileSummaries_, std::move(value), &SolverViewModel::pgnFileSummariesChanged);
}

void SolverViewModel::setPgnFileName(std::optional<QString> value) {
    assign(pgnFileName_, std::move(value), &SolverViewModel::pgnFileNameChanged);
}

void SolverViewModel::setStoreProblemMessage(std::optional<QString> value) {
    // Only clearing resets the two flags; setting a new message leaves them as they are. The reset
    // happens before assign(), so anything reacting to storeProblemMessageChanged already sees
    // both flags false.
    if (!value) {
        // Told: what comes later is told anew.
        storeProblemNamesSettings_ = false;
        storeProblemNamesData_ = false;
    }
    assign(storeProblemMessage_, std::move(value), &SolverViewModel::storeProblemMessageChanged);
}

void SolverViewModel::setPgnImportError(std::optional<QString> value) {
    assign(pgnImportError_, std::move(value), &SolverViewModel::pgnImportErrorChanged);
}

void SolverViewModel::setEditorSelectedPiece(std::optional<Piece> value) {
    assign(editorSelectedPiece_, std::move(value), &SolverViewModel::editorSelectedPieceChanged);
}

// The undo and redo stacks are replaced whole. Pushing or popping one position means passing the
// complete new stack, and each call sends one signal.
void SolverViewModel::setEditorUndoStack(std::vector<Position> value) {
    assign(editorUndoStack_, std::move(value), &SolverViewModel::editorUndoStackChanged);
}

void SolverViewModel::setEditorRedoStack(std::vector<Position> value) {
    assign(editorRedoStack_, std::move(value), &SolverViewModel::editorRedoStackChanged);
}

// The second setter here with a change effect: didSetTrainerState runs once trainerState_ holds
// the new state and trainerStateChanged has gone out.
void SolverViewModel::setTrainerState(TrainerState value) {
    assign(trainerState_, std::move(value), &SolverViewModel::trainerStateChanged,
           &SolverViewModel::didSetTrainerState);
}

void SolverViewModel::setTrainerFeedbackMessage(std::optional<QString> value) {
    assign(trainerFeedbackMessage_, std::move(value),
           &SolverViewModel::trainerFeedbackMessageChanged);
}

void SolverViewModel::setCurrentPreset(PuzzlePreset value) {
    assign(currentPreset_, std::move(value), &SolverViewModel::currentPresetChanged);
}

void SolverViewModel::setTrainerSolutionPv(std::vector<Move> value) {
    assign(trainerSolutionPv_, std::move(value), &SolverViewModel::trainerSolutionPvChanged);
}

void SolverViewModel::setTrainerCurrentStep(int value) {
    assign(trainerCurrentStep_, std::move(value), &SolverViewModel::trainerCurrentStepChanged);
}

void SolverViewModel::setTrainerHintSquare(std::optional<Square> value) {
    assign(trainerHintSquare_, std::move(value), &SolverViewModel::trainerHintSquareChanged);
}

void SolverViewModel::setLibraryPuzzles(std::vector<LibraryPuzzle> value) {
    assign(libraryPuzzles_, std::move(value), &SolverViewModel::libraryPuzzlesChanged);
}

void SolverViewModel::setTrainingRecords(std::vector<TrainingRecord> value) {
    assign(trainingRecords_, std::move(value), &SolverViewModel::trainingRecordsChanged);
}

void SolverViewModel::setShowLibrarySheet(bool value) {
    assign(showLibrarySheet_, std::move(value), &SolverViewModel::showLibrarySheetChanged);
}

void SolverViewModel::setShowTrainingSheet(bool value) {
    assign(showTrainingSheet_, std::move(value), &SolverViewModel::showTrainingSheetChanged);
}

void SolverViewModel::setActiveLibraryPuzzleID(std::optional<QUuid> value) {
    assign(activeLibraryPuzzleID_, std::move(value),
           &SolverViewModel::activeLibraryPuzzleIDChanged);
}

void SolverViewModel::setActiveOnlinePuzzle(std::optional<OnlinePuzzle> value) {
    assign(activeOnlinePuzzle_, std::move(value), &SolverViewModel::activeOnlinePuzzleChanged);
}

void SolverViewModel::setIsOnlineLoading(bool value) {
    assign(isOnlineLoading_, std::move(value), &SolverViewModel::isOnlineLoadingChanged);
}

void SolverViewModel::setOnlineErrorMessage(std::optional<QString> value) {
    assign(onlineErrorMessage_, std::move(value), &SolverViewModel::onlineErrorMessageChanged);
}

void SolverViewModel::setSavedPuzzles(std::vector<OnlinePuzzle> value) {
    assign(savedPuzzles_, std::move(value), &SolverViewModel::savedPuzzlesChanged);
}

void SolverViewModel::setShowSavedPuzzlesSheet(bool value) {
    assign(showSavedPuzzlesSheet_, std::move(value),
           &SolverViewModel::showSavedPuzzlesSheetChanged);
}

void SolverViewModel::setShowLoadByIdSheet(bool value) {
    assign(showLoadByIdSheet_, std::move(value), &SolverViewModel::showLoadByIdSheetChanged);
}

void SolverViewModel::setSelectedOnlineTheme(QString value) {
    assign(selectedOnlineTheme_, std::move(value), &SolverViewModel::selectedOnlineThemeChanged);
}

void SolverViewModel::setSelectedOnlineDifficulty(LichessPuzzleDifficulty value) {
    assign(selectedOnlineDifficulty_, std::move(value),
           &SolverViewModel::selectedOnlineDifficultyChanged);
}

void SolverViewModel::setSelectedOnlineColor(std::optional<Color> value) {
    assign(selectedOnlineColor_, std::move(value), &SolverViewModel::selectedOnlineColorChanged);
}

void SolverViewModel::setPlayerSide(Color value) {
    assign(playerSide_, std::move(value), &SolverViewModel::playerSideChanged);
}

// Moves and their SAN texts are two separate vectors with separate signals. Nothing here keeps
// their lengths equal, so a caller that changes one sets the other as well.
void SolverViewModel::setPlayedGameMoves(std::vector<Move> value) {
    assign(playedGameMoves_, std::move(value), &SolverViewModel::playedGameMovesChanged);
}

void SolverViewModel::setGameMoveSANs(std::vector<QString> value) {
    assign(gameMoveSANs_, std::move(value), &SolverViewModel::gameMoveSANsChanged);
}

void SolverViewModel::setGameResult(GameResult value) {
    // Written out instead of using assign() because of the participants kept below. An equal
    // result returns before anything else, so no signal goes out and the kept names are not taken
    // again.
    if (gameResult_ == value) return;
    gameResult_ = std::move(value);
    // A finished game keeps the names of who played it, whatever the settings say later.
    if (gameResult_ == GameResult::inProgress())
        endedGameParticipants_.reset();
    else if (!endedGameParticipants_)
        endedGameParticipants_ = gameParticipants();
    // Emitted after endedGameParticipants_ is settled, so a handler of gameResultChanged already
    // sees the names for an ended game. Example: going from inProgress to an ended result takes
    // gameParticipants(); a later change to another ended result keeps that first snapshot; a
    // return to inProgress clears it.
    emit gameResultChanged();
}

void SolverViewModel::setShowNewGameConfirmation(bool value) {
    assign(showNewGameConfirmation_, std::move(value),
           &SolverViewModel::showNewGameConfirmationChanged);
}

// The whole history is replaced at once, so adding one key means passing the full vector again.
void SolverViewModel::setPositionHistoryKeys(std::vector<std::uint64_t> value) {
    assign(positionHistoryKeys_, std::move(value), &SolverViewModel::positionHistoryKeysChanged);
}

void SolverViewModel::setGameEngineMessage(std::optional<QString> value) {
    assign(gameEngineMessage_, std::move(value), &SolverViewModel::gameEngineMessageChanged);
}

void SolverViewModel::setAnalysisError(std::optional<QString> value) {
    assign(analysisError_, std::move(value), &SolverViewModel::analysisErrorChanged);
}

void SolverViewModel::setGameAnalysis(std::optional<GameAnalysisReport> value) {
    assign(gameAnalysis_, std::move(value), &SolverViewModel::gameAnalysisChanged);
}

void SolverViewModel::setIsAnalyzingGame(bool value) {
    assign(isAnalyzingGame_, std::move(value), &SolverViewModel::isAnalyzingGameChanged);
}

void SolverViewModel::setAnalysisProgress(AnalysisProgress value) {
    assign(analysisProgress_, std::move(value), &SolverViewModel::analysisProgressChanged);
}

void SolverViewModel::setShowGameAnalysis(bool value) {
    assign(showGameAnalysis_, std::move(value), &SolverViewModel::showGameAnalysisChanged);
}

void SolverViewModel::setAnalysisTitle(QString value) {
    assign(analysisTitle_, std::move(value), &SolverViewModel::analysisTitleChanged);
}

// didSetGameOpponent in SolverViewModelSettings.cpp reads clock_. With no clock and no played
// moves, it takes the game as not yet begun and does nothing.
void SolverViewModel::setClock(std::optional<GameClock> value) {
    assign(clock_, std::move(value), &SolverViewModel::clockChanged);
}

// didSetGameOpponent also reads isGamePaused_: while a game is paused, a change of opponent
// triggers no engine move.
void SolverViewModel::setIsGamePaused(bool value) {
    assign(isGamePaused_, std::move(value), &SolverViewModel::isGamePausedChanged);
}

void SolverViewModel::setDrawOfferMessage(std::optional<QString> value) {
    assign(drawOfferMessage_, std::move(value), &SolverViewModel::drawOfferMessageChanged);
}

} // namespace sendrovi::app
