// The searching half of the server: "go", "stop", stopping before other commands, and the
// search thread with its "info" and "bestmove" lines.
#include <chrono>
#include <condition_variable>
#include <random>

#include "evaluation/OpeningBook.h"
#include "search/SearchEngine.h"
#include "search/TranspositionTable.h"
#include "uci/UCIServer.h"

namespace sendrovi {

struct UCIServer::SearchTask {
    std::thread thread;
    // Latched stop request: a "stop" may come before the engine has begun to search, when a
    // cancel could be forgotten by the engine's reset at the start of the search.
    std::atomic<bool> stopRequested{false};
    // Serialises the search side's writes with abandonSearch(), so that no line of a dropped
    // search appears once abandonSearch() has returned.
    std::mutex writeMutex;
    bool silenced = false;
    std::mutex doneMutex;
    std::condition_variable doneCondition;
    bool done = false;
};

namespace {

constexpr int defaultMaxDepth = 64;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double randomUnit() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

} // namespace

void UCIServer::writeFromSearch(SearchTask& task, const std::string& line) const {
    const std::lock_guard guard(task.writeMutex);
    if (!task.silenced)
        write(line);
}

void UCIServer::go(const GoLimits& limits) {
    Position position;
    bool ownBook = false;
    double overhead = 0;
    int threads = 1;
    EvalWeights weights = EvalWeights::standard();
    std::shared_ptr<const NNUENetwork> network;
    bool softTime = true;
    {
        const std::lock_guard guard(lock_);
        position = position_;
        ownBook = ownBook_;
        overhead = moveOverhead_;
        threads = threads_;
        weights = weights_;
        softTime = softTime_;
        if (useNetwork_)
            network = network_;
    }

    if (ownBook) {
        if (const auto move = OpeningBook::shared().pick(position, false, randomUnit)) {
            write("info string book move");
            write("bestmove " + move->uci());
            return;
        }
    }

    std::shared_ptr<TranspositionTable> table;
    int multiPV = 1;
    TimeTuning tuning;
    {
        const std::lock_guard guard(lock_);
        if (!table_) {
            try {
                table_ = std::make_shared<TranspositionTable>(
                    TranspositionTable::Megabytes{std::max(hashMegabytes_, 1)});
            } catch (const std::bad_alloc&) {
                write("info string Hash: " + std::to_string(hashMegabytes_) +
                      " MB können nicht reserviert werden, die Suche nutzt eine kleine Tabelle");
            }
        }
        table = table_;
        multiPV = multiPV_;
        tuning = timeTuning_;
    }

    auto engine = std::make_shared<SearchEngine>(true, std::max(threads, 1), weights, network, table, tuning);
    auto task = std::make_shared<SearchTask>();
    task->thread = std::thread([this, task, engine, position, limits, overhead, softTime, multiPV, tuning] {
        runSearch(task, engine, position, limits, overhead, softTime, multiPV, tuning);
    });
    const std::lock_guard guard(lock_);
    engine_ = std::move(engine);
    searchTask_ = std::move(task);
}

void UCIServer::runSearch(const std::shared_ptr<SearchTask>& task, const std::shared_ptr<SearchEngine>& engine,
                          const Position& position, const GoLimits& limits, double overhead, bool softTime,
                          int multiPV, TimeTuning tuning) {
    std::optional<double> hardLimit;
    std::optional<double> softLimit;
    if (const auto budget = limits.timeLimits(position.sideToMove, overhead, tuning)) {
        if (!softTime || limits.movetime) {
            hardLimit = budget->first;
        } else {
            hardLimit = budget->second;
            softLimit = budget->first;
        }
    }
    int maxDepth = limits.depth.value_or(defaultMaxDepth);
    // A stop that came before the search began still ends it promptly with a legal move.
    if (task->stopRequested.load(std::memory_order_acquire))
        maxDepth = 1;

    const auto start = std::chrono::steady_clock::now();
    const SearchResult result = engine->solve(
        position, maxDepth, hardLimit, softLimit, std::nullopt, multiPV,
        [&](const SearchProgress& progress) {
            for (const std::string& line : infoLines(progress, secondsSince(start), multiPV))
                writeFromSearch(*task, line);
            // Renews a stop that the engine may have dropped when its search began.
            if (task->stopRequested.load(std::memory_order_acquire))
                engine->cancel();
        });
    writeFromSearch(*task, "bestmove " + (result.bestMove ? result.bestMove->uci() : std::string("0000")));

    const std::lock_guard guard(task->doneMutex);
    task->done = true;
    task->doneCondition.notify_all();
}

void UCIServer::stop() {
    std::shared_ptr<SearchTask> task;
    std::shared_ptr<SearchEngine> engine;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
        engine = engine_;
    }
    if (task)
        task->stopRequested.store(true, std::memory_order_release);
    if (engine)
        engine->cancel();
}

void UCIServer::stopAndWait() {
    std::shared_ptr<SearchTask> task;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
    }
    if (!task)
        return;
    stop();
    {
        std::unique_lock wait(task->doneMutex);
        task->doneCondition.wait(wait, [&] { return task->done; });
    }
    if (task->thread.joinable())
        task->thread.join();
    const std::lock_guard guard(lock_);
    if (searchTask_ == task) {
        searchTask_.reset();
        engine_.reset();
    }
}

void UCIServer::waitForSearch() {
    std::shared_ptr<SearchTask> task;
    {
        const std::lock_guard guard(lock_);
        task = searchTask_;
    }
    if (!task)
        return;
    std::unique_lock wait(task->doneMutex);
    task->doneCondition.wait(wait, [&] { return task->done; });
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
