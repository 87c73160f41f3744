// The tactics trainer: starting puzzles, checking moves, help, attempts and records, and the
// choice of what to train next.
#include "viewmodel/SolverViewModel.h"

#include "models/AppLanguage.h"
#include "models/LichessTheme.h"
#include "models/PuzzleLibraryStore.h"
#include "models/SpokenChess.h"
#include "viewmodel/TrainerRules.h"
#include "viewmodel/TrainerSearches.h"

#include <algorithm>
#include <set>

namespace sendrovi::app {

namespace {

// Seconds the trainer waits before it plays the opponent's reply. scheduleTrainerReply hands this
// value to the scheduler's single-shot timer, so the user's own move stays on the board alone for
// that long.
constexpr double kReplyDelaySeconds = 0.4;

// Builds the full legal move list for `position` and scans it for `move`, so the test rests on
// Move equality. Callers use it as a gate: before taking a user move, before playing a reply, and
// before offering the solution.
bool isLegalIn(const MoveGenerator& generator, const Move& move, const Position& position) {
    const auto legal = generator.generateLegalMoves(position);
    return std::find(legal.begin(), legal.end(), move) != legal.end();
}

// The subtitle starts with the goal and then adds each localized motif, joined by " • ". The goal
// is the formatted mate count when `mateIn` is set, and the localized goal label otherwise. The
// category keeps the unlocalized goal label, which mateCountOfCategory, trainableMotifs and
// trainMotif compare against.
PuzzlePreset presetOf(const LibraryPuzzle& puzzle) {
    const QString label = puzzle.goalLabel();
    QStringList parts;
    parts << (puzzle.mateIn ? localizedFormat("Matt in %lld", *puzzle.mateIn) : localized(label));
    for (const QString& motif : puzzle.motifs)
        parts << localized(motif);
    return PuzzlePreset(puzzle.title, parts.join(QStringLiteral(" • ")), label, puzzle.fen);
}

// An online puzzle becomes a preset titled by its id, with its theme summary and rating as
// subtitle. Its category is the fixed service name, and its position is the puzzle's initial FEN.
PuzzlePreset presetOf(const OnlinePuzzle& puzzle) {
    return PuzzlePreset(QStringLiteral("Lichess #") + puzzle.id,
                        localizedFormat("%@ • Wertung: %lld",
                                        {puzzle.themeSummary(), QString::number(puzzle.rating)}),
                        QStringLiteral("Lichess"), puzzle.initialFEN);
}

} // namespace

// ---- Starting puzzles

// A new puzzle's feedback and progress: nothing played, nothing hinted, `solution` expected.
void SolverViewModel::resetTrainerProgress(std::vector<Move> solution) {
    // The solution may be empty here. For presets the line arrives later from the background
    // search, and until then canShowHint is false.
    setTrainerState(TrainerState::ready);
    setTrainerFeedbackMessage(std::nullopt);
    setTrainerCurrentStep(0);
    trainerPlayerMovesMade_ = 0;
    trainerWrongMove_.reset();
    setTrainerHintSquare(std::nullopt);
    setTrainerSolutionPv(std::move(solution));
    // Clearing the proven mate keeps trainerMateMovesLeft from counting against the previous
    // puzzle's line.
    trainerLineMate_.reset();
}

// Entry point for presets and library puzzles. Outside trainer mode it only records the preset and
// switches mode; the existing comment notes that the switch starts this preset again. Inside
// trainer mode it loads the position, opens a new attempt and starts a background search for the
// solution line.
void SolverViewModel::startTrainer(const PuzzlePreset& preset) {
    setActiveOnlinePuzzle(std::nullopt);
    // A library ID survives only if it still names a loaded library puzzle with this preset's FEN.
    // Otherwise the attempt below would be filed under a library key for a different position.
    if (activeLibraryPuzzleID_) {
        const auto entry =
            std::find_if(libraryPuzzles_.begin(), libraryPuzzles_.end(),
                         [&](const LibraryPuzzle& p) { return p.id == *activeLibraryPuzzleID_; });
        if (entry == libraryPuzzles_.end() || entry->fen != preset.fen)
            setActiveLibraryPuzzleID(std::nullopt);
    }
    const bool wasTrainer = activeMode_ == AppMode::trainer;
    setCurrentPreset(preset);
    if (!wasTrainer) {
        setActiveMode(AppMode::trainer); // the mode switch starts this preset again
        return;
    }

    setCurrentPreset(preset);
    setFenText(preset.fen);
    loadFEN(preset.fen);
    resetTrainerProgress({});

    TrainerAttempt attempt;
    attempt.startedAt = services_.now();
    const LibraryPuzzle* entry = nullptr;
    // This repeats the FEN check, so `entry` is non-null exactly when the library ID was kept
    // above.
    if (activeLibraryPuzzleID_) {
        for (const auto& puzzle : libraryPuzzles_)
            if (puzzle.id == *activeLibraryPuzzleID_ && puzzle.fen == preset.fen) entry = &puzzle;
    }
    if (entry) {
        attempt.key = trainerRules::libraryKey(entry->id);
        attempt.title = entry->title;
        attempt.motifs = entry->motifs;
        // The goal label joins the motifs, so statistics by motif also count the puzzle's goal,
        // for example its mate length.
        attempt.motifs.push_back(entry->goalLabel());
        attempt.reference = TrainingReference::library(entry->id);
    } else {
        attempt.key = trainerRules::presetKey(preset.fen);
        attempt.title = preset.title;
        attempt.motifs = {preset.category};
        attempt.reference = TrainingReference::preset(preset.title);
    }
    // The previous attempt is closed before the new one replaces it. One with mistakes or hints is
    // recorded as failed; one without is dropped unrecorded.
    abandonTrainerAttempt();
    trainerAttempt_ = std::move(attempt);

    // A forced mate is the line wherever the endgame tables or the mate prover find one, so a
    // mate puzzle's line ends in mate and a puzzle without a mate count that has one becomes a
    // mate puzzle; everything else takes a short search's line.
    setIsSolving(true);
    // The position and the generation are copied for the worker. cancelTrainerTasks replaces
    // positionGeneration_ with a fresh UUID, so work begun before a cancel carries a stale
    // generation.
    const Position position = currentPosition_;
    const QUuid generation = positionGeneration_;
    // Only a category that names a mate count passes a mate length to the line search. Any other
    // category leaves it empty, and the search looks for an ordinary best line.
    std::optional<int> mateMoves;
    if (const auto count = trainerRules::mateCountOfCategory(preset.category))
        mateMoves = static_cast<int>(*count);
    // The line search is kept in searchTask_, unlike the move checks and replies, which go to
    // trainerReplyTask_.
    JobHandle job = registerJob();
    searchTask_ = job;
    QPointer<SolverViewModel> self(this);
    // If the search is still current when the patience timer fires, it is cancelled and
    // lineNotFound is shown. The solution then stays empty, which the offLine case in
    // executeTrainerUserMove checks for.
    awaitTrainerJob(job, trainerRules::messages::lineNotFound);
    // The engine is built on the worker, never holding up the GUI thread.
    services_.taskRunner->start([self, job, backend = services_.solverBackend, position, generation,
                                 mateMoves, budget = *services_.trainerProofBudget] {
        TrainerLine line = findTrainerLine(*backend, position, mateMoves, budget, job->stopToken());
        // The result handler disarms the wait timer first, so a late timer cannot overwrite the
        // new line's state with lineNotFound.
        publish(self, job, generation, [line = std::move(line)](SolverViewModel& model) {
            model.endTrainerWait();
            model.setTrainerSolutionPv(line.moves);
            model.trainerLineMate_ = line.provenMate;
            model.setIsSolving(false);
        });
    });
}

// The service supplies the full solution, so no search is started and isSolving is cleared
// straight away. Pending fetches, trainer jobs and solves are cancelled first so none of them can
// touch the newly loaded board.
void SolverViewModel::startTrainer(const OnlinePuzzle& puzzle) {
    cancelOnlineFetch();
    cancelTrainerTasks();
    cancelSolve();
    setActiveOnlinePuzzle(puzzle);
    const PuzzlePreset preset = presetOf(puzzle);
    setCurrentPreset(preset);
    loadFEN(puzzle.initialFEN);
    // The board is flipped when the user plays black, so the user's side is at the bottom.
    setFlipBoard(puzzle.playerSide == Color::black);
    setActiveMode(AppMode::trainer);

    resetTrainerProgress(puzzle.solutionMoves);
    setIsSolving(false);
    setActiveLibraryPuzzleID(std::nullopt);

    // This abandons any running attempt before the new one is created, with the same
    // failed-if-helped rule as in the preset path.
    abandonTrainerAttempt();
    TrainerAttempt attempt;
    attempt.key = trainerRules::onlineKey(puzzle.id);
    attempt.title = QStringLiteral("Lichess #") + puzzle.id;
    attempt.motifs = puzzle.themeDisplayNames();
    attempt.reference = TrainingReference::online(puzzle);
    attempt.startedAt = services_.now();
    trainerAttempt_ = std::move(attempt);
}

void SolverViewModel::trainLibraryPuzzle(const LibraryPuzzle& puzzle) {
    setShowLibrarySheet(false);
    // An online puzzle left over from earlier would win the mode switch to the trainer.
    setActiveOnlinePuzzle(std::nullopt);
    // The ID is set before startTrainer runs. Its check on the library entry and FEN then keeps
    // the ID, and the attempt is keyed to the library entry.
    setActiveLibraryPuzzleID(puzzle.id);
    const PuzzlePreset preset = presetOf(puzzle);
    // In trainer mode the puzzle starts directly. Otherwise only the preset is recorded, and the
    // mode switch starts it.
    if (activeMode_ == AppMode::trainer) {
        startTrainer(preset);
    } else {
        setCurrentPreset(preset);
        setActiveMode(AppMode::trainer);
    }
}

// This stops a pending reply or move check and invalidates every job stamped with the old
// generation, including delayed replies whose isCurrent check would then fail. The line search
// held in searchTask_ is not cancelled here.
void SolverViewModel::cancelTrainerTasks() {
    if (trainerReplyTask_) {
        trainerReplyTask_->cancel();
        trainerReplyTask_.reset();
    }
    positionGeneration_ = QUuid::createUuid();
}

// Delegates to trainerRules using the online puzzle (if any), the category, the user's moves so
// far and the proven mate, then narrows the count to int. An empty result means the puzzle is
// treated as having no mate goal, so off-line moves are weighed rather than verified.
std::optional<int> SolverViewModel::trainerMateMovesLeft() const {
    const auto left =
        trainerRules::mateMovesLeft(activeOnlinePuzzle_ ? &*activeOnlinePuzzle_ : nullptr,
                                    currentPreset_.category, trainerPlayerMovesMade_,
                                    trainerLineMate_);
    if (!left) return std::nullopt;
    return static_cast<int>(*left);
}

// ---- Checking the user's move

void SolverViewModel::placeTrainerMove(const Move& move) {
    // Plays `move` on a copy of the displayed position with no legality check; every caller has
    // already passed isLegalIn or a legal-reply test.
    Position position = displayedPosition_;
    position.makeMove(move);
    setDisplayedPosition(position);
    setHighlightedMove(move);
}

// A wrong move stays on the board until it is taken back; the attempt counts it.
void SolverViewModel::countTrainerMistake(const Move& move) {
    // undoTrainerWrongMove takes a move back only when it equals this stored move, so a later move
    // cannot be undone by mistake.
    trainerWrongMove_ = move;
    if (trainerAttempt_) trainerAttempt_->mistakes += 1;
}

// Hint and feedback are cleared even when the move is then rejected as illegal. Such a move leaves
// the board and the trainer state as they were.
void SolverViewModel::executeTrainerUserMove(const Move& move) {
    setTrainerHintSquare(std::nullopt);
    setTrainerFeedbackMessage(std::nullopt);
    if (!isLegalIn(moveGen_, move, displayedPosition_)) return;

    // Correct placements clear the arrow. Wrong ones leave it on the board, except after a
    // stalemating move, where the arrow is cleared explicitly.
    const auto placeCorrect = [this](const Move& played) {
        placeTrainerMove(played);
        setArrowMove(std::nullopt);
    };
    const auto placeWrong = [this](const Move& played) {
        placeTrainerMove(played);
        countTrainerMistake(played);
    };

    const auto mateLeft = trainerMateMovesLeft();
    // A line of the trainer's own search is one answer among others: a move as good is an
    // alternative. An online puzzle's line is the service's, and off it a move is wrong.
    const bool weighsAlternatives = !activeOnlinePuzzle_;
    // The kind comes from trainerRules, based on the board, the line, the current step, any mate
    // count and whether alternatives are weighed. Each case below applies its result to the board
    // and the state.
    const auto kind = trainerRules::classifyMove(
        displayedPosition_, move, trainerSolutionPv_, trainerCurrentStep_,
        mateLeft ? std::optional<qint64>(*mateLeft) : std::nullopt, weighsAlternatives);
    using Kind = trainerRules::MoveKind;
    switch (kind) {
    case Kind::stalemates:
        placeWrong(move);
        setArrowMove(std::nullopt);
        setTrainerState(TrainerState::stalemate);
        setTrainerFeedbackMessage(localized(trainerRules::messages::stalemateByUser));
        return;
    case Kind::mates:
        placeCorrect(move);
        // A mating move advances the step and ends the puzzle; no reply follows.
        setTrainerCurrentStep(trainerCurrentStep_ + 1);
        setTrainerState(TrainerState::solved);
        setTrainerFeedbackMessage(localized(trainerRules::messages::mate));
        return;
    case Kind::lastLineMove:
        placeCorrect(move);
        setTrainerCurrentStep(trainerCurrentStep_ + 1);
        trainerPlayerMovesMade_ += 1;
        setTrainerState(TrainerState::solved);
        setTrainerFeedbackMessage(localized(trainerRules::messages::lineCompleted));
        return;
    // After the user's move the step points at the reply. The reply is read there, and the step
    // moves on to the user's next move. Example: the user plays pv[0] as White; the step becomes
    // 1, the reply is pv[1], and the step becomes 2. Black is now to move, so opposite() yields
    // White as the user's colour.
    case Kind::lineMove: {
        placeCorrect(move);
        setTrainerCurrentStep(trainerCurrentStep_ + 1);
        trainerPlayerMovesMade_ += 1;
        setTrainerState(TrainerState::correctMove);
        const Move reply = trainerSolutionPv_[static_cast<std::size_t>(trainerCurrentStep_)];
        setTrainerCurrentStep(trainerCurrentStep_ + 1);
        scheduleTrainerReply(reply, false, opposite(displayedPosition_.sideToMove));
        return;
    }
    case Kind::offLine:
        // The search for the line was given up: there is nothing to weigh the move against.
        if (weighsAlternatives && trainerSolutionPv_.empty()) {
            setTrainerFeedbackMessage(localized(trainerRules::messages::lineNotFound));
            return;
        }
        placeWrong(move);
        setTrainerFeedbackMessage(localized(trainerRules::messages::notReference));
        setTrainerState(TrainerState::wrongMove);
        return;
    case Kind::verify: {
        // The move counts as the line's own only if the line has an entry at this step equal to
        // it. This lets a proven line move be shown as correct rather than as an alternative.
        const auto step = static_cast<std::size_t>(trainerCurrentStep_);
        verifyTrainerMove(move, *mateLeft, step < trainerSolutionPv_.size() &&
                                               trainerSolutionPv_[step] == move);
        return;
    }
    case Kind::weigh:
        weighTrainerMove(move);
        return;
    }
}

// A mate puzzle and a move off the line (or the last move of a line that did not reach the
// mate): the endgame tables or the mate prover decide whether the mate still comes in time. A
// refused move gets a short search that names what went wrong; where neither could decide in
// time, that search decides, and a move is never wrong for want of a proof.
void SolverViewModel::verifyTrainerMove(const Move& move, qint64 n, bool isLineMove) {
    // The legal replies are computed on the GUI thread from the board after the move. The judging
    // step accepts a proposed reply only from this list.
    setIsSolving(true);
    const QUuid generation = positionGeneration_;
    const Position before = displayedPosition_;
    Position after = before;
    after.makeMove(move);
    const std::vector<Move> replies = moveGen_.generateLegalMoves(after);
    const Color userColor = before.sideToMove;
    JobHandle job = registerJob();
    // Kept in trainerReplyTask_, so cancelTrainerTasks can stop the check.
    trainerReplyTask_ = job;
    QPointer<SolverViewModel> self(this);
    awaitTrainerJob(job, trainerRules::messages::moveNotJudged);
    services_.taskRunner->start([self, job, generation, backend = services_.solverBackend, before,
                                 move, replies, userColor, n, isLineMove,
                                 budget = *services_.trainerProofBudget] {
        MateMoveCheck check = checkMateMove(*backend, before, move, static_cast<int>(n), budget,
                                            job->stopToken());
        publish(self, job, generation,
                [before, move, replies, userColor, n, isLineMove,
                 check = std::move(check)](SolverViewModel& model) {
                    model.endTrainerWait();
                    model.setIsSolving(false);
                    // The verdict places the move on the board it was judged on, and on no other.
                    if (fenOf(model.displayedPosition_) != fenOf(before)) return;
                    model.judgeTrainerVerification(move, replies, userColor, n, check,
                                                   isLineMove);
                });
    });
}

// Precedence: a holding proof accepts the move. Otherwise, a table verdict judges by its mate
// distance. A failed proof with a search judges by the search's mate. Any other case with a search
// uses the unproven-move rule, and with no search the default rejection (noMate) stands. Example:
// n = 2 and the tables give mate in 3 with this move; judgeVerification receives (true, 3, 2) and
// decides.
void SolverViewModel::judgeTrainerVerification(const Move& move, const std::vector<Move>& replies,
                                               Color userColor, qint64 n,
                                               const MateMoveCheck& check, bool isLineMove) {
    using Kind = MateMoveVerdict::Kind;
    const MateMoveVerdict& verdict = check.verdict;
    const std::optional<SearchResult>& search = check.search;
    trainerRules::Verification judged{false, trainerRules::messages::noMate};
    if (verdict.kind == Kind::holds) {
        judged = {true, trainerRules::messages::alternativeMate};
    } else if (verdict.fromTables) {
        judged = trainerRules::judgeVerification(verdict.mateInMoves.has_value(),
                                                 verdict.mateInMoves, n);
    } else if (search && verdict.kind == Kind::fails) {
        judged = trainerRules::judgeVerification(search->isMate, search->mateInMoves, n);
    } else if (search) {
        judged = trainerRules::judgeUnprovenMove(search->isMate, search->mateInMoves,
                                                 search->score, n);
    }
    // A proof is exact: a refuted move stays refuted whatever the search believes.
    if (verdict.kind == Kind::fails && judged.accepted)
        judged = {false, trainerRules::messages::mateTooSlow};

    // The move is placed whether accepted or not. A rejected move stays on the board as a wrong
    // move until undone.
    placeTrainerMove(move);
    if (!judged.accepted) {
        countTrainerMistake(move);
        setTrainerState(TrainerState::wrongMove);
        setTrainerFeedbackMessage(localized(judged.message));
        return;
    }
    setArrowMove(std::nullopt);
    trainerPlayerMovesMade_ += 1;
    // The line's own move is right, not an alternative; it only needed the proof that the mate
    // goes on from there.
    if (isLineMove && verdict.kind == Kind::holds) {
        setTrainerState(TrainerState::correctMove);
    } else {
        setTrainerState(TrainerState::alternativeCorrectMove);
        setTrainerFeedbackMessage(localized(judged.message));
    }
    // The reply and the line from it: the proof's longest defence, or the search's line.
    std::optional<Move> reply = verdict.reply;
    std::vector<Move> line = verdict.line;
    if (verdict.kind != Kind::holds && search) {
        reply = search->bestMove;
        line = search->principalVariation;
    }
    // The reply must be among the replies computed before the check. If there is none, or it does
    // not fit, the board is left after the user's move in the ready state.
    if (reply && std::find(replies.begin(), replies.end(), *reply) != replies.end()) {
        // The new line starts with the reply at step 0. scheduleTrainerReply, called with
        // alternative = true, advances the step to 1 after playing it, so the user's next expected
        // move is line[1].
        setTrainerSolutionPv(line);
        setTrainerCurrentStep(0);
        scheduleTrainerReply(*reply, true, userColor);
    } else {
        setTrainerState(TrainerState::ready);
    }
}

// A puzzle without a mate and a move off the trainer's own line: the move and the line's move
// are weighed by equal searches, and a move about as good is an alternative, not a mistake.
void SolverViewModel::weighTrainerMove(const Move& move) {
    // Indexes the line at the current step, so a line move must exist there;
    // executeTrainerUserMove only calls this for the weigh kind.
    const auto step = static_cast<std::size_t>(trainerCurrentStep_);
    setIsSolving(true);
    const QUuid generation = positionGeneration_;
    const Position before = displayedPosition_;
    const Move lineMove = trainerSolutionPv_[step];
    // The rest of the line after this move: the alternative's line is cut to the same length.
    const std::size_t pliesLeft = trainerSolutionPv_.size() - step - 1;
    const Color userColor = before.sideToMove;
    // Another move off the line in the same position: the line move was weighed already.
    std::optional<int> lineMoveScore;
    // The cache is keyed by FEN and line move. A hit passes the score to weighAlternative, which
    // can then skip a second search of the line move.
    if (trainerWeighedLineMove_ && trainerWeighedLineMove_->fen == before.fen() &&
        trainerWeighedLineMove_->move == lineMove)
        lineMoveScore = trainerWeighedLineMove_->score;
    JobHandle job = registerJob();
    trainerReplyTask_ = job;
    QPointer<SolverViewModel> self(this);
    awaitTrainerJob(job, trainerRules::messages::moveNotJudged);
    services_.taskRunner->start([self, job, generation, backend = services_.solverBackend, before,
                                 move, lineMove, lineMoveScore, pliesLeft, userColor] {
        AlternativeCheck check =
            weighAlternative(*backend, before, move, lineMove, lineMoveScore, job->stopToken());
        publish(self, job, generation,
                [before, move, lineMove, userColor, pliesLeft,
                 check = std::move(check)](SolverViewModel& model) {
                    model.endTrainerWait();
                    model.setIsSolving(false);
                    // The cache is refreshed before the board check, so the score is kept even
                    // when the verdict itself is discarded.
                    model.trainerWeighedLineMove_ =
                        WeighedLineMove{before.fen(), lineMove, check.lineMoveScore};
                    if (fenOf(model.displayedPosition_) != fenOf(before)) return;
                    model.judgeTrainerAlternative(move, userColor, check, pliesLeft);
                });
    });
}

void SolverViewModel::judgeTrainerAlternative(const Move& move, Color userColor,
                                              const AlternativeCheck& check,
                                              std::size_t pliesLeft) {
    placeTrainerMove(move);
    // isAlternative compares the two scores; a move outside its margin is a mistake, and the board
    // keeps it.
    if (!trainerRules::isAlternative(check.moveScore, check.lineMoveScore)) {
        countTrainerMistake(move);
        setTrainerFeedbackMessage(localized(trainerRules::messages::notReference));
        setTrainerState(TrainerState::wrongMove);
        return;
    }
    setArrowMove(std::nullopt);
    trainerPlayerMovesMade_ += 1;
    std::vector<Move> line = check.line;
    // A forced mate is played out to the mate, however long the line it replaces.
    if (!check.provenMate && line.size() > pliesLeft) line.resize(pliesLeft);
    // An empty line, or one whose first move does not fit the board after the user's move, ends
    // the puzzle as completed instead of playing a reply.
    if (line.empty() || !isLegalIn(moveGen_, line.front(), displayedPosition_)) {
        setTrainerFeedbackMessage(localized(trainerRules::messages::lineCompleted));
        setTrainerState(TrainerState::solved);
        return;
    }
    setTrainerState(TrainerState::alternativeCorrectMove);
    setTrainerFeedbackMessage(localized(trainerRules::messages::alternativeMove));
    const Move reply = line.front();
    setTrainerSolutionPv(std::move(line));
    setTrainerCurrentStep(0);
    scheduleTrainerReply(reply, true, userColor);
}

// The delayed callback checks that the model still exists, that the job and generation are
// current, and that trainer mode is still active. Any cancel, new puzzle or mode change in the
// delay therefore drops the reply.
void SolverViewModel::scheduleTrainerReply(const Move& reply, bool alternative, Color userColor) {
    const QUuid generation = positionGeneration_;
    JobHandle job = registerJob();
    trainerReplyTask_ = job;
    QPointer<SolverViewModel> self(this);
    services_.scheduler->startSingleShot(kReplyDelaySeconds, [self, job, generation, reply,
                                                              alternative, userColor] {
        SolverViewModel* model = self.data();
        if (!model || !model->isCurrent(job, generation) || model->activeMode_ != AppMode::trainer)
            return;
        // A reply that does not fit the board (a broken line) is not played.
        if (!isLegalIn(model->moveGen_, reply, model->displayedPosition_)) {
            model->setTrainerState(TrainerState::ready);
            return;
        }
        // SAN is computed before the move is made, because it depends on the position the reply is
        // played from.
        const QString san =
            QString::fromStdString(model->notation_.moveToSAN(reply, model->displayedPosition_));
        Position position = model->displayedPosition_;
        position.makeMove(reply);
        model->setDisplayedPosition(position);
        model->announceReply(san);
        model->setHighlightedMove(reply);
        // Alternative lines restart at step 0 on the reply, so the step passes over it here. The
        // line-move path has already advanced the step beyond the reply.
        if (alternative) model->setTrainerCurrentStep(model->trainerCurrentStep_ + 1);
        // After the reply, no legal move means the game is over. Check makes it mate and a solve;
        // no check makes it a stalemate caused by the reply.
        if (!model->moveGen_.hasLegalMove(position)) {
            if (model->moveGen_.isInCheck(position.sideToMove, position)) {
                model->setTrainerFeedbackMessage(localized(trainerRules::messages::mate));
                model->setTrainerState(TrainerState::solved);
            } else {
                model->setTrainerFeedbackMessage(
                    localized(trainerRules::messages::stalemateByReply));
                model->setTrainerState(TrainerState::stalemate);
            }
            return;
        }
        if (static_cast<std::size_t>(model->trainerCurrentStep_) <
            model->trainerSolutionPv_.size()) {
            model->setTrainerState(!alternative || position.sideToMove == userColor
                                       ? TrainerState::ready
                                       : TrainerState::wrongMove);
        } else if (model->trainerMateMovesLeft()) {
            // A mate puzzle is solved on a board that is mate, not where its line ends.
            model->setTrainerState(TrainerState::ready);
            model->extendTrainerLine();
        } else {
            model->setTrainerFeedbackMessage(localized(trainerRules::messages::lineCompleted));
            model->setTrainerState(TrainerState::solved);
        }
    });
}

// Does nothing outside mate puzzles. The remaining mate count bounds the search from the displayed
// board, and the result starts at step 0 with the user to move.
void SolverViewModel::extendTrainerLine() {
    const auto mateLeft = trainerMateMovesLeft();
    if (!mateLeft) return;
    setIsSolving(true);
    const Position position = displayedPosition_;
    const QUuid generation = positionGeneration_;
    JobHandle job = registerJob();
    trainerReplyTask_ = job;
    QPointer<SolverViewModel> self(this);
    awaitTrainerJob(job, trainerRules::messages::lineNotFound);
    services_.taskRunner->start([self, job, backend = services_.solverBackend, position, generation,
                                 mateMoves = static_cast<int>(*mateLeft),
                                 budget = *services_.trainerProofBudget] {
        TrainerLine line = findTrainerLine(*backend, position, mateMoves, budget, job->stopToken());
        publish(self, job, generation, [position, line = std::move(line)](SolverViewModel& model) {
            model.endTrainerWait();
            model.setIsSolving(false);
            // The line is dropped if the board has changed since the search began, for example by
            // a takeback.
            if (fenOf(model.displayedPosition_) != fenOf(position)) return;
            model.setTrainerSolutionPv(line.moves);
            model.setTrainerCurrentStep(0);
        });
    });
}

// Only one wait timer runs at a time; arming a new one ends the previous one. When the patience
// runs out on a job that is still current, the job is cancelled, isSolving is cleared and
// `message` is shown. A timer ID of 0 means no timer is armed.
void SolverViewModel::awaitTrainerJob(const JobHandle& job, const QString& message) {
    endTrainerWait();
    QPointer<SolverViewModel> self(this);
    const QUuid generation = positionGeneration_;
    trainerWaitTimer_ = services_.scheduler->startSingleShot(
        services_.trainerProofBudget->patience, [self, job, generation, message] {
            SolverViewModel* model = self.data();
            if (!model) return;
            // The ID is cleared before the current-job test, so a later endTrainerWait does not
            // cancel a timer that has already fired.
            model->trainerWaitTimer_ = 0;
            if (!model->isCurrent(job, generation)) return;
            job->cancel();
            model->setIsSolving(false);
            model->setTrainerFeedbackMessage(localized(message));
        });
}

void SolverViewModel::endTrainerWait() {
    if (trainerWaitTimer_) services_.scheduler->cancel(trainerWaitTimer_);
    trainerWaitTimer_ = 0;
}

// The text is stored as the last announcement in every case. It is spoken only when an announcer
// service is present.
void SolverViewModel::announceReply(const QString& san) {
    const QString text = QStringLiteral("Halvmark: ") + spokenChess::move(san);
    setLastAnnouncement(text);
    if (services_.announcer) services_.announcer->announce(text);
}

// ---- Help and navigation

// Only while the user is to move: in other states the next line move is not the user's.
bool SolverViewModel::canShowHint() const {
    // Also requires that no background job is running and that the line has an entry at the
    // current step. An empty or finished line therefore offers no hint.
    return !isSolving_ &&
           (trainerState_ == TrainerState::ready || trainerState_ == TrainerState::hintActive) &&
           static_cast<std::size_t>(trainerCurrentStep_) < trainerSolutionPv_.size();
}

bool SolverViewModel::canShowSolution() const {
    // The expected move must also be legal on the displayed board, so a line that no longer fits
    // is never played as the solution.
    return canShowHint() &&
           isLegalIn(moveGen_, trainerSolutionPv_[static_cast<std::size_t>(trainerCurrentStep_)],
                     displayedPosition_);
}

// The online fetch check gates this for presets too, although presets then cycle through the
// samples without fetching.
bool SolverViewModel::canLoadNextTrainerPuzzle() const {
    return canFetchOnlinePuzzle();
}

void SolverViewModel::showTrainerHint() {
    if (!canShowHint()) return;
    // A hint counts against the attempt and marks the from-square of the expected move.
    if (trainerAttempt_) trainerAttempt_->hints += 1;
    setTrainerHintSquare(trainerSolutionPv_[static_cast<std::size_t>(trainerCurrentStep_)].from);
    setTrainerState(TrainerState::hintActive);
}

// The solution move counts as a hint and then goes through the normal move path. It is classified
// like a user move, and any reply follows in the usual way.
void SolverViewModel::showTrainerSolution() {
    if (!canShowSolution()) return;
    const Move next = trainerSolutionPv_[static_cast<std::size_t>(trainerCurrentStep_)];
    if (trainerAttempt_) trainerAttempt_->hints += 1;
    executeTrainerUserMove(next);
}

// Works only in the wrongMove or stalemate state, and only when the last move in the history is
// the stored wrong move. The attempt's mistake count is not reduced.
void SolverViewModel::undoTrainerWrongMove() {
    if (trainerState_ != TrainerState::wrongMove && trainerState_ != TrainerState::stalemate)
        return;
    if (!trainerWrongMove_ || displayedPosition_.history.empty() ||
        !(displayedPosition_.history.back().move == *trainerWrongMove_))
        return;
    Position position = displayedPosition_;
    position.unmakeMove(*trainerWrongMove_);
    setDisplayedPosition(position);
    trainerWrongMove_.reset();
    setHighlightedMove(std::nullopt);
    setTrainerFeedbackMessage(std::nullopt);
    setTrainerState(TrainerState::ready);
}

// Copies are passed because startTrainer reassigns activeOnlinePuzzle_ and currentPreset_ while
// reading its argument, so a reference to those members would change under it. A restart also
// abandons the running attempt, which is recorded as failed if it had help.
void SolverViewModel::resetCurrentTrainerPuzzle() {
    if (activeOnlinePuzzle_) {
        const OnlinePuzzle puzzle = *activeOnlinePuzzle_;
        startTrainer(puzzle);
    } else {
        const PuzzlePreset preset = currentPreset_;
        startTrainer(preset);
    }
}

// Presets advance cyclically through the sample list. Example: with 3 samples at index 2, (2 + 1)
// % 3 gives index 0. A current preset that is not among the samples leaves the board unchanged.
void SolverViewModel::loadNextTrainerPuzzle() {
    if (!canLoadNextTrainerPuzzle()) return;
    if (activeOnlinePuzzle_) {
        loadNextLichessPuzzle();
        return;
    }
    const auto& presets = samplePresets();
    const auto found = std::find(presets.begin(), presets.end(), currentPreset_);
    if (found == presets.end()) return;
    const std::size_t next =
        (static_cast<std::size_t>(found - presets.begin()) + 1) % presets.size();
    startTrainer(presets[next]);
}

// ---- Attempts and records

void SolverViewModel::finishTrainerAttempt(std::optional<TrainingOutcome> outcome) {
    // The attempt is moved out and cleared before recording, so a nested abandon finds nothing
    // left to record. Whether help was used is kept for trainerUsedHelp after the attempt has
    // ended.
    if (!trainerAttempt_) return;
    const TrainerAttempt attempt = std::move(*trainerAttempt_);
    trainerAttempt_.reset();
    finishedAttemptUsedHelp_ = attempt.mistakes > 0 || attempt.hints > 0;
    auto records = trainerRules::recordAttempt(trainingRecords_, attempt, outcome, services_.now());
    // With what another process recorded meanwhile; a failed write keeps the records in memory.
    setTrainingRecords(libraryStore_->saveTraining(records).items);
}

bool SolverViewModel::trainerUsedHelp() const {
    // While an attempt runs, the answer comes from its live counts; afterwards it comes from the
    // last finished attempt.
    if (trainerAttempt_) return trainerAttempt_->mistakes > 0 || trainerAttempt_->hints > 0;
    return finishedAttemptUsedHelp_;
}

// An attempt without mistakes or hints leaves no record when it is abandoned; one with help is
// recorded as failed.
void SolverViewModel::abandonTrainerAttempt() {
    if (!trainerAttempt_) return;
    if (trainerAttempt_->mistakes > 0 || trainerAttempt_->hints > 0) {
        finishTrainerAttempt(TrainingOutcome::failed);
        return;
    }
    trainerAttempt_.reset();
}

// ---- Training selection

std::vector<TrainingRecord> SolverViewModel::difficultTrainingRecords() const {
    return trainingStatistics::difficult(trainingRecords_);
}

std::vector<MotifStatistic> SolverViewModel::motifStatistics() const {
    return trainingStatistics::motifStatistics(trainingRecords_);
}

// Dispatches on the record's reference. Online puzzles start directly. Library puzzles are looked
// up by ID in the currently loaded library, and false is returned if none is there. Presets are
// found by title and, failing that, by position key. The return value tells
// trainNextDifficultPuzzle whether to try the next record.
bool SolverViewModel::train(const TrainingRecord& record) {
    const auto& value = record.reference.value;
    if (const auto* online = std::get_if<OnlinePuzzle>(&value)) {
        startTrainer(*online);
        return true;
    }
    if (const auto* library = std::get_if<TrainingReference::Library>(&value)) {
        const auto entry =
            std::find_if(libraryPuzzles_.begin(), libraryPuzzles_.end(),
                         [&](const LibraryPuzzle& p) { return p.id == library->id; });
        if (entry == libraryPuzzles_.end()) return false;
        const LibraryPuzzle puzzle = *entry;
        trainLibraryPuzzle(puzzle);
        return true;
    }
    const auto& preset = std::get<TrainingReference::Preset>(value);
    const auto& presets = samplePresets();
    auto found = std::find_if(presets.begin(), presets.end(),
                              [&](const PuzzlePreset& p) { return p.title == preset.title; });
    // A record written in another interface language names the puzzle by that language's
    // title; its key names the position.
    if (found == presets.end()) found = builtInPreset(record);
    if (found == presets.end()) return false;
    setActiveLibraryPuzzleID(std::nullopt);
    startTrainer(*found);
    return true;
}

// Matches built-in samples by the key of their FEN, so the match does not depend on a title in the
// current interface language. Returns the end iterator when no sample matches.
std::vector<PuzzlePreset>::const_iterator SolverViewModel::builtInPreset(const TrainingRecord& record) {
    const auto& presets = samplePresets();
    return std::find_if(presets.begin(), presets.end(), [&](const PuzzlePreset& p) {
        return trainerRules::presetKey(p.fen) == record.key;
    });
}

// Built-in presets show their title in the current language; any other record keeps the title it
// was stored with.
QString SolverViewModel::recordTitle(const TrainingRecord& record) {
    const auto preset = builtInPreset(record);
    return preset == samplePresets().end() ? record.title : preset->title;
}

// Tries the difficult records in the order trainingStatistics returns them. Records whose puzzle
// can no longer be found are skipped, and false means none could start.
bool SolverViewModel::trainNextDifficultPuzzle() {
    for (const TrainingRecord& record : difficultTrainingRecords())
        if (train(record)) return true;
    return false;
}

// A std::set drops duplicates and sorts the names. Presets contribute only categories that carry a
// mate count; library puzzles add their motifs and goal label; saved online puzzles add their
// localized theme names.
std::vector<QString> SolverViewModel::trainableMotifs() const {
    std::set<QString> motifs;
    for (const PuzzlePreset& preset : samplePresets())
        if (trainerRules::mateCountOfCategory(preset.category)) motifs.insert(preset.category);
    for (const LibraryPuzzle& puzzle : libraryPuzzles_) {
        motifs.insert(puzzle.motifs.begin(), puzzle.motifs.end());
        motifs.insert(puzzle.goalLabel());
    }
    for (const OnlinePuzzle& puzzle : savedPuzzles_)
        for (const QString& theme : puzzle.themes)
            motifs.insert(LichessTheme::localizedName(theme));
    return {motifs.begin(), motifs.end()};
}

// Each candidate adds its key and a start closure at the same index, so the index chosen by
// pickMotifCandidate selects the matching closure. Only the chosen puzzle is started. Presets
// match on category alone, whether or not it names a mate count. False means no candidate exists
// or none was picked.
bool SolverViewModel::trainMotif(const QString& motif) {
    std::vector<QString> keys;
    std::vector<std::function<void()>> starts;
    for (const PuzzlePreset& preset : samplePresets()) {
        if (preset.category != motif) continue;
        keys.push_back(trainerRules::presetKey(preset.fen));
        starts.push_back([this, preset] {
            setActiveLibraryPuzzleID(std::nullopt);
            startTrainer(preset);
        });
    }
    for (const LibraryPuzzle& puzzle : libraryPuzzles_) {
        const bool has =
            std::find(puzzle.motifs.begin(), puzzle.motifs.end(), motif) != puzzle.motifs.end() ||
            puzzle.goalLabel() == motif;
        if (!has) continue;
        keys.push_back(trainerRules::libraryKey(puzzle.id));
        starts.push_back([this, puzzle] { trainLibraryPuzzle(puzzle); });
    }
    for (const OnlinePuzzle& puzzle : savedPuzzles_) {
        const auto names = puzzle.themeDisplayNames();
        if (std::find(names.begin(), names.end(), motif) == names.end()) continue;
        keys.push_back(trainerRules::onlineKey(puzzle.id));
        starts.push_back([this, puzzle] { startTrainer(puzzle); });
    }
    const auto chosen = trainerRules::pickMotifCandidate(keys, trainingRecords_);
    if (!chosen) return false;
    starts[*chosen]();
    return true;
}

} // namespace sendrovi::app
