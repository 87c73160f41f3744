#pragma once

#include "evaluation/Evaluation.h"
#include "rules/Position.h"
#include "search/SearchTypes.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sendrovi {

class SearchEngine;

// Helper searches kept between searches, so that a search pays neither thread start-up nor the
// helpers' allocations. Each helper is a thread with a helper engine of its own (buffers, pawn
// table, move ordering, accumulators) that sleeps until a search borrows it.
//
// One pool may serve many engines: the UCI program's engine of every "go", the application's
// engine of every job. A search borrows a crew of helpers for its duration and gives them back
// when it ends; searches that run at the same time get different helpers, and helpers started
// because too few were idle stay in the pool afterwards. A search that ends stops its helpers
// but does not wait for them: they wind down on their own (a few nodes), and a helper is given
// its next job only once it has.
class SearchHelperPool {
public:
    // Starts one helper thread; throws std::system_error when the system has no thread to give.
    using ThreadStarter = std::function<std::jthread(std::function<void()> body)>;

    explicit SearchHelperPool(ThreadStarter starter = {});
    SearchHelperPool(const SearchHelperPool&) = delete;
    SearchHelperPool& operator=(const SearchHelperPool&) = delete;
    // Wakes every helper to leave and joins its thread. No crew may be out.
    ~SearchHelperPool();

    // Grows the pool to `count` helpers, made for searches with this evaluation (helpers serve
    // any evaluation, but renew their caches for another one). Their memory is touched now, so
    // that it is in use (and counted by the memory checks) before any search. Answers how many
    // helpers there are: fewer than asked when the system refused a thread.
    std::size_t reserve(std::size_t count, const Evaluation& evaluation = Evaluation());
    // Ends the idle helpers beyond `count`, giving their threads and memory back.
    void trim(std::size_t count);
    std::size_t size() const;

    struct Job {
        Position position;
        SearchLimits limits;
    };

    // The helpers of one search. Stops them and gives them back when destroyed.
    class Crew {
    public:
        Crew() = default;
        Crew(Crew&& other) noexcept;
        Crew& operator=(Crew&& other) noexcept;
        ~Crew();

        std::size_t size() const { return helpers_.size(); }
        // Once a helper has left its last job, `bind` prepares its engine (place i of the crew)
        // for the borrowing search, and the helper solves the job.
        using Bind = std::function<void(SearchEngine& helper, std::size_t i)>;
        void start(const Job& job, const Bind& bind);
        // Cancels the helpers' job without waiting for them. Harmless without a running job.
        void stop();

    private:
        friend class SearchHelperPool;
        struct Helper;
        Crew(SearchHelperPool* pool, std::vector<Helper*> helpers)
            : pool_(pool), helpers_(std::move(helpers)) {}
        void giveBack();

        SearchHelperPool* pool_ = nullptr;
        std::vector<Helper*> helpers_;
    };

    // Up to `count` helpers for one search, started now when too few are idle (fewer when the
    // system refuses a thread).
    Crew borrow(std::size_t count);

private:
    using Helper = Crew::Helper;

    // A new helper with its thread running, or null when the system refused the thread.
    std::unique_ptr<Helper> startHelper(const Evaluation& evaluation);
    static void run(Helper& helper);

    ThreadStarter starter_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Helper>> helpers_; // guarded
};

} // namespace sendrovi
