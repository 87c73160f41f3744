// Play against the engine: game lifecycle, the engine opponents, clock, pause, draw offers,
// taking moves back, the saved session and the names of a game.
#include "viewmodel/SolverViewModel.h"

#include "evaluation/OpeningBook.h"
#include "models/AppLanguage.h"
#include "search/SearchEngine.h"
#include "viewmodel/GameRules.h"
#include "viewmodel/OutsideEngine.h"

#include <QCoreApplication>

#include <cmath>

namespace sendrovi::app {

namespace {

// Releases an outside engine off the GUI thread when a queued completion is dropped.
struct EngineKeeper {
    // Set on the worker before the hop to the GUI thread. The GUI-side handler moves it out,
    // leaving it empty.
    std::shared_ptr<UCIEngine> engine;
    ~EngineKeeper() {
        // Runs only if the engine was never taken, that is, when the queued GUI call was dropped.
        // The engine is then retired rather than destroyed in place.
        if (engine) EngineRetirement::shared().retire(std::move(engine));
    }
};

} // namespace

// ---- Lifecycle

void SolverViewModel::restoreOrStartPlayGame() {
    // No moves and no clock are taken to mean there is no game to show. A saved session is tried
    // first, and a fresh game is started if none can be resumed.
    if (playedGameMoves_.empty() && !clock_) {
        if (hasSavedGameSession() && resumeSavedGameSession()) return;
        startNewGameAgainstEngine(false);
        return;
    }
    // The board is rebuilt from the start position and the recorded moves, so it matches the game
    // whatever the mode showed before.
    Position position = playInitialPosition_;
    for (const Move& move : playedGameMoves_)
        position.makeMove(move);
    setDisplayedPosition(position);
    setFenText(fenOf(position));
    setFlipBoard(playerSide_ == Color::black);
    setHighlightedMove(playedGameMoves_.empty() ? std::nullopt
                                                : std::optional<Move>(playedGameMoves_.back()));
    updateGameResult();
    // If the engine is to move in a running game, it is asked to move again, for example after a
    // mode switch.
    if (!isGamePaused_ && isEngineTurn() && gameResult_ == GameResult::inProgress() &&
        gameHasLegalMoves())
        triggerEngineMove();
}

void SolverViewModel::requestNewGameAgainstEngine() {
    // Confirmation is asked for only when a game with moves is still running. A finished or empty
    // game is replaced at once.
    if (!playedGameMoves_.empty() && gameResult_ == GameResult::inProgress()) {
        setShowNewGameConfirmation(true);
        return;
    }
    startNewGameAgainstEngine(false);
}

void SolverViewModel::startNewGameAgainstEngine(bool, std::optional<Position> from) {
    setShowNewGameConfirmation(false);
    // The old session is removed first. savePlaySession at the end writes the new game's session.
    removeSetting(SavedGameSession::kSettingsKey);
    cancelSolve();
    stopAutoplay();
    if (clockTimer_) services_.scheduler->cancel(clockTimer_);
    clockTimer_ = 0;
    setPendingPromotion(std::nullopt);
    setSelectedSquare(std::nullopt);
    setLegalMovesForSelectedSquare({});

    // The board is reset through loadFEN, using the given position or a default-constructed
    // Position.
    loadFEN(fenOf(from.value_or(Position())));
    if (activeMode_ != AppMode::play) {
        // isStartingNewGame_ is true only while the mode switches to play.
        isStartingNewGame_ = true;
        setActiveMode(AppMode::play);
        isStartingNewGame_ = false;
    }
    // The start position is taken after loadFEN and the mode change, from the board they produced.
    playInitialPosition_ = displayedPosition_;
    // The side fixed for this game. onPlayerSideChanged compares the setting against it.
    gamePlayerSide_ = playerSide_;
    setFlipBoard(playerSide_ == Color::black);
    setPlayedGameMoves({});
    setGameMoveSANs({});
    // The repetition history starts with the start position's key, so the start position itself
    // counts toward repetitions.
    setPositionHistoryKeys({displayedPosition_.zobristKey});
    setGameResult(GameResult::inProgress());
    setIsGamePaused(false);
    setDrawOfferMessage(std::nullopt);
    setGameEngineMessage(std::nullopt);
    setHighlightedMove(std::nullopt);
    setArrowMove(std::nullopt);

    if (gameEngine_) {
        // The opponent keeps its process between games; errors here are not the user's concern.
        services_.taskRunner->start([engine = gameEngine_] { (void)engine->newGame(); });
    }
    startFreshClock();
    updateGameResult();
    savePlaySession();
    // When the player has black in a game started from the normal start position, the engine makes
    // the first move.
    if (isEngineTurn()) triggerEngineMove();
}

void SolverViewModel::playEditorPositionAgainstEngine() {
    if (!canLeaveEditorWithPosition()) return;
    startNewGameAgainstEngine(true, displayedPosition_);
}

void SolverViewModel::onPlayerSideChanged() {
    // Changing the side during a game starts a new one. Setting the side back to the game's side
    // does nothing.
    if (playerSide_ != gamePlayerSide_) startNewGameAgainstEngine(true);
}

bool SolverViewModel::isEngineMatch() const {
    // An engine match without a configured engine path is treated as a normal game.
    return gameOpponent_ == GameOpponent::engineMatch && uciEnginePath_.has_value();
}

bool SolverViewModel::choosesExternalOpponent() const {
    return gameOpponent_ == GameOpponent::external || gameOpponent_ == GameOpponent::engineMatch;
}

bool SolverViewModel::usesExternalOpponent() const {
    return choosesExternalOpponent() && uciEnginePath_.has_value();
}

bool SolverViewModel::usesEngineThinkingTime() const {
    return engineStrength_ == EngineStrength::ruvo || usesExternalOpponent();
}

bool SolverViewModel::isEngineTurn() const {
    // In an engine match every move is an engine move; otherwise the engine moves whenever the
    // side to move is not the player's.
    return isEngineMatch() || displayedPosition_.sideToMove != playerSide_;
}

bool SolverViewModel::gameHasLegalMoves() const {
    return moveGen_.hasLegalMove(displayedPosition_);
}

// Plays `move` on the game's board and appends it, its SAN and the new position's key to the
// game; the move is marked on the board. Returns its SAN.
QString SolverViewModel::appendGameMove(const Move& move) {
    // SAN is computed from the position before the move is made, because notation depends on it.
    const QString san = QString::fromStdString(notation_.moveToSAN(move, displayedPosition_));
    Position position = displayedPosition_;
    position.makeMove(move);
    setDisplayedPosition(position);
    // The lists are copied, extended and handed to their setters as whole new vectors rather than
    // changed in place.
    auto moves = playedGameMoves_;
    moves.push_back(move);
    setPlayedGameMoves(std::move(moves));
    auto sans = gameMoveSANs_;
    sans.push_back(san);
    setGameMoveSANs(std::move(sans));
    auto keys = positionHistoryKeys_;
    keys.push_back(position.zobristKey);
    setPositionHistoryKeys(std::move(keys));
    setHighlightedMove(move);
    return san;
}

void SolverViewModel::executePlayerGameMove(const Move& move) {
    // The mover is read before the move changes the side to move, so the clock charges the correct
    // side.
    const Color mover = displayedPosition_.sideToMove;
    const QString san = appendGameMove(move);
    setArrowMove(std::nullopt);
    setDrawOfferMessage(std::nullopt);
    if (clock_) {
        GameClock clock = *clock_;
        clock.completeMove(mover, services_.now());
        setClock(clock);
    }
    updateGameResult();
    savePlaySession();
    // No engine reply is requested when the player's move ended the game or left no legal move.
    if (gameResult_ == GameResult::inProgress() && gameHasLegalMoves()) triggerEngineMove();
}

void SolverViewModel::triggerEngineMove() {
    // Every caller can reach this point. The guard keeps the engine from moving outside play,
    // after the end, while paused, on the player's turn or in a position with no legal move.
    if (activeMode_ != AppMode::play || gameResult_ != GameResult::inProgress() || isGamePaused_ ||
        !isEngineTurn() || !gameHasLegalMoves())
        return;
    // In an engine match, the built-in engine plays playerSide_'s side and the outside engine
    // plays the other.
    const bool builtInSide = isEngineMatch() && displayedPosition_.sideToMove == playerSide_;
    if (usesExternalOpponent() && !builtInSide)
        triggerExternalEngineMove(*uciEnginePath_);
    else
        triggerOwnEngineMove();
}

void SolverViewModel::updateGameResult() {
    if (activeMode_ != AppMode::play) return;
    const auto check =
        gameRules::detectResult(displayedPosition_, positionHistoryKeys_, gameResult_);
    setGameResult(check.result);
    if (check.endedOnBoard) finishGame();
}

void SolverViewModel::finishGame() {
    cancelSolve();
    if (clock_) {
        GameClock clock = *clock_;
        clock.stop(services_.now());
        setClock(clock);
    }
    if (clockTimer_) services_.scheduler->cancel(clockTimer_);
    clockTimer_ = 0;
    // A game that ends while paused is no longer marked as paused.
    setIsGamePaused(false);
    savePlaySession();
}

bool SolverViewModel::canTakeBack() const {
    // Take-back is refused while an engine is thinking, while paused and during engine matches.
    return activeMode_ == AppMode::play && !playedGameMoves_.empty() && !isSolving_ &&
           !isGamePaused_ && !isEngineMatch();
}

bool SolverViewModel::canOfferDraw() const {
    // A draw can be offered only on the player's own turn.
    return activeMode_ == AppMode::play && gameResult_ == GameResult::inProgress() &&
           !isGamePaused_ && !isSolving_ && !isEngineTurn();
}

// A pause does not stop the user from giving up.
bool SolverViewModel::canResign() const {
    return activeMode_ == AppMode::play && !playedGameMoves_.empty() &&
           gameResult_ == GameResult::inProgress() && !isSolving_ && !isEngineMatch();
}

void SolverViewModel::resignGame() {
    if (!canResign()) return;
    // The player resigns, so the win goes to the opposite colour.
    setGameResult(GameResult::resigned(opposite(playerSide_)));
    finishGame();
}

// ---- The built-in engine

void SolverViewModel::triggerOwnEngineMove() {
    cancelSolve();
    setIsSolving(true);
    const Position position = displayedPosition_;
    const Color engineSide = position.sideToMove;
    const EngineStrength strength = engineStrength_;
    const auto level = engineStrength::settings(strength, engineThinkingSeconds_);
    const QDateTime now = services_.now();
    // A clock gives the engine's remaining time for the search limits. Without a clock only the
    // level's thinking time applies.
    const std::optional<double> remaining =
        clock_ ? std::optional<double>(clock_->remaining(engineSide, now)) : std::nullopt;
    const double increment = clock_ ? static_cast<double>(clock_->control.incrementSeconds) : 0.0;
    const auto limits = gameRules::engineTimeLimits(level.thinkingSeconds, remaining, increment);
    // The generation is captured so that results are checked against it, together with the job.
    const QUuid generation = positionGeneration_;
    const QString fen = fenOf(position);

    JobHandle job = registerJob();
    searchTask_ = job;
    QPointer<SolverViewModel> self(this);
    // A current answer counts only in play mode and on the same board.
    const auto sameBoard = [fen](const SolverViewModel& model) {
        return model.activeMode_ == AppMode::play && fenOf(model.displayedPosition_) == fen;
    };

    // The book is used only for the first bookPlies half-moves. For example, with 8 book plies it
    // can answer while 0 to 7 moves have been played.
    if (useOpeningBook_ &&
        playedGameMoves_.size() < static_cast<std::size_t>(engineStrength::bookPlies(strength))) {
        const auto book = OpeningBook::shared().pick(position, strength == EngineStrength::beginner,
                                                     services_.randomUnit);
        if (book) {
            // The book move is played after 0.3 seconds, through the same checks as a searched
            // move.
            services_.scheduler->startSingleShot(
                0.3, [self, job, generation, sameBoard, move = *book, engineSide] {
                    SolverViewModel* model = self.data();
                    if (!model || !model->isCurrent(job, generation) || !sameBoard(*model)) return;
                    model->setIsSolving(false);
                    model->applyEngineMove(move, engineSide);
                });
            return;
        }
    }

    // Only ruvo strength searches with several threads. Every other level uses one.
    const int threads = strength == EngineStrength::ruvo ? searchThreads_ : 1;
    const int depth = static_cast<int>(level.maxDepth);
    const int lines = static_cast<int>(level.candidateLines);
    const qint64 margin = level.marginCentipawns;
    // A fresh engine per move, built on the worker: clearing its tables would hold up the tap
    // that made the move. The job's stop token cancels it.
    services_.taskRunner->start([self, job, generation, backend = services_.solverBackend,
                                 threads, position, depth, limits, lines, margin, sameBoard,
                                 engineSide] {
        const auto engine = backend->makeSearchEngine(threads);
        SearchResult result = engine->solve(position, depth, limits.hard, limits.soft, std::nullopt,
                                            lines, {}, job->stopToken());
        publish(
            self, job, generation,
            [sameBoard, result = std::move(result), margin, engineSide](SolverViewModel& model) {
                if (!sameBoard(model)) return;
                model.setIsSolving(false);
                // chooseMove picks among the candidate lines within the margin. If it picks
                // nothing, the best move is used; with neither, no move is played but the thinking
                // flag is cleared.
                std::optional<Move> move =
                    engineStrength::chooseMove(result.lines, margin, model.services_.randomUnit);
                if (!move) move = result.bestMove;
                if (move) model.applyEngineMove(*move, engineSide);
            });
    });
}

void SolverViewModel::applyEngineMove(const Move& move, Color engineSide) {
    const auto legal = moveGen_.generateLegalMoves(displayedPosition_);
    // A move that is not legal in the current position is ignored.
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) return;
    const QString san = appendGameMove(move);
    announceReply(san);
    if (clock_) {
        GameClock clock = *clock_;
        clock.completeMove(engineSide, services_.now());
        setClock(clock);
    }
    updateGameResult();
    savePlaySession();
    // In an engine match, each applied move requests the next one, so the two engines alternate
    // until the game ends.
    if (isEngineMatch() && gameResult_ == GameResult::inProgress() && gameHasLegalMoves())
        triggerEngineMove();
}

// ---- The outside opponent

void SolverViewModel::triggerExternalEngineMove(const QString& path) {
    cancelSolve();
    setIsSolving(true);
    JobHandle job = registerJob();
    searchTask_ = job;
    // An engine that is already connected is reused for every move instead of being started again.
    if (gameEngine_) {
        startExternalMoveRequest(job, gameEngine_, path);
        return;
    }

    // Connect first; the engine is kept on the GUI thread, then the move is asked for.
    const QUuid generation = positionGeneration_;
    const std::string file = path.toStdString();
    const std::string options = uciEngineOptions_.toStdString();
    const std::optional<int> elo = externalEloLimit_;
    // Path, options and Elo limit may change while the engine starts; each change counts here.
    const int settingsSerial = gameEngineStopRequests_;
    QPointer<SolverViewModel> self(this);
    services_.taskRunner->start([self, job, generation, file, options, elo, path, settingsSerial] {
        // Connecting runs on the worker and can be stopped through the job's stop token.
        auto connected = connectOpponent(file, options, elo, job->stopToken());
        if (!connected) {
            publish(self, job, generation, [error = connected.error()](SolverViewModel& model) {
                // A failed connection hands the move to the built-in engine, with the error as the
                // message.
                model.fallBackToOwnEngine(localized(error.userText()));
            });
            return;
        }
        // The keeper carries the engine across to the GUI thread. If that call is dropped, its
        // destructor still retires the engine.
        auto keeper = std::make_shared<EngineKeeper>();
        keeper->engine = connected->engine;
        postToGui(self, [job, generation, keeper, path, settingsSerial, name = connected->name,
                         unknown = connected->unknownOptions,
                         limited = connected->strengthLimited](SolverViewModel& model) {
            std::shared_ptr<UCIEngine> engine = std::move(keeper->engine);
            if (model.gameEngineStopRequests_ != settingsSerial) {
                // Started with settings that no longer hold: never the opponent. The move is
                // asked for again under the settings as they are now.
                EngineRetirement::shared().retire(std::move(engine));
                if (!model.isCurrent(job, generation)) return;
                model.setIsSolving(false);
                model.triggerEngineMove();
                return;
            }
            // When an engine is already attached, the new connection is retired and the move
            // request uses the attached one.
            if (model.gameEngine_) {
                // Another connection won the race: keep that one.
                EngineRetirement::shared().retire(std::move(engine));
            } else {
                QStringList notes;
                std::vector<QString> names;
                for (const auto& option : unknown)
                    names.push_back(QString::fromStdString(option));
                if (const auto note = unknownOptionsNote(names))
                    notes << *note + QStringLiteral(".");
                if (!limited)
                    notes << localizedFormat(
                        "%@ kann seine Spielstärke nicht begrenzen und spielt mit voller Stärke.",
                        {QString::fromStdString(name)});
                // Notes about unknown options and a missing strength limit are joined into one
                // message. With neither, any old message is cleared.
                model.setGameEngineMessage(notes.isEmpty() ? std::nullopt
                                                           : std::optional(notes.join(' ')));
                model.gameEngine_ = std::move(engine);
                model.gameEngineName_ = QString::fromStdString(name);
                model.setExternalEngineName(QString::fromStdString(name));
            }
            // A stale job still leaves the new engine connected for later moves; only this move
            // request is skipped.
            if (!model.isCurrent(job, generation)) return;
            model.startExternalMoveRequest(job, model.gameEngine_, path);
        });
    });
}

void SolverViewModel::startExternalMoveRequest(JobHandle job, std::shared_ptr<UCIEngine> engine,
                                               const QString&) {
    // Everything the request needs is copied on the GUI thread before the worker starts.
    const Position position = displayedPosition_;
    const Color engineSide = position.sideToMove;
    const std::string startFEN = playInitialPosition_.fen();
    std::vector<std::string> moves;
    // The engine receives the whole game as UCI moves from the start FEN, not the current
    // position.
    for (const Move& move : playedGameMoves_)
        moves.push_back(move.uci());
    const double movetime = engineThinkingSeconds_;
    std::optional<UCIClock> uciClock;
    if (clock_) {
        const QDateTime now = services_.now();
        // With a clock, both sides' remaining times and the increment go to the engine together
        // with the movetime.
        uciClock =
            UCIClock(clock_->remaining(Color::white, now), clock_->remaining(Color::black, now),
                     static_cast<double>(clock_->control.incrementSeconds));
    }
    const QUuid generation = positionGeneration_;
    QPointer<SolverViewModel> self(this);
    services_.taskRunner->start([self, job, engine = std::move(engine), position, engineSide,
                                 startFEN, moves, movetime, uciClock, generation]() mutable {
        auto answer = engine->bestMove(startFEN, moves, movetime, uciClock, job->stopToken());
        engine.reset(); // never released on the GUI thread
        publish(self, job, generation,
                [position, engineSide, answer = std::move(answer)](SolverViewModel& model) {
                    // An answer that arrives after leaving play mode is dropped without falling
                    // back.
                    if (model.activeMode_ != AppMode::play) return;
                    if (!answer) {
                        model.fallBackToOwnEngine(localized(answer.error().userText()));
                        return;
                    }
                    // An answer for a board that has changed is dropped without falling back.
                    if (fenOf(model.displayedPosition_) != fenOf(position)) return;
                    // A missing best move becomes the text "(none)". It fails to parse and is
                    // reported as an illegal move.
                    const std::string text = answer->value_or("(none)");
                    if (const auto move = Move::fromUCI(text, position)) {
                        model.setIsSolving(false);
                        model.applyEngineMove(*move, engineSide);
                        return;
                    }
                    model.fallBackToOwnEngine(localized(UCIError::illegalMove(text).userText()));
                });
    });
}

// Only for a current job (publish).
void SolverViewModel::fallBackToOwnEngine(const QString& description) {
    // The outside engine is dropped first, so the next outside move starts a new connection.
    stopGameEngine();
    setGameEngineMessage(localizedFormat("%@ Halvmark übernimmt diesen Zug.", {description}));
    triggerOwnEngineMove();
}

void SolverViewModel::stopGameEngine() {
    // retire takes the engine by move, and the reset afterwards guarantees the pointer is empty.
    if (gameEngine_) EngineRetirement::shared().retire(std::move(gameEngine_));
    gameEngine_.reset();
    gameEngineName_.reset();
}

void SolverViewModel::stopOutsideEngines() {
    stopGameEngine();
    // The analysis engine slot is cancelled as well, so no outside engine keeps working.
    if (analysisEngineSlot_) analysisEngineSlot_->cancel();
}

// ---- Clock and pause

void SolverViewModel::startFreshClock() {
    // With no time control the clock is cleared, and startClockTimer then starts no timer.
    if (timeControl_) {
        GameClock clock(*timeControl_);
        clock.start(displayedPosition_.sideToMove, services_.now());
        setClock(clock);
    } else {
        setClock(std::nullopt);
    }
    startClockTimer();
}

void SolverViewModel::startClockTimer() {
    // Any running timer is cancelled first, so only one ticking timer exists at a time.
    if (clockTimer_) services_.scheduler->cancel(clockTimer_);
    clockTimer_ = 0;
    if (!clock_) return;
    QPointer<SolverViewModel> self(this);
    // Checks for a flag fall every 0.1 seconds. The QPointer makes a tick after the view model is
    // destroyed do nothing.
    clockTimer_ = services_.scheduler->startRepeating(0.1, [self] {
        if (SolverViewModel* model = self.data()) model->checkClock();
    });
}

void SolverViewModel::checkClock() {
    if (activeMode_ != AppMode::play || gameResult_ != GameResult::inProgress() || isGamePaused_ ||
        !clock_)
        return;
    // flagFallResult gives a result only when a flag has fallen.
    const auto result = gameRules::flagFallResult(*clock_, displayedPosition_, services_.now());
    if (!result) return;
    setGameResult(*result);
    finishGame();
}

bool SolverViewModel::canPause() const {
    // Unlike canResume, pausing does not require play mode.
    return gameResult_ == GameResult::inProgress() && !isGamePaused_;
}

bool SolverViewModel::canResume() const {
    return isGamePaused_ && activeMode_ == AppMode::play && gameResult_ == GameResult::inProgress();
}

bool SolverViewModel::canTogglePause() const {
    return isGamePaused_ ? canResume() : canPause();
}

void SolverViewModel::pauseGame() {
    if (!canPause()) return;
    cancelSolve();
    if (clock_) {
        GameClock clock = *clock_;
        // The clock is stopped so that paused time is charged to neither side.
        clock.stop(services_.now());
        setClock(clock);
    }
    if (clockTimer_) services_.scheduler->cancel(clockTimer_);
    clockTimer_ = 0;
    setIsGamePaused(true);
    savePlaySession();
}

void SolverViewModel::resumeGame() {
    if (!canResume()) return;
    setIsGamePaused(false);
    if (clock_) {
        GameClock clock = *clock_;
        // The clock starts again for the side to move at the moment of resuming.
        clock.start(displayedPosition_.sideToMove, services_.now());
        setClock(clock);
    }
    startClockTimer();
    // When the engine was to move at the pause, its move is requested again, because pauseGame
    // cancelled the search.
    if (isEngineTurn() && gameHasLegalMoves()) triggerEngineMove();
}

void SolverViewModel::togglePause() {
    if (isGamePaused_)
        resumeGame();
    else
        pauseGame();
}

// ---- Draw offers

void SolverViewModel::offerDraw() {
    if (!canOfferDraw()) return;
    cancelSolve();
    setIsSolving(true);
    setDrawOfferMessage(std::nullopt);
    const Position position = displayedPosition_;
    const int halfMoves = static_cast<int>(playedGameMoves_.size());
    const EngineStrength strength = engineStrength_;
    const QUuid generation = positionGeneration_;
    JobHandle job = registerJob();
    searchTask_ = job;
    QPointer<SolverViewModel> self(this);
    services_.taskRunner->start([self, job, backend = services_.solverBackend, position, halfMoves,
                                 strength, generation] {
        const auto engine = backend->makeSearchEngine(1);
        // The opponent decides with its own short search: a fresh single-threaded engine, depth 8,
        // 0.4 seconds and one line, whatever strength is set.
        const SearchResult result =
            engine->solve(position, 8, 0.4, std::nullopt, std::nullopt, 1, {}, job->stopToken());
        publish(self, job, generation,
                [halfMoves, strength, score = result.score](SolverViewModel& model) {
                    model.setIsSolving(false);
                    // The score comes from searching the position with the player to move. It is
                    // judged together with the strength and the number of half-moves played.
                    if (gameRules::engineAcceptsDraw(score, strength, halfMoves)) {
                        model.setGameResult(GameResult::drawAgreed());
                        model.setDrawOfferMessage(
                            localizedFormat("%@ nimmt das Remis an.", {model.opponentName()}));
                        model.finishGame();
                    } else {
                        model.setDrawOfferMessage(
                            localizedFormat("%@ lehnt das Remis ab.", {model.opponentName()}));
                    }
                });
    });
}

// ---- Taking moves back

void SolverViewModel::applyPlayBoard(Position position) {
    setDisplayedPosition(std::move(position));
}

void SolverViewModel::undoGameMove() {
    if (!canTakeBack()) return;
    setSelectedSquare(std::nullopt);
    setLegalMovesForSelectedSquare({});
    setPendingPromotion(std::nullopt);
    setDrawOfferMessage(std::nullopt);
    // The old result is kept to tell whether a finished game is being reopened.
    const GameResult oldResult = gameResult_;
    setGameResult(GameResult::inProgress());

    auto moves = playedGameMoves_;
    auto sans = gameMoveSANs_;
    auto keys = positionHistoryKeys_;
    // The side to move after k moves alternates from the start position's.
    const auto sideAfter = [&](std::size_t count) {
        return count % 2 == 0 ? playInitialPosition_.sideToMove
                              : opposite(playInitialPosition_.sideToMove);
    };
    // Moves are removed until it is the player's turn, and at least one is removed. For example,
    // as white from a white start, 6 moves go back to 4 (two removed) and 5 moves go back to 4
    // (one removed).
    do {
        if (moves.empty()) break;
        moves.pop_back();
        if (!sans.empty()) sans.pop_back();
        // The history keeps at least the start position's key.
        if (keys.size() > 1) keys.pop_back();
    } while (sideAfter(moves.size()) != playerSide_);

    // Rebuilt from the start: the board's own history may not be the game's (a loaded FEN).
    Position position = playInitialPosition_;
    for (const Move& move : moves)
        position.makeMove(move);
    setPlayedGameMoves(moves);
    setGameMoveSANs(std::move(sans));
    setPositionHistoryKeys(std::move(keys));
    applyPlayBoard(std::move(position));
    setHighlightedMove(moves.empty() ? std::nullopt : std::optional<Move>(moves.back()));
    updateGameResult();

    if (clock_ && gameResult_ == GameResult::inProgress()) {
        const QDateTime now = services_.now();
        // When a finished game is reopened, the clock is checked again, because a side may already
        // have run out of time.
        if (oldResult != GameResult::inProgress()) {
            // The same flag rule as the clock's tick, the lone-king draw included.
            if (const auto flagged = gameRules::flagFallResult(*clock_, displayedPosition_, now)) {
                setGameResult(*flagged);
                finishGame();
                return;
            }
        }
        GameClock clock = *clock_;
        // The clock runs again for the side to move after the take-back.
        clock.start(displayedPosition_.sideToMove, now);
        setClock(clock);
        startClockTimer();
    }
    savePlaySession();
    if (isEngineTurn() && gameResult_ == GameResult::inProgress() && gameHasLegalMoves())
        triggerEngineMove();
}

// ---- The saved session

void SolverViewModel::saveRunningGame() {
    // Every change of the game is saved as it happens; only a running clock moves on between.
    if (!clock_ || !clock_->runningSide || gameResult_ != GameResult::inProgress()) return;
    // If this check ends the game, finishGame saves it and the save below is skipped.
    checkClock(); // a flag that fell since the last tick ends the game, which saves it
    if (gameResult_ == GameResult::inProgress()) savePlaySession();
}

void saveRunningGameOnQuit(QCoreApplication& application, SolverViewModel& viewModel) {
    // With viewModel as the connection's context, the slot runs on its thread, and the connection
    // ends if viewModel is destroyed.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &viewModel,
                     &SolverViewModel::saveRunningGame);
}

bool SolverViewModel::hasSavedGameSession() const {
    return settings().contains(QString::fromLatin1(SavedGameSession::kSettingsKey));
}

void SolverViewModel::savePlaySession() {
    SavedGameSession session;
    session.initialFEN = fenOf(playInitialPosition_);
    for (const Move& move : playedGameMoves_)
        session.playedMovesUCI.push_back(QString::fromStdString(move.uci()));
    // The side is stored as a number: 0 for white, 1 for black.
    session.playerSideRaw = playerSide_ == Color::black ? 1 : 0;
    session.engineThinkingSeconds = engineThinkingSeconds_;
    session.gameResult = gameResult_;
    session.strengthRaw = rawValue(engineStrength_);
    if (clock_) {
        GameClock stopped = *clock_;
        stopped.stop(services_.now()); // the live clock keeps running
        session.clock = stopped;
    }
    session.opponentRaw = rawValue(gameOpponent_);
    writeSetting(SavedGameSession::kSettingsKey, session.toBytes());
}

bool SolverViewModel::resumeSavedGameSession() {
    const QVariant data = settings().value(QString::fromLatin1(SavedGameSession::kSettingsKey));
    if (!data.isValid()) return false;
    // Missing, unreadable or invalid saved data makes the resume fail before any state is touched.
    const auto session = SavedGameSession::fromBytes(data.toByteArray());
    if (!session) return false;
    const auto start = Position::fromFEN(session->initialFEN.toStdString());
    if (!start) return false;

    cancelSolve();
    if (clockTimer_) services_.scheduler->cancel(clockTimer_);
    clockTimer_ = 0;
    // The saved start position becomes both the game start and the current position before the
    // moves are replayed.
    playInitialPosition_ = *start;
    setDisplayedPosition(*start);
    setCurrentPosition(*start);
    setPlayerSide(session->playerSide());
    gamePlayerSide_ = playerSide_;
    setGameResult(GameResult::inProgress());
    setDrawOfferMessage(std::nullopt);
    // A thinking time that could not come from the settings (0, negative, not finite) would
    // make the engine answer at once or never: keep the current one.
    if (std::isfinite(session->engineThinkingSeconds) && session->engineThinkingSeconds > 0)
        setEngineThinkingSeconds(session->engineThinkingSeconds);
    // Stored raw values that do not convert are ignored, and the current setting is kept.
    if (session->strengthRaw) {
        if (const auto level = engineStrength::fromRawValue(*session->strengthRaw))
            setEngineStrength(*level);
    }
    if (session->opponentRaw) {
        if (const auto opponent = gameOpponent::fromRawValue(*session->opponentRaw))
            setGameOpponent(*opponent);
    }
    setFlipBoard(playerSide_ == Color::black);

    Position position = *start;
    std::vector<Move> moves;
    std::vector<QString> sans;
    std::vector<std::uint64_t> keys{position.zobristKey};
    // Each stored move is matched against the legal moves by its UCI text. Replay stops at the
    // first move that does not match, keeping the moves before it.
    for (const QString& text : session->playedMovesUCI) {
        const auto legal = moveGen_.generateLegalMoves(position);
        if (legal.empty()) break;
        const auto found = std::find_if(legal.begin(), legal.end(), [&](const Move& move) {
            return QString::fromStdString(move.uci()) == text;
        });
        if (found == legal.end()) break;
        sans.push_back(QString::fromStdString(notation_.moveToSAN(*found, position)));
        position.makeMove(*found);
        keys.push_back(position.zobristKey);
        moves.push_back(*found);
    }
    setGameMoveSANs(std::move(sans));
    setPositionHistoryKeys(std::move(keys));
    setPlayedGameMoves(moves);
    setDisplayedPosition(position);
    setFenText(fenOf(position));
    setHighlightedMove(moves.empty() ? std::nullopt : std::optional<Move>(moves.back()));
    // The clock comes back as savePlaySession stored it, stopped.
    setClock(session->clock);

    updateGameResult();
    const auto kind = session->gameResult.kind();
    // Results that cannot be read from the board are restored only when the board itself shows the
    // game as running.
    if ((kind == GameResult::Kind::resigned || kind == GameResult::Kind::timeForfeit ||
         kind == GameResult::Kind::drawAgreed) &&
        gameResult_ == GameResult::inProgress())
        setGameResult(session->gameResult);
    // A game with a clock or an engine match resumes paused, so no time runs and no engine moves
    // until the user resumes.
    setIsGamePaused((clock_.has_value() || isEngineMatch()) &&
                    gameResult_ == GameResult::inProgress());
    if (!isGamePaused_ && isEngineTurn() && gameResult_ == GameResult::inProgress() &&
        gameHasLegalMoves())
        triggerEngineMove();
    return true;
}

// ---- Names

gameRules::Participants SolverViewModel::gameParticipants() const {
    // Names stored for an ended game take precedence over the current settings.
    if (endedGameParticipants_) return *endedGameParticipants_;
    return {playerSide_, isEngineMatch(), usesExternalOpponent(), gameEngineName_,
            externalEngineName_};
}

QString SolverViewModel::opponentName() const {
    return gameParticipants().opponentName();
}

QString SolverViewModel::participantName(Color color) const {
    return gameParticipants().participantName(color);
}

QString SolverViewModel::pgnName(Color color) const {
    return gameParticipants().pgnName(color);
}

QString SolverViewModel::gameEventName() const {
    return gameParticipants().gameEventName();
}

// ---- A game read from PGN

void SolverViewModel::startNewGameFromPGN(const PGNGame& game) {
    // Any saved session is removed, and savePlaySession below writes one for this game.
    removeSetting(SavedGameSession::kSettingsKey);
    playInitialPosition_ = game.initialPosition;
    gamePlayerSide_ = playerSide_;
    setGameResult(GameResult::inProgress());
    setPlayedGameMoves(game.moves);
    std::vector<QString> sans;
    for (const auto& san : game.sanMoves)
        sans.push_back(QString::fromStdString(san));
    setGameMoveSANs(std::move(sans));
    // The replay starts from displayedPosition_. When called from loadPGN, that is already the
    // game's start position.
    Position position = displayedPosition_;
    std::vector<std::uint64_t> keys{game.initialPosition.zobristKey};
    for (const Move& move : game.moves) {
        position.makeMove(move);
        keys.push_back(position.zobristKey);
    }
    setPositionHistoryKeys(std::move(keys));
    setDisplayedPosition(position);
    setHighlightedMove(game.moves.empty() ? std::nullopt : std::optional<Move>(game.moves.back()));
    setDrawOfferMessage(std::nullopt);
    setIsGamePaused(false);
    if (clockTimer_) services_.scheduler->cancel(clockTimer_);
    clockTimer_ = 0;
    // The clock starts fresh for the side to move at the end of the imported moves.
    startFreshClock();
    updateGameResult();
    savePlaySession();
    if (isEngineTurn() && gameResult_ == GameResult::inProgress() && gameHasLegalMoves())
        triggerEngineMove();
}

} // namespace sendrovi::app
