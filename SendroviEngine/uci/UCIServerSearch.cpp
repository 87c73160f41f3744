// The searching half of the server: "go", "stop", stopping before other commands, and the
// search thread with its "info" and "bestmove" lines.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <random>
#include <variant>

#include "evaluation/OpeningBook.h"
#include "rules/MoveGenerator.h"
#include "search/SearchEngine.h"
#include "search/SearchHelperPool.h"
#include "search/TranspositionTable.h"
#include "uci/UCIServer.h"

namespace sendrovi {

struct UCIServer::SearchTask {
    std::thread thread;
    // Latched stop request: a "stop" may come before the engine has begun to search, when a
    // cancel could be forgotten by the engine's reset at the start of the search.
    std::atomic<bool> stopRequested{false};
    // "ponderhit" came: a search still waiting for its table goes on without it.
    std::atomic<bool> ponderReleased{false};
    // The engine, once the search thread has made it (after its table was settled).
    std::mutex engineMutex;
    std::shared_ptr<SearchEngine> engine;
    // Serialises the search side's writes with abandonSearch(), so that no line of a dropped
    // search appears once abandonSearch() has returned.
    std::mutex writeMutex;
    bool silenced = false;
    std::mutex doneMutex;
    std::condition_variable doneCondition;
    bool done = false;
    // Under doneMutex. "go infinite" and "go ponder" keep their "bestmove" until "stop" or
    // "quit" (or, pondering, "ponderhit"), even when the search ends by itself before.
    bool holdBestmove = false;
    // Under doneMutex: the search has ended, only its "bestmove" may still be owed.
    bool searched = false;
    bool pondering = false;
    // What "ponderhit" needs to start the clock.
    GoLimits limits;
    Color sideToMove = Color::white;
    double overhead = 0;
    TimeTuning tuning;
    // Ends a pondering search once "ponderhit" has started its clock.
    std::thread ponderTimer;

    std::shared_ptr<SearchEngine> searchEngine() {
        const std::lock_guard guard(engineMutex);
        return engine;
    }
};

// What one "go" searches with, copied from the settings when it is read.
struct UCIServer::SearchJob {
    Position position;
    GoLimits limits;
    std::vector<Move> rootMoves; // "searchmoves" that are legal; empty: all
    double overhead = 0;
    bool softTime = true;
    int threads = 1;
    int multiPV = 1;
    TimeTuning tuning;
    EvalWeights weights = EvalWeights::standard();
    std::shared_ptr<const NNUENetwork> network;
    Clock::time_point received;
};

namespace {

constexpr int defaultMaxDepth = 64;
// A limit already used up by the time the search starts still has to be a limit: zero or
// less would mean none.
constexpr double smallestLimit = 0.0005;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "1 Zug", "3 Zügen" (after "in").
std::string movesText(int moves) {
    return std::to_string(moves) + (moves == 1 ? " Zug" : " Zügen");
}

double randomUnit() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

} // namespace

void UCIServer::writeFromSearch(SearchTask& task, const std::string& line) const {
    const std::lock_guard guard(task.writeMutex);
    if (!task.silenced) write(line);
}

void UCIServer::go(const GoLimits& limits, Clock::time_point received) {
    SearchJob job;
    job.limits = limits;
    job.received = received;
    bool ownBook = false;
    {
        const std::lock_guard guard(lock_);
        job.position = position_;
        ownBook = ownBook_;
        job.overhead = moveOverhead_;
        job.threads = std::max(threads_, 1);
        job.weights = weights_;
        job.softTime = softTime_;
        job.tuning = timeTuning_;
        job.multiPV = multiPV_;
        if (useNetwork_) job.network = network_;
    }
    // Helpers that a Threads change during the last search could not end then.
    helpers_->trim(static_cast<std::size_t>(job.threads - 1));

    if (!limits.searchMoves.empty()) {
        const auto legal = MoveGenerator().generateLegalMoves(job.position);
        for (const std::string& text : limits.searchMoves) {
            const auto move = Move::fromUCI(text, job.position);
            if (move && std::find(legal.begin(), legal.end(), *move) != legal.end())
                job.rootMoves.push_back(*move);
            else
                write("info string searchmoves: " + text + " ist in dieser Stellung kein legaler Zug");
        }
        if (job.rootMoves.empty())
            write("info string searchmoves: kein legaler Zug genannt, alle Züge werden durchsucht");
    }

    if (ownBook) {
        const auto move = OpeningBook::shared().pick(job.position, false, randomUnit);
        const bool allowed = move && (job.rootMoves.empty() ||
                                      std::find(job.rootMoves.begin(), job.rootMoves.end(),
                                                *move) != job.rootMoves.end());
        if (allowed) {
            write("info string book move");
            // "go infinite" and "go ponder" answer only when released, book move or not.
            if (limits.infinite || limits.ponder)
                holdBookMove(*move, limits);
            else
                write("bestmove " + move->uci());
            return;
        }
    }

    auto task = std::make_shared<SearchTask>();
    task->holdBestmove = limits.infinite || limits.ponder;
    task->pondering = limits.ponder;
    task->limits = limits;
    task->sideToMove = job.position.sideToMove;
    task->overhead = job.overhead;
    task->tuning = job.tuning;
    task->thread = std::thread([this, task, job = std::move(job)] { runSearch(task, job); });
    const std::lock_guard guard(lock_);
    searchTask_ = std::move(task);
}

void UCIServer::holdBookMove(const Move& move, const GoLimits& limits) {
    auto task = std::make_shared<SearchTask>();
    task->holdBestmove = true;
    task->pondering = limits.ponder;
    task->limits = limits;
    task->thread = std::thread([this, task, move] {
        {
            std::unique_lock wait(task->doneMutex);
            task->searched = true;
            task->doneCondition.notify_all();
            task->doneCondition.wait(wait, [&] { return !task->holdBestmove; });
        }
        writeFromSearch(*task, "bestmove " + move.uci());
        const std::lock_guard guard(task->doneMutex);
        task->done = true;
        task->doneCondition.notify_all();
    });
    const std::lock_guard guard(lock_);
    searchTask_ = std::move(task);
}

std::shared_ptr<TranspositionTable> UCIServer::tableForSearch(const SearchTask& task,
                                                              std::optional<Clock::time_point> deadline) {
    std::unique_lock lock(tableLock_);
    // The table is made at start and on every Hash change; only when that failed is it tried
    // again here.
    if (!table_ && !tableBusyLocked()) requestTableLocked(lock, hashMegabytes_, TableRequest::retry);
    const auto settled = [&] {
        return !tableBusyLocked() || task.stopRequested.load(std::memory_order_acquire) ||
               task.ponderReleased.load(std::memory_order_acquire);
    };
    if (deadline)
        tableChanged_.wait_until(lock, *deadline, settled);
    else
        tableChanged_.wait(lock, settled);
    return table_;
}

void UCIServer::runSearch(const std::shared_ptr<SearchTask>& task, const SearchJob& job) {
    const GoLimits& limits = job.limits;
    const auto budget = limits.ponder
                            ? std::nullopt
                            : limits.timeLimits(job.position.sideToMove, job.overhead, job.tuning);
    // A table still being made is waited for on the move's clock, but a timed move waits at
    // most half its time: then it makes do with the old table (or, at start, a small one of
    // the engine's own), and the new one serves the next search.
    std::optional<Clock::time_point> waitUntil;
    if (budget)
        waitUntil = job.received + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(budget->first / 2));
    const auto table = tableForSearch(*task, waitUntil);

    // The limits left of the move's budget, which counts from the moment "go" was read.
    std::optional<double> hardLimit;
    std::optional<double> softLimit;
    const auto countLimits = [&] {
        if (!budget) return;
        const auto [soft, hard] = *budget;
        const bool fixed = !job.softTime || limits.movetime;
        const double spent = secondsSince(job.received);
        hardLimit = std::max((fixed ? soft : hard) - spent, smallestLimit);
        if (fixed)
            softLimit.reset();
        else
            softLimit = std::max(soft - spent, smallestLimit);
    };
    countLimits();

    auto engine = std::make_shared<SearchEngine>(true, job.threads, job.weights, job.network, table,
                                                 job.tuning, helpers_);
    {
        const std::lock_guard guard(task->engineMutex);
        task->engine = engine;
    }

    bool reported = false;
    const auto report = [&](const SearchProgress& progress) {
        reported = true;
        for (const std::string& line : infoLines(progress, secondsSince(job.received), job.multiPV))
            writeFromSearch(*task, line);
    };

    // "go mate M" wants a mate played: the prover looks at every defence, which the selective
    // search at depth 2M - 1 does not. Without one the ordinary search answers. Where the
    // built-in tables answer, their verdict is the proof (the prover would take seconds for
    // their longer mates).
    std::optional<SearchResult> mate;
    std::uint64_t proofNodes = 0;
    if (limits.mate) {
        // A stop that came first leaves the proof undecided, as one during it does.
        MateSolveResult proof;
        proof.status.value = MateVerificationStatus::Undecided{};
        const auto tableAnswer = job.rootMoves.empty()
                                     ? engine->builtInTableAnswer(job.position)
                                     : std::nullopt;
        if (tableAnswer) {
            if (tableAnswer->score > 0 && tableAnswer->mateInMoves &&
                *tableAnswer->mateInMoves <= *limits.mate)
                proof.search = *tableAnswer;
            else
                proof.status.value = MateVerificationStatus::Refuted{};
        } else if (!task->stopRequested.load(std::memory_order_acquire)) {
            // On a clock the proof keeps to the move's budget, so that the search after a
            // failed one still has time.
            proof = engine->findMate(job.position, *limits.mate, softLimit ? softLimit : hardLimit,
                                     limits.nodes, job.rootMoves);
            proofNodes = proof.proofNodes;
        }
        if (proof.search.bestMove)
            mate = std::move(proof.search);
        else if (std::holds_alternative<MateVerificationStatus::Refuted>(proof.status.value))
            writeFromSearch(*task, "info string Kein Matt in " + movesText(*limits.mate) + " möglich");
        else
            writeFromSearch(*task, "info string Kein Matt in " + movesText(*limits.mate) +
                                       " gefunden, bevor Zeit, Knoten oder stop die Prüfung beendeten");
        countLimits();
    }

    SearchLimits searchLimits;
    searchLimits.maxDepth = limits.depthLimit().value_or(defaultMaxDepth);
    searchLimits.timeLimit = hardLimit;
    searchLimits.softTimeLimit = softLimit;
    // "go mate M nodes N": the search after a failed proof has what the proof left of N.
    if (limits.nodes)
        searchLimits.nodeLimit = *limits.nodes > proofNodes ? *limits.nodes - proofNodes : 1;
    searchLimits.multiPV = job.multiPV;
    searchLimits.rootMoves = job.rootMoves;
    // A stop that came before the search began still ends it promptly with a legal move.
    if (task->stopRequested.load(std::memory_order_acquire)) searchLimits.maxDepth = 1;

    SearchResult result;
    if (mate) {
        result = std::move(*mate);
    } else {
        result = engine->solve(job.position, searchLimits, [&](const SearchProgress& progress) {
            report(progress);
            // Renews a stop that the engine may have dropped when its search began.
            if (task->stopRequested.load(std::memory_order_acquire)) engine->cancel();
        });
    }
    if (result.depthReached == 0 && result.bestMove) {
        // Cut off inside its first iteration: the move would be unsearched. Depth 1 takes well
        // under a millisecond; it runs on an engine of its own, which no "stop" reaches.
        SearchEngine firstIteration(true, 1, job.weights, job.network, table, job.tuning);
        SearchLimits firstLimits;
        firstLimits.maxDepth = 1;
        firstLimits.multiPV = job.multiPV;
        firstLimits.rootMoves = job.rootMoves;
        result = firstIteration.solve(job.position, firstLimits, report);
    }
    if (!reported && result.bestMove) {
        // Answered from the endgame tables or by a mate proof without an iteration: one line
        // of what they say.
        report(SearchProgress{result.depthReached, result.nodesSearched, result.score,
                              result.principalVariation, result.formattedPV, result.lines});
    }

    {
        std::unique_lock wait(task->doneMutex);
        task->searched = true;
        task->doneCondition.notify_all();
        task->doneCondition.wait(wait, [&] { return !task->holdBestmove; });
    }
    writeFromSearch(*task,
                    "bestmove " + (result.bestMove ? result.bestMove->uci() : std::string("0000")));

    const std::lock_guard guard(task->doneMutex);
    task->done = true;
    task->doneCondition.notify_all();
}

void UCIServer::ponderHit() {
    std::shared_ptr<SearchTask> task;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
    }
    if (!task) return;
    const std::lock_guard guard(task->doneMutex);
    if (!task->pondering || task->done) return;
    task->pondering = false;
    if (task->limits.infinite) return;
    task->holdBestmove = false;
    task->doneCondition.notify_all();
    task->ponderReleased.store(true, std::memory_order_release);
    wakeTableWaiters();
    // The clock starts now. Between iterations the search cannot be reached any more, so the
    // soft budget ends it (as with SoftTime off); without a budget it runs to its depth.
    const auto budget = task->limits.timeLimits(task->sideToMove, task->overhead, task->tuning);
    if (!budget) return;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(budget->first));
    // A book move has no engine and nothing to end; a search may still be making its engine,
    // so the timer asks the task for it at the deadline.
    task->ponderTimer = std::thread([task, deadline] {
        std::unique_lock wait(task->doneMutex);
        if (task->doneCondition.wait_until(wait, deadline, [&] { return task->done; })) return;
        wait.unlock();
        task->stopRequested.store(true, std::memory_order_release);
        if (const auto engine = task->searchEngine()) engine->cancel();
    });
}

void UCIServer::stop() {
    std::shared_ptr<SearchTask> task;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
    }
    if (!task) return;
    task->stopRequested.store(true, std::memory_order_release);
    {
        const std::lock_guard guard(task->doneMutex);
        task->holdBestmove = false;
        task->pondering = false;
        task->doneCondition.notify_all();
    }
    // Either the search thread has published its engine and is cancelled here, or it has not
    // and sees the stop request right after publishing.
    if (const auto engine = task->searchEngine()) engine->cancel();
    wakeTableWaiters();
}

void UCIServer::stopAndWait() {
    std::shared_ptr<SearchTask> task;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
    }
    if (!task) return;
    stop();
    {
        std::unique_lock wait(task->doneMutex);
        task->doneCondition.wait(wait, [&] { return task->done; });
    }
    if (task->thread.joinable()) task->thread.join();
    if (task->ponderTimer.joinable()) task->ponderTimer.join();
    const std::lock_guard guard(lock_);
    if (searchTask_ == task) searchTask_.reset();
}

void UCIServer::waitForSearch() {
    std::shared_ptr<SearchTask> task;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
    }
    if (!task) return;
    std::unique_lock wait(task->doneMutex);
    task->doneCondition.wait(wait, [&] { return task->done; });
}

void UCIServer::waitUntilSearched() {
    std::shared_ptr<SearchTask> task;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
    }
    if (!task) return;
    std::unique_lock wait(task->doneMutex);
    task->doneCondition.wait(wait,
                             [&] { return task->done || (task->searched && task->holdBestmove); });
}

void UCIServer::abandonSearch() {
    std::shared_ptr<SearchTask> task;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
    }
    if (task) {
        const std::lock_guard guard(task->writeMutex);
        task->silenced = true;
    }
    stopAndWait();
}

} // namespace sendrovi
