// Solving the shown position, stepping through the lines, autoplay and the table verdict.
#include "viewmodel/SolverViewModel.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/SyzygyTablebase.h"
#include "models/AppLanguage.h"
#include "search/SearchEngine.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <bit>

namespace sendrovi::app {

namespace {

constexpr double kAutoplayInterval = 0.85;
constexpr double kProblemTimeWithoutLimit = 60.0;
constexpr std::size_t kMaxProblemLines = 20;
// Deeper than any search finishes within a time limit a user sets.
constexpr int kTimeModeMaxDepth = 128;

} // namespace

// ---- Small helpers

std::optional<QString> SolverViewModel::goalLabel(const SearchGoal& goal) {
    if (const auto* mate = std::get_if<SearchGoal::MateIn>(&goal.value()))
        return localizedFormat("Matt in %lld", mate->moves);
    if (const auto* problem = std::get_if<SearchGoal::Problem>(&goal.value())) {
        return localizedFormat(
            "%@ in %lld", {localized(QString::fromUtf8(std::string(localizedName(problem->type)))),
                           QString::number(problem->moves)});
    }
    return std::nullopt;
}

std::optional<QString> SolverViewModel::unknownOptionsNote(const std::vector<QString>& names) {
    if (names.empty()) return std::nullopt;
    QStringList list;
    for (const QString& name : names)
        list.append(name);
    return localizedFormat("Die Engine kennt diese Optionen nicht: %@",
                           {list.join(QStringLiteral(", "))});
}

QString SolverViewModel::shortDate(const QDateTime& date) {
    const QDateTime local = date.toTimeZone(QTimeZone::systemTimeZone());
    // The pattern is a text of the string table, so the date is written as the interface
    // language writes it ("15/12/2026 09:30" in French); digits only, so no month names.
    return QLocale::c().toString(local, localized("dd.MM.yyyy HH:mm"));
}

// ---- Cancelling and starting a solve

void SolverViewModel::cancelSolve() {
    // A fresh generation makes every result or progress report from older jobs stale, because each
    // publish carries the generation captured when its job started and results count only for that
    // generation.
    positionGeneration_ = QUuid::createUuid();
    // The search and trainer tasks are each cancelled and dropped, so a later solve starts with no
    // task handles left over.
    if (searchTask_) {
        searchTask_->cancel();
        searchTask_.reset();
    }
    if (trainerReplyTask_) {
        trainerReplyTask_->cancel();
        trainerReplyTask_.reset();
    }
    cancelOnlineFetch();
    // The engine is told to stop its running search; dropping engine_ releases only the model's
    // share of it.
    if (engine_) {
        engine_->cancel();
        engine_.reset(); // the job keeps its own share until it returns
    }
    // Cleared last, so anything watching isSolving sees false only once all work has been told to
    // stop.
    setIsSolving(false);
}

bool SolverViewModel::canSolve() const {
    // canToggleSolve below also allows cancelling a running solve when this returns false, for
    // example after the FEN became invalid.
    return activeMode_ == AppMode::solver && isFENValid_;
}

bool SolverViewModel::canToggleSolve() const {
    return activeMode_ == AppMode::solver && (isSolving_ || canSolve());
}

void SolverViewModel::toggleSolve() {
    if (!canToggleSolve()) return;
    if (isSolving_)
        cancelSolve();
    else
        solve();
}

void SolverViewModel::solve() {
    if (!canSolve()) return;
    // After stepping through a line the board and the FEN field show that step: it is the
    // position the user asks about.
    if (activePvStep_ > 0 && fenOf(displayedPosition_) != fenOf(currentPosition_))
        setCurrentPosition(displayedPosition_);
    // Revalidation is needed because the adopted step may differ from the position last validated.
    validateCurrentPosition(currentPosition_);
    if (!isFENValid_) return;
    // cancelSolve comes first because it sets isSolving to false and issues a new generation; the
    // generation captured below must be that new one.
    cancelSolve();
    setIsSolving(true);
    // Everything from the previous solve is cleared, so nothing from an old result shows while the
    // new one runs.
    setSearchResult(std::nullopt);
    setLiveProgress(std::nullopt);
    setActivePvStep(0);
    setHighlightedMove(std::nullopt);
    setArrowMove(std::nullopt);
    setDisplayedPosition(currentPosition_);
    // Autoplay stops because the line it was stepping through is gone.
    stopAutoplay();
    setMateVerification(std::nullopt);
    setProblemSolution(std::nullopt);
    setSolutionTree(nullptr);

    // All inputs are copied into locals for the job, so settings changed while it runs do not
    // reach this search.
    const Position position = currentPosition_;
    // With a time limit the free search goes as deep as the time allows; the depth slider
    // belongs to the depth mode.
    const int depth = searchMode_ == SearchMode::time ? kTimeModeMaxDepth : maxDepth_;
    // Only the time mode passes a limit; the depth mode searches to maxDepth_ with no time limit.
    const std::optional<double> timeLimit =
        searchMode_ == SearchMode::time ? std::optional<double>(searchTimeLimit_) : std::nullopt;
    const int lines = multiPV_;
    const SearchGoal goal = searchGoal_;
    const QUuid generation = positionGeneration_;

    // The engine is held both by engine_, so cancelSolve can stop it, and by the job's capture,
    // which keeps it alive after engine_ is reset.
    auto engine = services_.solverBackend->makeEngine(goal, searchThreads_);
    engine_ = engine;
    // searchTask_ keeps the handle so cancelSolve can cancel the job; the job's stop token reaches
    // the engine call.
    JobHandle job = registerJob();
    searchTask_ = job;
    // QPointer becomes null if the model is destroyed, so the job can hold it without keeping the
    // model alive.
    QPointer<SolverViewModel> self(this);

    // Results and progress count only for the position the job worked on.
    services_.taskRunner->start([self, job, engine, position, depth, timeLimit, lines, goal,
                                 generation]() mutable {
        // The same stop token is passed to whichever solve runs, so cancelling the job ends any of
        // the three.
        const std::stop_token stop = job->stopToken();
        if (const auto* mate = std::get_if<SearchGoal::MateIn>(&goal.value())) {
            MateSolveResult result = engine->solveMateIn(position, mate->moves, timeLimit, stop);
            publish(std::move(self), job, generation,
                    [position, result = std::move(result)](SolverViewModel& model) {
                        // Verification status and tree are set before the search result, and
                        // finishSolvePublication runs last, ending the solving state.
                        model.setMateVerification(result.status);
                        model.setSolutionTree(result.tree);
                        model.setSearchResult(result.search, position);
                        model.finishSolvePublication(
                            result.search.principalVariation.empty()
                                ? std::nullopt
                                : std::optional<Move>(result.search.principalVariation.front()));
                    });
        } else if (const auto* problem = std::get_if<SearchGoal::Problem>(&goal.value())) {
            // A problem solve always gets a time budget: the user's limit in time mode, otherwise
            // kProblemTimeWithoutLimit.
            ProblemSolution solution =
                engine->solveProblem(problem->type, position, problem->moves,
                                     timeLimit.value_or(kProblemTimeWithoutLimit), stop);
            publish(std::move(self), job, generation,
                    [position, solution = std::move(solution)](SolverViewModel& model) {
                        model.setProblemSolution(solution);
                        // A problem solution has no SearchResult of its own; searchResultFor
                        // builds one so the line list and stepping work as for the other goals.
                        model.setSearchResult(model.searchResultFor(solution, position), position);
                        std::optional<Move> first;
                        // Guards against both an empty solution and an empty first line.
                        if (!solution.lines.empty() && !solution.lines.front().empty())
                            first = solution.lines.front().front();
                        model.finishSolvePublication(first);
                    });
        } else {
            // Only the free search reports live progress; self is copied here because it is moved
            // into the final publish below.
            QPointer<SolverViewModel> progressTarget = self;
            SearchProgressHandler onProgress = [progressTarget, job,
                                                generation](const SearchProgress& progress) {
                // A copy of the report travels; staleness is judged on the GUI thread.
                publish(progressTarget, job, generation,
                        [progress](SolverViewModel& model) { model.setLiveProgress(progress); });
            };
            // In time mode depth is kTimeModeMaxDepth, so in practice the time limit or the stop
            // token ends the search.
            SearchResult result =
                engine->search(position, depth, timeLimit, lines, onProgress, stop);
            publish(std::move(self), job, generation,
                    [position, result = std::move(result)](SolverViewModel& model) {
                        model.setSearchResult(result, position);
                        model.finishSolvePublication(
                            result.principalVariation.empty()
                                ? std::nullopt
                                : std::optional<Move>(result.principalVariation.front()));
                    });
        }
    });
}

// Stepping restarts at the first line's start; highlight and arrow are set only when there is a
// first move, otherwise they stay cleared from solve().
void SolverViewModel::finishSolvePublication(std::optional<Move> firstMove) {
    setIsSolving(false);
    setActivePvStep(0);
    setActivePvLineIndex(0);
    if (firstMove) {
        setHighlightedMove(firstMove);
        setArrowMove(firstMove);
    }
}

SearchResult SolverViewModel::searchResultFor(const ProblemSolution& solution,
                                              const Position& from) const {
    std::vector<SearchLine> lines;
    // A solution with 30 lines yields 20 entries, ranked 1 to 20.
    const std::size_t count = std::min(solution.lines.size(), kMaxProblemLines);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& moves = solution.lines[i];
        // Each line is formatted from the same start position, since every line begins there.
        const auto formatted = notation_.formatPV(moves, from);
        SearchLine line;
        line.rank = static_cast<int>(i) + 1;
        line.bestMove = moves.empty() ? std::nullopt : std::optional<Move>(moves.front());
        line.principalVariation = moves;
        line.pvSAN = formatted.sanMoves;
        line.formattedPV = formatted.formattedString;
        lines.push_back(std::move(line));
    }
    if (lines.empty()) {
        // With no lines the result has no best move but still reports the solution's node count
        // and duration.
        return SearchResult(std::nullopt, {}, 0, false, std::nullopt, 0, solution.nodes,
                            solution.duration, {}, {}, {});
    }
    const SearchLine& first = lines.front();
    // The top fields mirror the first line, and the count passed after the nullopt is its move
    // count, for example 3 for a three-move line.
    return SearchResult(first.bestMove, first.principalVariation, 0, false, std::nullopt,
                        static_cast<int>(first.principalVariation.size()), solution.nodes,
                        solution.duration, first.pvSAN, first.formattedPV, lines);
}

// ---- Goal editing

GoalKind SolverViewModel::goalKind() const {
    // Any goal that is neither a mate goal nor a problem counts as free.
    const auto& value = searchGoal_.value();
    if (std::holds_alternative<SearchGoal::MateIn>(value)) return GoalKind::mate;
    if (const auto* problem = std::get_if<SearchGoal::Problem>(&value)) {
        // Any problem type outside these three falls through to free.
        switch (problem->type) {
        case ProblemType::helpmate:
            return GoalKind::helpmate;
        case ProblemType::selfmate:
            return GoalKind::selfmate;
        case ProblemType::stalemate:
            return GoalKind::stalemate;
        }
    }
    return GoalKind::free;
}

int SolverViewModel::goalMoves() const {
    const auto& value = searchGoal_.value();
    if (const auto* mate = std::get_if<SearchGoal::MateIn>(&value)) return mate->moves;
    if (const auto* problem = std::get_if<SearchGoal::Problem>(&value)) return problem->moves;
    // A free goal has no move count; targetMateMoves_ keeps the last chosen count, so switching
    // back to a counted goal restores it.
    return targetMateMoves_;
}

// GCC 12 warns about the unused member of an empty variant alternative when goals are
// copied here; the copy is the variant's own and sound.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

// The move count is ignored for the free goal; the final return is reached only for a kind outside
// the listed values.
SearchGoal goalOf(GoalKind kind, int moves) {
    switch (kind) {
    case GoalKind::free:
        return SearchGoal::optimalPlay();
    case GoalKind::mate:
        return SearchGoal::mateIn(moves);
    case GoalKind::helpmate:
        return SearchGoal::problem(ProblemType::helpmate, moves);
    case GoalKind::selfmate:
        return SearchGoal::problem(ProblemType::selfmate, moves);
    case GoalKind::stalemate:
        return SearchGoal::problem(ProblemType::stalemate, moves);
    }
    return SearchGoal::optimalPlay();
}

} // namespace

void SolverViewModel::setGoalKind(GoalKind kind) {
    // Switching the kind keeps the current move count.
    setSearchGoal(goalOf(kind, goalMoves()));
}

void SolverViewModel::setGoalMoves(int moves) {
    // Clamped to 1 through 6, so 9 becomes 6 and 0 becomes 1; the kind is read first so the goal
    // keeps its type.
    const int clamped = std::clamp(moves, 1, 6);
    const GoalKind kind = goalKind();
    // Stored even for a free goal, so goalMoves reports it and a later switch to a counted goal
    // uses it.
    setTargetMateMoves(clamped);
    setSearchGoal(goalOf(kind, clamped));
}

#pragma GCC diagnostic pop

// ---- Lines and stepping

std::vector<Move> SolverViewModel::currentPvMoves() const {
    if (!searchResult_) return {};
    // An index outside the lines falls back to the result's own principal variation, for example
    // index 0 when lines is empty.
    if (activePvLineIndex_ >= 0 &&
        static_cast<std::size_t>(activePvLineIndex_) < searchResult_->lines.size())
        return searchResult_->lines[static_cast<std::size_t>(activePvLineIndex_)]
            .principalVariation;
    return searchResult_->principalVariation;
}

std::vector<QString> SolverViewModel::currentPvSAN() const {
    if (!searchResult_) return {};
    // Uses the same fallback as currentPvMoves, so SAN texts and moves come from the same line.
    const std::vector<std::string>* san = &searchResult_->pvSAN;
    if (activePvLineIndex_ >= 0 &&
        static_cast<std::size_t>(activePvLineIndex_) < searchResult_->lines.size())
        san = &searchResult_->lines[static_cast<std::size_t>(activePvLineIndex_)].pvSAN;
    std::vector<QString> texts;
    texts.reserve(san->size());
    for (const auto& move : *san)
        texts.push_back(QString::fromStdString(move));
    return texts;
}

bool SolverViewModel::canStep() const {
    // Stepping is off while solving and when the active line has no moves.
    return activeMode_ == AppMode::solver && !isSolving_ && !currentPvMoves().empty();
}

bool SolverViewModel::canStepBackward() const {
    return canStep() && activePvStep_ > 0;
}

bool SolverViewModel::canStepForward() const {
    // The step can equal the line length: step k means k moves of the line have been played.
    return canStep() && activePvStep_ < static_cast<int>(currentPvMoves().size());
}

void SolverViewModel::goToStep(int step) {
    if (!canStep()) return;
    const std::vector<Move> moves = currentPvMoves();
    // Out-of-range steps are clamped, so step 7 on a five-move line shows the end position and -1
    // shows the start.
    const int k = std::clamp(step, 0, static_cast<int>(moves.size()));
    setActivePvStep(k);
    // Each step replays the line from currentPosition_, so any step can be reached directly, not
    // only from its neighbour.
    Position position = currentPosition_;
    for (int i = 0; i < k; ++i) {
        // Each move is checked for legality before it is made; if the line no longer fits the
        // position, the result is dropped and the board returns to the current position.
        const auto legal = moveGen_.generateLegalMoves(position);
        if (std::find(legal.begin(), legal.end(), moves[static_cast<std::size_t>(i)]) ==
            legal.end()) {
            setSearchResult(std::nullopt);
            setActivePvStep(0);
            setHighlightedMove(std::nullopt);
            setArrowMove(std::nullopt);
            setDisplayedPosition(currentPosition_);
            return;
        }
        position.makeMove(moves[static_cast<std::size_t>(i)]);
    }
    setDisplayedPosition(position);
    // The FEN field follows the shown step, which is why solve() adopts displayedPosition_ when a
    // step is active.
    setFenText(fenOf(position));
    // The highlight is the last move played and the arrow the next one; step 0 has no highlight
    // and the last step has no arrow.
    setHighlightedMove(k == 0 ? std::nullopt
                              : std::optional<Move>(moves[static_cast<std::size_t>(k - 1)]));
    setArrowMove(static_cast<std::size_t>(k) < moves.size()
                     ? std::optional<Move>(moves[static_cast<std::size_t>(k)])
                     : std::nullopt);
}

void SolverViewModel::goToStart() {
    goToStep(0);
}

void SolverViewModel::goToEnd() {
    goToStep(static_cast<int>(currentPvMoves().size()));
}

void SolverViewModel::stepForward() {
    if (canStepForward()) goToStep(activePvStep_ + 1);
}

void SolverViewModel::stepBackward() {
    if (canStepBackward()) goToStep(activePvStep_ - 1);
}

void SolverViewModel::selectPvLine(int index) {
    // Invalid indexes are ignored; a valid choice restarts that line at step 0.
    if (!searchResult_ || index < 0 ||
        static_cast<std::size_t>(index) >= searchResult_->lines.size())
        return;
    setActivePvLineIndex(index);
    goToStep(0);
}

// ---- Autoplay

void SolverViewModel::startAutoplay() {
    if (!canStep()) return;
    const auto moves = currentPvMoves();
    // At the end of a line, autoplay starts again from the beginning.
    if (activePvStep_ >= static_cast<int>(moves.size())) goToStep(0);
    setIsPlayingAutoplay(true);
    // Any earlier timer is cancelled, so only one timer ticks.
    if (autoplayTimer_) services_.scheduler->cancel(autoplayTimer_);
    QPointer<SolverViewModel> self(this);
    autoplayTimer_ = services_.scheduler->startRepeating(kAutoplayInterval, [self] {
        // Ticks that arrive after the model is destroyed do nothing.
        if (SolverViewModel* model = self.data()) model->autoplayTick();
    });
}

void SolverViewModel::autoplayTick() {
    // The timer stops itself once the line's last move has been shown.
    if (activePvStep_ < static_cast<int>(currentPvMoves().size()))
        stepForward();
    else
        stopAutoplay();
}

void SolverViewModel::stopAutoplay() {
    setIsPlayingAutoplay(false);
    if (autoplayTimer_) {
        services_.scheduler->cancel(autoplayTimer_);
        // Zero marks that no timer is running, as checked here and in startAutoplay.
        autoplayTimer_ = 0;
    }
}

void SolverViewModel::toggleAutoplay() {
    if (isPlayingAutoplay_)
        stopAutoplay();
    else
        startAutoplay();
}

// ---- Endgame-table verdict

std::optional<QString> SolverViewModel::tablebaseVerdict() const {
    if (activeMode_ != AppMode::solver) return std::nullopt;
    const QString fen = fenOf(currentPosition_);
    // The cached verdict is reused only when FEN, table folder, largest size and ready count all
    // match; while tables load it is neither read nor written.
    const bool loading = syzygyLoadsRunning_ > 0;
    const int largest = syzygyLargest_;
    // Pieces are counted from the occupied bitboard; the built-in table and its ready count apply
    // only to four pieces or fewer.
    const int pieces = std::popcount(currentPosition_.occupied);
    const std::size_t ready = pieces <= 4 ? EndgameTablebase::shared().readyMaterials().size() : 0;
    if (!loading && verdictCache_ && verdictCache_->fen == fen &&
        verdictCache_->folder == syzygyPath_ && verdictCache_->largest == largest &&
        verdictCache_->endgameTablesReady == ready)
        return verdictCache_->text;

    std::optional<QString> text;
    if (pieces <= 4) {
        // The built-in table is asked first; Syzygy is probed only when it gives no verdict.
        if (const auto result = EndgameTablebase::shared().probe(currentPosition_)) {
            QString verdict =
                localizedFormat("Endspieldatenbank: %@",
                                {localized(result->summaryText(currentPosition_.sideToMove))});
            if (result->bestMove) {
                verdict +=
                    localizedFormat(" (bester Zug %@)", {QString::fromStdString(notation_.moveToSAN(
                                                            *result->bestMove, currentPosition_))});
            }
            text = verdict;
        }
    }
    // While a folder loads the tables are in flux: no Syzygy probe until it is done.
    if (!text && !loading) {
        if (const auto root = SyzygyTablebase::shared().probeRoot(currentPosition_)) {
            text = localizedFormat(
                "Syzygy: für %@ %@ (bester Zug %@)",
                {localized(QString::fromUtf8(std::string(germanName(currentPosition_.sideToMove)))),
                 localized(QString::fromUtf8(std::string(germanName(root->outcome)))),
                 QString::fromStdString(notation_.moveToSAN(root->move, currentPosition_))});
        }
    }
    // No verdict is cached too, so a position without one is not probed again until a cache key
    // changes.
    if (!loading) verdictCache_ = VerdictCacheEntry{fen, syzygyPath_, largest, ready, text};
    return text;
}

} // namespace sendrovi::app
