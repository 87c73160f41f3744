#pragma once

// Outside UCI engines as the view model uses them from worker threads: the one way they are
// started, connecting the game opponent, a slot through which the GUI thread can stop an engine
// a worker is waiting on, and the retirement thread that ends and reaps every engine process
// the application is done with, away from the GUI thread.

#include "search/GameAnalyzer.h"
#include "uci/UCIEngine.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace sendrovi::app {

class EngineSlot;

// An outside engine after its handshake and the user's option lines.
struct StartedEngine {
    std::shared_ptr<UCIEngine> engine;
    std::string name;
    std::vector<std::string> unknownOptions; // option lines the engine did not announce
};

// Launch, handshake and options. A failure retires the new engine; on success the caller owns
// it and retires it when done (EngineRetirement). With a `slot` the engine is held there from
// its launch on, so the GUI thread can stop it during the handshake; a slot cancelled already
// fails with `cancelled`. Blocking: for a worker thread.
UCIResult<StartedEngine> startOutsideEngine(const std::string& path, const std::string& optionsText,
                                            std::stop_token cancel = {},
                                            EngineSlot* slot = nullptr);

struct ConnectedOpponent {
    std::shared_ptr<UCIEngine> engine;
    std::string name;
    std::vector<std::string> unknownOptions; // option lines the engine did not announce
    bool strengthLimited = true;             // false: a limit was asked for but not possible
};

// The engine started, then its strength limit and a new game; a failure retires the new engine.
// Blocking: for a worker thread.
UCIResult<ConnectedOpponent> connectOpponent(const std::string& path,
                                             const std::string& optionsText,
                                             std::optional<int> eloLimit,
                                             std::stop_token cancel = {});

// How every outside engine ends: stop() ends the process at once ("quit", then SIGTERM); the
// engine is then dropped on one background thread, where its destructor joins the reader and
// reaps the process (SIGKILL after a grace), so the caller never waits for a process to end.
// Created on first use, drained and joined at exit.
class EngineRetirement {
public:
    static EngineRetirement& shared();
    ~EngineRetirement();

    // Stops the engine now (never blocks) and releases it on the retirement thread.
    void retire(std::shared_ptr<UCIEngine> engine);
    // Waits until every engine handed in so far is gone (for tests).
    void waitIdle();

private:
    EngineRetirement();
    void run(std::stop_token stop);

    std::mutex lock_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<UCIEngine>> queue_;
    bool busy_ = false;
    std::jthread thread_;
};

// Holds the engine of one running job so that the GUI thread can stop it while a worker waits
// on it. After cancel() an engine handed in later is stopped at once.
class EngineSlot {
public:
    // False when the slot was cancelled already (the engine is then stopped).
    bool hold(std::shared_ptr<UCIEngine> engine);
    void cancel();
    bool isCancelled() const;
    // Empties the slot and retires its engine.
    void release();

private:
    mutable std::mutex lock_;
    std::shared_ptr<UCIEngine> engine_;
    bool cancelled_ = false;
};

struct OutsideAnalysis {
    std::optional<GameAnalysisReport> report;
    std::optional<UCIError> error;
};

// A whole game analysed by an outside engine, one evaluation per position; a position without
// a score ends the analysis with `noEvaluation`. The engine lives in `slot` while it runs and
// is retired afterwards on every path. Blocking: for a worker thread.
OutsideAnalysis analyzeGameWithOutsideEngine(
    const std::string& path, const std::string& optionsText, double secondsPerPosition,
    const GameAnalyzer& analyzer, const Position& initialPosition, const std::vector<Move>& moves,
    const GameAnalyzer::Progress& progress, EngineSlot& slot, std::stop_token stop);

} // namespace sendrovi::app
