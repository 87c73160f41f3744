// The tactics trainer: starting puzzles, checking moves, help, attempts and records, and the
// choice of what to train next.
#include "viewmodel/SolverViewModel.h"

#include "models/AppLanguage.h"
#include "models/LichessTheme.h"
#include "models/PuzzleLibraryStore.h"
#include "models/SpokenChess.h"
#include "search/SearchEngine.h"
#include "viewmodel/MatePuzzleJudge.h"
#include "viewmodel/TrainerRules.h"

#include <algorithm>
#include <set>

namespace sendrovi::app {

namespace {

constexpr double kReplyDelaySeconds = 0.4;
// The mate prover answers the built-in puzzles in well under a second; a long puzzle of the
// user's library that it cannot settle in this time falls back to the short search.
constexpr auto kMateProofBudget = std::chrono::seconds(10);

bool isLegalIn(const MoveGenerator& generator, const Move& move, const Position& position) {
    const auto legal = generator.generateLegalMoves(position);
    return std::find(legal.begin(), legal.end(), move) != legal.end();
}

PuzzlePreset presetOf(const LibraryPuzzle& puzzle) {
    const QString label = puzzle.goalLabel();
    QStringList parts;
    parts << (puzzle.mateIn ? localizedFormat("Matt in %lld", *puzzle.mateIn) : localized(label));
    for (const QString& motif : puzzle.motifs)
        parts << localized(motif);
    return PuzzlePreset(puzzle.title, parts.join(QStringLiteral(" • ")), label, puzzle.fen);
}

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
    setTrainerState(TrainerState::ready);
    setTrainerFeedbackMessage(std::nullopt);
    setTrainerCurrentStep(0);
    trainerPlayerMovesMade_ = 0;
    trainerWrongMove_.reset();
    setTrainerHintSquare(std::nullopt);
    setTrainerSolutionPv(std::move(solution));
}

void SolverViewModel::startTrainer(const PuzzlePreset& preset) {
    setActiveOnlinePuzzle(std::nullopt);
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
    if (activeLibraryPuzzleID_) {
        for (const auto& puzzle : libraryPuzzles_)
            if (puzzle.id == *activeLibraryPuzzleID_ && puzzle.fen == preset.fen) entry = &puzzle;
    }
    if (entry) {
        attempt.key = trainerRules::libraryKey(entry->id);
        attempt.title = entry->title;
        attempt.motifs = entry->motifs;
        attempt.motifs.push_back(entry->goalLabel());
        attempt.reference = TrainingReference::library(entry->id);
    } else {
        attempt.key = trainerRules::presetKey(preset.fen);
        attempt.title = preset.title;
        attempt.motifs = {preset.category};
        attempt.reference = TrainingReference::preset(preset.title);
    }
    abandonTrainerAttempt();
    trainerAttempt_ = std::move(attempt);

    // The solution line of a mate puzzle comes from the mate prover, so it ends in mate; other
    // puzzles, and mates the prover cannot settle in time, take a short search's line.
    setIsSolving(true);
    const Position position = currentPosition_;
    const QUuid generation = positionGeneration_;
    const std::optional<qint64> mateMoves = trainerRules::mateCountOfCategory(preset.category);
    JobHandle job = registerJob();
    searchTask_ = job;
    QPointer<SolverViewModel> self(this);
    // The engine is built on the worker, never holding up the GUI thread.
    services_.taskRunner->start([self, job, backend = services_.solverBackend, position, generation,
                                 mateMoves] {
        const auto engine = backend->makeSearchEngine(1);
        std::optional<std::vector<Move>> line;
        if (mateMoves) {
            MatePuzzleJudge judge(*engine, MatePuzzleJudge::Clock::now() + kMateProofBudget,
                                  job->stopToken());
            line = judge.solutionLine(position, static_cast<int>(*mateMoves));
        }
        if (!line && !job->isCancelled())
            line = engine
                       ->solve(position, 8, std::nullopt, std::nullopt, std::nullopt, 1, {},
                               job->stopToken())
                       .principalVariation;
        publish(self, job, generation,
                [line = line.value_or(std::vector<Move>{})](SolverViewModel& model) {
                    model.setTrainerSolutionPv(line);
                    model.setIsSolving(false);
                });
    });
}

void SolverViewModel::startTrainer(const OnlinePuzzle& puzzle) {
    cancelOnlineFetch();
    cancelTrainerTasks();
    cancelSolve();
    setActiveOnlinePuzzle(puzzle);
    const PuzzlePreset preset = presetOf(puzzle);
    setCurrentPreset(preset);
    loadFEN(puzzle.initialFEN);
    setFlipBoard(puzzle.playerSide == Color::black);
    setActiveMode(AppMode::trainer);

    resetTrainerProgress(puzzle.solutionMoves);
    setIsSolving(false);
    setActiveLibraryPuzzleID(std::nullopt);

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
    setActiveLibraryPuzzleID(puzzle.id);
    const PuzzlePreset preset = presetOf(puzzle);
    if (activeMode_ == AppMode::trainer) {
        startTrainer(preset);
    } else {
        setCurrentPreset(preset);
        setActiveMode(AppMode::trainer);
    }
}

void SolverViewModel::cancelTrainerTasks() {
    if (trainerReplyTask_) {
        trainerReplyTask_->cancel();
        trainerReplyTask_.reset();
    }
    positionGeneration_ = QUuid::createUuid();
}

std::optional<int> SolverViewModel::trainerMateMovesLeft() const {
    const auto left =
        trainerRules::mateMovesLeft(activeOnlinePuzzle_ ? &*activeOnlinePuzzle_ : nullptr,
                                    currentPreset_.category, trainerPlayerMovesMade_);
    if (!left) return std::nullopt;
    return static_cast<int>(*left);
}

// ---- Checking the user's move

void SolverViewModel::executeTrainerUserMove(const Move& move) {
    setTrainerHintSquare(std::nullopt);
    setTrainerFeedbackMessage(std::nullopt);
    if (!isLegalIn(moveGen_, move, displayedPosition_)) return;

    const auto placeCorrect = [this](const Move& played) {
        Position position = displayedPosition_;
        position.makeMove(played);
        setDisplayedPosition(position);
        setHighlightedMove(played);
        setArrowMove(std::nullopt);
    };
    const auto placeWrong = [this](const Move& played) {
        Position position = displayedPosition_;
        position.makeMove(played);
        setDisplayedPosition(position);
        setHighlightedMove(played);
        trainerWrongMove_ = played;
        if (trainerAttempt_) trainerAttempt_->mistakes += 1;
    };

    const auto mateLeft = trainerMateMovesLeft();
    const auto kind = trainerRules::classifyMove(
        displayedPosition_, move, trainerSolutionPv_, trainerCurrentStep_,
        mateLeft ? std::optional<qint64>(*mateLeft) : std::nullopt);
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
        placeWrong(move);
        setTrainerFeedbackMessage(localized(trainerRules::messages::notReference));
        setTrainerState(TrainerState::wrongMove);
        return;
    case Kind::verify:
        break;
    }

    // A mate puzzle and a move off the line: the mate prover decides whether the mate still
    // comes in time. A refused move gets a short search that names what went wrong; when the
    // prover cannot settle the move in time, that search decides as well.
    setIsSolving(true);
    const qint64 n = *mateLeft;
    const QUuid generation = positionGeneration_;
    const Position before = displayedPosition_;
    Position after = before;
    after.makeMove(move);
    const std::vector<Move> replies = moveGen_.generateLegalMoves(after);
    const Color userColor = before.sideToMove;
    const int depth = static_cast<int>(std::max<qint64>(2 * (n - 1), 2));
    JobHandle job = registerJob();
    trainerReplyTask_ = job;
    QPointer<SolverViewModel> self(this);
    // The engine is built on the worker, never holding up the GUI thread.
    services_.taskRunner->start([self, job, generation, backend = services_.solverBackend, before,
                                 after, depth, move, replies, userColor, n] {
        auto engine = backend->makeSearchEngine(1);
        MatePuzzleJudge judge(*engine, MatePuzzleJudge::Clock::now() + kMateProofBudget,
                              job->stopToken());
        const MateMoveVerdict verdict = judge.judge(before, move, static_cast<int>(n));
        std::optional<SearchResult> search;
        if (verdict.kind != MateMoveVerdict::Kind::holds && !job->isCancelled())
            search = engine->solve(after, depth, 1.0, std::nullopt, std::nullopt, 1, {},
                                   job->stopToken());
        publish(self, job, generation,
                [before, move, replies, userColor, n, verdict,
                 search = std::move(search)](SolverViewModel& model) {
                    model.setIsSolving(false);
                    // The verdict places the move on the board it was judged on, and on no other.
                    if (fenOf(model.displayedPosition_) != fenOf(before)) return;
                    model.judgeTrainerVerification(move, replies, userColor, n, verdict, search);
                });
    });
}

void SolverViewModel::judgeTrainerVerification(const Move& move, const std::vector<Move>& replies,
                                               Color userColor, qint64 n,
                                               const MateMoveVerdict& verdict,
                                               const std::optional<SearchResult>& search) {
    trainerRules::Verification judged{false, trainerRules::messages::noMate};
    if (verdict.kind == MateMoveVerdict::Kind::holds) {
        judged = {true, trainerRules::messages::alternativeMate};
    } else if (search) {
        judged = trainerRules::judgeVerification(search->isMate, search->mateInMoves, n);
        // The proof is exact: a refuted move stays refuted whatever the search believes.
        if (verdict.kind == MateMoveVerdict::Kind::fails && judged.accepted)
            judged = {false, trainerRules::messages::mateTooSlow};
    }
    Position position = displayedPosition_;
    position.makeMove(move);
    setDisplayedPosition(position);
    setHighlightedMove(move);
    if (!judged.accepted) {
        trainerWrongMove_ = move;
        if (trainerAttempt_) trainerAttempt_->mistakes += 1;
        setTrainerState(TrainerState::wrongMove);
        setTrainerFeedbackMessage(localized(judged.message));
        return;
    }
    setArrowMove(std::nullopt);
    trainerPlayerMovesMade_ += 1;
    setTrainerState(TrainerState::alternativeCorrectMove);
    setTrainerFeedbackMessage(localized(judged.message));
    // The reply and the line from it: the prover's longest defence, or the search's line.
    std::optional<Move> reply = verdict.reply;
    std::vector<Move> line = verdict.line;
    if (verdict.kind != MateMoveVerdict::Kind::holds && search) {
        reply = search->bestMove;
        line = search->principalVariation;
    }
    if (reply && std::find(replies.begin(), replies.end(), *reply) != replies.end()) {
        setTrainerSolutionPv(line);
        setTrainerCurrentStep(0);
        scheduleTrainerReply(*reply, true, userColor);
    } else {
        setTrainerState(TrainerState::ready);
    }
}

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
        const QString san =
            QString::fromStdString(model->notation_.moveToSAN(reply, model->displayedPosition_));
        Position position = model->displayedPosition_;
        position.makeMove(reply);
        model->setDisplayedPosition(position);
        model->announceReply(san);
        model->setHighlightedMove(reply);
        if (alternative) {
            model->setTrainerCurrentStep(model->trainerCurrentStep_ + 1);
            model->setTrainerState(position.sideToMove == userColor ? TrainerState::ready
                                                                    : TrainerState::wrongMove);
            return;
        }
        if (model->moveGen_.hasLegalMove(position)) {
            if (static_cast<std::size_t>(model->trainerCurrentStep_) <
                model->trainerSolutionPv_.size()) {
                model->setTrainerState(TrainerState::ready);
            } else {
                model->setTrainerFeedbackMessage(localized(trainerRules::messages::lineCompleted));
                model->setTrainerState(TrainerState::solved);
            }
        } else if (model->moveGen_.isInCheck(position.sideToMove, position)) {
            model->setTrainerFeedbackMessage(localized(trainerRules::messages::mate));
            model->setTrainerState(TrainerState::solved);
        } else {
            model->setTrainerFeedbackMessage(localized(trainerRules::messages::stalemateByReply));
            model->setTrainerState(TrainerState::stalemate);
        }
    });
}

void SolverViewModel::announceReply(const QString& san) {
    const QString text = QStringLiteral("Halvmark: ") + spokenChess::move(san);
    setLastAnnouncement(text);
    if (services_.announcer) services_.announcer->announce(text);
}

// ---- Help and navigation

void SolverViewModel::showTrainerHint() {
    // Only while the user is to move: in other states the next line move is not the user's.
    if (isSolving_ ||
        (trainerState_ != TrainerState::ready && trainerState_ != TrainerState::hintActive))
        return;
    if (static_cast<std::size_t>(trainerCurrentStep_) >= trainerSolutionPv_.size()) return;
    if (trainerAttempt_) trainerAttempt_->hints += 1;
    setTrainerHintSquare(trainerSolutionPv_[static_cast<std::size_t>(trainerCurrentStep_)].from);
    setTrainerState(TrainerState::hintActive);
}

void SolverViewModel::showTrainerSolution() {
    if (isSolving_ ||
        (trainerState_ != TrainerState::ready && trainerState_ != TrainerState::hintActive))
        return;
    if (static_cast<std::size_t>(trainerCurrentStep_) >= trainerSolutionPv_.size()) return;
    const Move next = trainerSolutionPv_[static_cast<std::size_t>(trainerCurrentStep_)];
    if (!isLegalIn(moveGen_, next, displayedPosition_)) return;
    if (trainerAttempt_) trainerAttempt_->hints += 1;
    executeTrainerUserMove(next);
}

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

void SolverViewModel::resetCurrentTrainerPuzzle() {
    if (activeOnlinePuzzle_) {
        const OnlinePuzzle puzzle = *activeOnlinePuzzle_;
        startTrainer(puzzle);
    } else {
        const PuzzlePreset preset = currentPreset_;
        startTrainer(preset);
    }
}

void SolverViewModel::loadNextTrainerPuzzle() {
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
    if (!trainerAttempt_) return;
    const TrainerAttempt attempt = std::move(*trainerAttempt_);
    trainerAttempt_.reset();
    auto records = trainerRules::recordAttempt(trainingRecords_, attempt, outcome, services_.now());
    // With what another process recorded meanwhile; a failed write keeps the records in memory.
    setTrainingRecords(libraryStore_->saveTraining(records).items);
}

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
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&](const PuzzlePreset& p) { return p.title == preset.title; });
    if (found == presets.end()) return false;
    setActiveLibraryPuzzleID(std::nullopt);
    startTrainer(*found);
    return true;
}

bool SolverViewModel::trainNextDifficultPuzzle() {
    for (const TrainingRecord& record : difficultTrainingRecords())
        if (train(record)) return true;
    return false;
}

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
