/*
 * Starts outside UCI engines on worker threads and makes sure every engine these functions launch
 * ends up retired. startOutsideEngine launches an engine, can park it in an EngineSlot, and then
 * runs the handshake and applies the option lines; connectOpponent and
 * analyzeGameWithOutsideEngine build on it. EngineRetirement is a process-wide queue drained by
 * one jthread, which drops each engine outside the lock so that slow destructors never block a
 * caller. EngineSlot lets the GUI thread stop an engine a worker is blocked on, using a cancelled_
 * flag kept under its own mutex.
 */
#include "viewmodel/OutsideEngine.h"

namespace sendrovi::app {

UCIResult<StartedEngine> startOutsideEngine(const std::string& path, const std::string& optionsText,
                                            std::stop_token cancel, EngineSlot* slot) {
    auto launched = UCIEngine::launch(path);
    if (!launched) return launched.error();
    std::shared_ptr<UCIEngine> engine = std::move(launched.value());
    // The lambda captures `engine` by reference, so the move inside it retires the very pointer
    // this function holds, and every early return below goes through it.
    auto fail = [&](const UCIError& error) -> UCIResult<StartedEngine> {
        EngineRetirement::shared().retire(std::move(engine));
        return error;
    };
    // The slot is filled before start(), so a cancel() during the handshake already reaches this
    // engine; if the slot was cancelled beforehand, hold() has already stopped the engine and
    // fail() only queues it.
    if (slot && !slot->hold(engine)) return fail(UCIError::cancelled());

    auto name = engine->start(cancel);
    if (!name) return fail(name.error());
    // Option lines the engine does not know are no failure: they come back in the result as
    // unknownOptions.
    auto unknown = engine->apply(UCIOptionAssignment::parseList(optionsText), cancel);
    if (!unknown) return fail(unknown.error());
    return StartedEngine{std::move(engine), std::move(name.value()), std::move(unknown.value())};
}

UCIResult<ConnectedOpponent> connectOpponent(const std::string& path,
                                             const std::string& optionsText,
                                             std::optional<int> eloLimit, std::stop_token cancel) {
    // No slot here, so this connection can be interrupted only through `cancel`.
    auto started = startOutsideEngine(path, optionsText, cancel);
    if (!started) return started.error();
    // Only the engine member is moved out; `started` stays valid, and its name and unknown options
    // are still moved into the result below.
    std::shared_ptr<UCIEngine> engine = std::move(started->engine);
    auto fail = [&](const UCIError& error) -> UCIResult<ConnectedOpponent> {
        EngineRetirement::shared().retire(std::move(engine));
        return error;
    };

    // The value of a successful call becomes strengthLimited in the result.
    auto limited = engine->limitStrength(eloLimit, cancel);
    if (!limited) return fail(limited.error());
    if (auto ready = engine->newGame(cancel); !ready) return fail(ready.error());
    return ConnectedOpponent{std::move(engine), std::move(started->name),
                             std::move(started->unknownOptions), limited.value()};
}

// A function-local static is built on first use and destroyed at exit, and its destructor joins
// the retirement thread.
EngineRetirement& EngineRetirement::shared() {
    static EngineRetirement instance;
    return instance;
}

EngineRetirement::EngineRetirement() {
    // The thread is assigned in the body, so the mutex, condition variables and queue already
    // exist when run() first touches them.
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

EngineRetirement::~EngineRetirement() {
    // run() returns only once the queue is empty and a stop has been requested, so engines queued
    // before exit are still dropped before the join returns.
    thread_.request_stop();
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void EngineRetirement::retire(std::shared_ptr<UCIEngine> engine) {
    if (!engine) return;
    // The stop happens on the caller's thread before queuing, so the process is told to end at
    // once even while the retirement thread is busy with an earlier engine.
    engine->stop();
    {
        std::lock_guard guard(lock_);
        queue_.push_back(std::move(engine));
    }
    wake_.notify_all();
}

void EngineRetirement::waitIdle() {
    std::unique_lock guard(lock_);
    // busy_ is part of the condition because the engine just popped is being destroyed outside the
    // lock; an empty queue alone could end the wait while that destructor still runs.
    idle_.wait(guard, [&] { return queue_.empty() && !busy_; });
}

void EngineRetirement::run(std::stop_token stop) {
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, stop, [&] { return !queue_.empty(); });
        if (queue_.empty()) {
            if (stop.stop_requested()) return;
            continue;
        }
        std::shared_ptr<UCIEngine> engine = std::move(queue_.front());
        queue_.pop_front();
        // Unlocking around the reset lets retire() keep queuing while a slow destructor runs, and
        // busy_ holds waitIdle() back in the meantime.
        busy_ = true;
        guard.unlock();
        engine.reset(); // the last owner joins the reader and reaps the process here
        guard.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

bool EngineSlot::hold(std::shared_ptr<UCIEngine> engine) {
    std::lock_guard guard(lock_);
    // A cancelled slot never stores the engine; startOutsideEngine then retires it through its
    // fail path.
    if (cancelled_) {
        if (engine) engine->stop();
        return false;
    }
    engine_ = std::move(engine);
    return true;
}

void EngineSlot::cancel() {
    std::lock_guard guard(lock_);
    cancelled_ = true;
    if (engine_) engine_->stop(); // releases a worker waiting for the engine's answer
}

bool EngineSlot::isCancelled() const {
    std::lock_guard guard(lock_);
    return cancelled_;
}

void EngineSlot::release() {
    std::shared_ptr<UCIEngine> engine;
    {
        std::lock_guard guard(lock_);
        // The engine is taken out under the lock and retired outside it; an empty slot gives a
        // null pointer, which retire() ignores, so a repeated release is harmless.
        engine = std::move(engine_);
    }
    EngineRetirement::shared().retire(std::move(engine));
}

OutsideAnalysis analyzeGameWithOutsideEngine(
    const std::string& path, const std::string& optionsText, double secondsPerPosition,
    const GameAnalyzer& analyzer, const Position& initialPosition, const std::vector<Move>& moves,
    const GameAnalyzer::Progress& progress, EngineSlot& slot, std::stop_token stop) {
    // The slot holds the engine from its launch on; it is emptied and the engine retired on
    // every path.
    struct Release {
        // Declared before everything else, this guard is destroyed last, after `started` and
        // `engine` have dropped their references, and it runs on exceptions too.
        EngineSlot& slot;
        ~Release() { slot.release(); }
    } release{slot};
    auto started = startOutsideEngine(path, optionsText, stop, &slot);
    if (!started) {
        // A cancellation that came through the slot ends with neither report nor error; any other
        // failure, including a stop through the token, is reported.
        if (started.error().kind == UCIError::Kind::cancelled && slot.isCancelled()) return {};
        return {std::nullopt, started.error()};
    }
    const std::shared_ptr<UCIEngine> engine = started->engine;
    if (auto ready = engine->newGame(stop); !ready) return {std::nullopt, ready.error()};

    // The analyzer's callback must return a Verdict, so failures leave it as exceptions, and the
    // catch below turns them back into an error result.
    const auto evaluator = [&](const Position& position) {
        auto answer = engine->evaluate(position.fen(), secondsPerPosition, stop);
        if (!answer) throw answer.error();
        const auto score = answer->line ? answer->line->searchScore() : std::nullopt;
        if (!score) throw UCIError::noEvaluation();
        GameAnalyzer::Verdict verdict;
        verdict.score = *score;
        // Without a best move from the engine, verdict.bestMove keeps its default.
        if (answer->bestMove) verdict.bestMove = Move::fromUCI(*answer->bestMove, position);
        return verdict;
    };
    try {
        return {analyzer.analyze(initialPosition, moves, started->name, evaluator, progress, stop),
                std::nullopt};
    } catch (const UCIError& error) {
        return {std::nullopt, error};
    }
}

} // namespace sendrovi::app
