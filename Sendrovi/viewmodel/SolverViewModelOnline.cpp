// Online puzzles: fetching, saving and removing them.
#include "viewmodel/SolverViewModel.h"

#include "models/LichessService.h"
#include "models/PuzzleStore.h"

namespace sendrovi::app {

namespace {
// The kinds reach startOnlineFetch and its completion as plain ints. Any value other than daily or
// next is fetched as a puzzle by id, and only that kind closes the load-by-id sheet on success.
enum FetchKind { daily, next, byId };
} // namespace

void SolverViewModel::openDailyPuzzleInTrainer() {
    // When no online fetch is allowed, the mode stays as it is. startOnlineFetch makes the same
    // check again before it sends anything.
    if (!canFetchOnlinePuzzle()) return;
    setActiveMode(AppMode::trainer);
    loadDailyLichessPuzzle();
}

void SolverViewModel::openNextOnlinePuzzleInTrainer() {
    if (!canFetchOnlinePuzzle()) return;
    setActiveMode(AppMode::trainer);
    loadNextLichessPuzzle();
}

void SolverViewModel::openLoadByIdSheetInTrainer() {
    // The sheet needs no connection check here. Its later loadLichessPuzzleById call is checked in
    // startOnlineFetch.
    setActiveMode(AppMode::trainer);
    setShowLoadByIdSheet(true);
}

void SolverViewModel::openSavedPuzzlesInTrainer() {
    setActiveMode(AppMode::trainer);
    refreshSavedPuzzles();
    setShowSavedPuzzlesSheet(true);
}

void SolverViewModel::loadDailyLichessPuzzle() {
    startOnlineFetch(daily, {});
}

void SolverViewModel::loadNextLichessPuzzle() {
    startOnlineFetch(next, {});
}

void SolverViewModel::loadLichessPuzzleById(const QString& id) {
    startOnlineFetch(byId, id);
}

void SolverViewModel::startOnlineFetch(int kind, const QString& id) {
    if (!canFetchOnlinePuzzle()) return;
    // The loading flag is set and the earlier error cleared before the request, so a new attempt
    // shows no stale message.
    setIsOnlineLoading(true);
    setOnlineErrorMessage(std::nullopt);
    // Only the newest fetch may answer: a completion of a superseded one is dropped.
    const std::uint64_t serial = ++onlineFetchSerial_;
    // cancelOnlineFetch cancels this job through onlineFetchTask_, and the completion checks it
    // with isCurrent.
    JobHandle job = registerJob();
    onlineFetchTask_ = job;
    QPointer<SolverViewModel> self(this);
    auto completion = [self, job, serial, kind](LichessFetchOutcome outcome) {
        SolverViewModel* model = self.data();
        // The serial check works like this: fetch A gets serial 1 and fetch B gets serial 2. A's
        // answer then finds onlineFetchSerial_ at 2 and returns, so B's loading flag and result
        // are left alone.
        if (!model || !model->isCurrent(job, std::nullopt) || model->onlineFetchSerial_ != serial)
            return;
        model->onlineFetchTask_.reset();
        model->setIsOnlineLoading(false);
        if (auto* puzzle = std::get_if<OnlinePuzzle>(&outcome)) {
            // Only a successful by-id fetch closes the sheet. On an error the sheet stays open and
            // the message is set.
            if (kind == byId) model->setShowLoadByIdSheet(false);
            const OnlinePuzzle fetched = std::move(*puzzle);
            model->startTrainer(fetched);
        } else if (const auto* error = std::get_if<LichessPuzzleError>(&outcome)) {
            model->setOnlineErrorMessage(error->errorDescription());
        }
    };
    switch (kind) {
    case daily:
        lichessService_->fetchDailyPuzzle(std::move(completion));
        break;
    case next:
        lichessService_->fetchNextPuzzle(selectedOnlineTheme_, selectedOnlineDifficulty_,
                                         selectedOnlineColor_, std::move(completion));
        break;
    default:
        lichessService_->fetchPuzzleById(id, std::move(completion));
        break;
    }
}

void SolverViewModel::cancelOnlineFetch() {
    if (onlineFetchTask_) {
        onlineFetchTask_->cancel();
        onlineFetchTask_.reset();
        // Raising the serial makes any completion still queued for the cancelled fetch fail its
        // serial check.
        ++onlineFetchSerial_;
        // At once, on this thread: a later cancel could hit the next fetch's request.
        lichessService_->cancelCurrentRequest();
    }
    // The loading flag is cleared even when no fetch was registered.
    setIsOnlineLoading(false);
}

bool SolverViewModel::isCurrentPuzzleSaved() const {
    if (!activeOnlinePuzzle_) return false;
    return puzzleStore_->isSaved(activeOnlinePuzzle_->id, activeOnlinePuzzle_->provider);
}

void SolverViewModel::toggleSaveCurrentPuzzle() {
    if (!activeOnlinePuzzle_) return;
    // A puzzle that is already stored is deleted, otherwise it is saved. Either store call returns
    // an optional error that is shown as the online error.
    const auto error =
        isCurrentPuzzleSaved()
            ? puzzleStore_->deletePuzzle(activeOnlinePuzzle_->id, activeOnlinePuzzle_->provider)
            : puzzleStore_->savePuzzle(*activeOnlinePuzzle_);
    if (error) setOnlineErrorMessage(error);
    // The list is reloaded whether or not the store reported an error.
    refreshSavedPuzzles();
}

void SolverViewModel::deleteSavedPuzzle(const OnlinePuzzle& puzzle) {
    if (const auto error = puzzleStore_->deletePuzzle(puzzle.id, puzzle.provider))
        setOnlineErrorMessage(error);
    refreshSavedPuzzles();
}

QString SolverViewModel::puzzleServiceHost() const {
    return lichessService_->configuration().baseURL.host();
}

void SolverViewModel::refreshSavedPuzzles() {
    setSavedPuzzles(puzzleStore_->loadSavedPuzzles());
    // A file damaged while the application runs is reported like one found at the start.
    if (const auto problem = puzzleStore_->lastLoadProblem()) {
        // The new problem is combined with any store message already present instead of replacing
        // it.
        storeProblemNamesData_ = true;
        setStoreProblemMessage(joinedProblems(storeProblemMessage_, *problem));
    }
}

} // namespace sendrovi::app
