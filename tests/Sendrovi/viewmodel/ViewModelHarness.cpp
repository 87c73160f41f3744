/*
 * Test doubles behind the view model. `RecordingSolverBackend` hands out `RecordingEngine`s that
 * log each solver call into the backend's mutex-guarded lists and answer at once with its scripted
 * results. Search-engine creation and game analysis are only counted, then go to the base backend,
 * unless a scripted evaluator is set. `ViewModelHarness` builds the view model's services from a
 * manual runner, fake scheduler, INI settings file and storage folder in a temporary directory,
 * plus a fixed clock and random value; `make()` rebuilds the model on the same store.
 */
#include "ViewModelHarness.h"

#include <QDir>

namespace sendrovi::app::testing {

// Holds a reference to the backend, so the backend must outlive every engine it makes; the thread
// count is recorded with each call.
class RecordingEngine final : public SolverEngine {
public:
    RecordingEngine(RecordingSolverBackend& backend, int threads)
        : backend_(backend), threads_(threads) {}

    // Only counts: each call below returns at once, so there is never a running search to
    // interrupt.
    void cancel() override {
        const std::lock_guard guard(backend_.mutex_);
        ++backend_.cancels_;
    }

    // The stop token is ignored. Scripted reports go synchronously to the handler, in stored
    // order, before the scripted answer; a null handler is skipped.
    SearchResult search(const Position& position, int maxDepth, std::optional<double> timeLimit,
                        int multiPV, SearchProgressHandler onProgress, std::stop_token) override {
        record({RecordingSolverBackend::Call::Kind::search, threads_, position.fen(), maxDepth,
                timeLimit, multiPV, 0, std::nullopt});
        for (const auto& report : backend_.progressReports) {
            if (onProgress) onProgress(report);
        }
        return backend_.searchAnswer;
    }

    MateSolveResult solveMateIn(const Position& position, int moves,
                                std::optional<double> timeLimit, std::stop_token) override {
        record({RecordingSolverBackend::Call::Kind::mate, threads_, position.fen(), 0, timeLimit, 0,
                moves, std::nullopt});
        return backend_.mateAnswer;
    }

    ProblemSolution solveProblem(ProblemType type, const Position& position, int moves,
                                 std::optional<double> timeLimit, std::stop_token) override {
        record({RecordingSolverBackend::Call::Kind::problem, threads_, position.fen(), 0, timeLimit,
                0, moves, type});
        return backend_.problemAnswer;
    }

private:
    // Engines may run on the runner's worker threads while a test reads `calls()`, hence the lock.
    void record(RecordingSolverBackend::Call call) {
        const std::lock_guard guard(backend_.mutex_);
        backend_.calls_.push_back(std::move(call));
    }

    RecordingSolverBackend& backend_;
    int threads_;
};

// The goal is ignored; each call makes a fresh engine bound to this backend.
std::shared_ptr<SolverEngine> RecordingSolverBackend::makeEngine(const SearchGoal&, int threads) {
    return std::make_shared<RecordingEngine>(*this, threads);
}

// The lock is released before delegating, so the real engine is built outside it.
std::shared_ptr<SearchEngine> RecordingSolverBackend::makeSearchEngine(int threads) {
    {
        const std::lock_guard guard(mutex_);
        others_.searchEngineThreads.push_back(threads);
    }
    return SolverBackend::makeSearchEngine(threads);
}

// Counted under the lock. With an evaluator set, the analyzer runs on the scripted evaluator and
// move scorer instead of the base backend's search.
std::optional<GameAnalysisReport>
RecordingSolverBackend::analyzeGame(const GameAnalyzer& analyzer, const Position& initialPosition,
                                    const std::vector<Move>& moves,
                                    const GameAnalyzer::Progress& progress, std::stop_token stop) {
    {
        const std::lock_guard guard(mutex_);
        ++others_.gameAnalyses;
    }
    if (analysisEvaluator)
        return analyzer.analyze(initialPosition, moves, "Halvmark", analysisEvaluator, progress,
                                std::move(stop), analysisMoveScorer);
    return SolverBackend::analyzeGame(analyzer, initialPosition, moves, progress, std::move(stop));
}

// `EXPECT` reports an unusable temporary folder without aborting. The storage subfolder is created
// up front because `services()` points the view model at it.
ViewModelHarness::ViewModelHarness() {
    EXPECT_TRUE(folder.isValid());
    settings_ = std::make_shared<QSettings>(folder.filePath(QStringLiteral("Sendrovi.conf")),
                                            QSettings::IniFormat);
    QDir(folder.path()).mkpath(QStringLiteral("storage"));
}

// With `realEngines`, the recording backend is bypassed and records nothing. The fixed `now` and
// `randomUnit` make timestamps and random choices repeatable.
SolverViewModel::Services ViewModelHarness::services() {
    SolverViewModel::Services services;
    services.taskRunner = runner;
    services.scheduler = scheduler;
    services.settings = settings_;
    if (realEngines)
        services.solverBackend = std::make_shared<EngineSolverBackend>();
    else
        services.solverBackend = backend;
    services.processorCount = processorCount;
    services.exportSink = exportSink;
    services.storageDirectory = folder.filePath(QStringLiteral("storage"));
    services.now = [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)); };
    services.randomUnit = [] { return 0.25; };
    return services;
}

// The old model is destroyed first and the settings synced, so whatever it stored is on disk
// before the new model reads the same store.
SolverViewModel& ViewModelHarness::make() {
    model_.reset();
    settings_->sync();
    model_ = std::make_unique<SolverViewModel>(services());
    return *model_;
}

// Synced so that writes made through the model are included, and sorted so that comparisons don't
// depend on key order.
QStringList ViewModelHarness::storedKeys() {
    settings_->sync();
    QStringList keys = settings_->allKeys();
    keys.sort();
    return keys;
}

} // namespace sendrovi::app::testing
