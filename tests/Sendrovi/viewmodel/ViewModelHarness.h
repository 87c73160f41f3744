#pragma once

// A view model on its own temporary settings file and storage folder, with a manual task
// runner, fake time and (optionally) a recording solver backend.

#include "QtPrinting.h"
#include "RecordingExportSink.h"
#include "viewmodel/SolverViewModel.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

namespace sendrovi::app::testing {

// Records every job's arguments and answers with scripted results at once. The engines of play,
// trainer and game analysis are recorded too, but stay Halvmark's own.
class RecordingSolverBackend final : public SolverBackend {
public:
    struct Call {
        enum class Kind { search, mate, problem } kind = Kind::search;
        int threads = 0;
        std::string fen;
        int maxDepth = 0;
        std::optional<double> timeLimit;
        int multiPV = 0;
        int moves = 0;
        std::optional<ProblemType> problemType;
    };

    SearchResult searchAnswer;
    MateSolveResult mateAnswer;
    ProblemSolution problemAnswer;
    // Progress reports the search hands to its handler before it returns.
    std::vector<SearchProgress> progressReports;
    // When set, game analyses take their verdicts from here instead of the built-in search.
    GameAnalyzer::Evaluator analysisEvaluator;
    // With the evaluator: how the played moves are searched in the positions before them.
    GameAnalyzer::MoveScorer analysisMoveScorer;

    std::vector<Call> calls() const {
        const std::lock_guard guard(mutex_);
        return calls_;
    }
    int cancelCount() const {
        const std::lock_guard guard(mutex_);
        return cancels_;
    }

    // What play, trainer and game analysis asked for.
    struct OtherEngines {
        std::vector<int> searchEngineThreads; // one entry per engine, in order
        int gameAnalyses = 0;
    };
    OtherEngines otherEngines() const {
        const std::lock_guard guard(mutex_);
        return others_;
    }

    std::shared_ptr<SolverEngine> makeEngine(const SearchGoal& goal, int threads) override;
    std::shared_ptr<SearchEngine> makeSearchEngine(int threads) override;
    std::optional<GameAnalysisReport> analyzeGame(const GameAnalyzer& analyzer,
                                                  const Position& initialPosition,
                                                  const std::vector<Move>& moves,
                                                  const GameAnalyzer::Progress& progress,
                                                  std::stop_token stop) override;

private:
    friend class RecordingEngine;
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    int cancels_ = 0;
    OtherEngines others_;
};

class ViewModelHarness {
public:
    ViewModelHarness();

    // The services of a new view model: manual runner, fake time, the temp store.
    SolverViewModel::Services services();
    // Makes the view model (again, on the same store).
    SolverViewModel& make();
    std::unique_ptr<SolverViewModel> release() { return std::move(model_); }

    QSettings& store() { return *settings_; }
    // The keys the store holds now.
    QStringList storedKeys();
    // Delivers the queued completions of finished jobs.
    static void deliver() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    std::shared_ptr<QSettings> settings_;
    std::shared_ptr<ManualTaskRunner> runner = std::make_shared<ManualTaskRunner>();
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    std::shared_ptr<RecordingSolverBackend> backend = std::make_shared<RecordingSolverBackend>();
    std::shared_ptr<RecordingExportSink> exportSink; // none unless a test sets one
    int processorCount = 8;
    bool realEngines = false; // Halvmark's own search engine and problem solver
    std::unique_ptr<SolverViewModel> model_;
};

} // namespace sendrovi::app::testing
