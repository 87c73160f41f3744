#pragma once

#include "rules/Position.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sendrovi {

class SearchEngine;

// The helper searches of one engine, each on its own thread, kept alive between searches so
// that a search pays neither thread start-up nor the helpers' allocations. Between searches
// every helper sleeps on a condition variable; start() hands all of them one job, and
// stopAndWait() cancels them and returns only when none is searching any more.
//
// Used by the owning engine's solve() only: start() and stopAndWait() alternate and are never
// called concurrently.
class SearchHelperPool {
public:
    SearchHelperPool() = default;
    SearchHelperPool(const SearchHelperPool&) = delete;
    SearchHelperPool& operator=(const SearchHelperPool&) = delete;
    // Wakes every helper to leave and joins its thread.
    ~SearchHelperPool();

    // Takes the engine and starts its thread; false (and the engine dropped) when the system
    // has no thread to give.
    bool add(std::unique_ptr<SearchEngine> engine);
    std::size_t size() const { return helpers_.size(); }

    // Every helper solves the position to maxDepth (one line, no soft limits).
    void start(const Position& position, int maxDepth, std::optional<double> timeLimit);
    // Cancels the helpers, waits until each has left its solve(), and returns the nodes they
    // visited in this search. Harmless without a running search.
    std::uint64_t stopAndWait();

private:
    struct Job {
        Position position;
        int maxDepth = 1;
        std::optional<double> timeLimit;
    };

    // seen: the last job the helper need not run (those handed out before it existed).
    void run(SearchEngine& engine, std::uint64_t seen);

    std::vector<std::unique_ptr<SearchEngine>> engines_;
    std::vector<std::jthread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_; // a new job or the end
    std::condition_variable idle_; // the last running helper finished
    Job job_;                      // guarded by mutex_
    std::uint64_t generation_ = 0; // guarded; counts jobs handed out
    std::size_t running_ = 0;      // guarded; helpers inside solve() for the current job
    bool quit_ = false;            // guarded
};

} // namespace sendrovi
