/*
 * Keeps helper threads alive between searches, each owning a helper engine and sleeping in run()
 * until a job is posted. The pool mutex guards the helper list and every borrowed flag; each
 * helper's own mutex guards its job, searching and quit fields. A search calls borrow() to mark
 * idle helpers as borrowed, starting new ones when too few are idle. It then calls Crew::start(),
 * which waits for each helper's previous solve() to end, binds it, and posts the job. Crew::stop()
 * withdraws jobs not yet taken and cancels running ones. giveBack() stops the crew first and only
 * then clears the borrowed flags.
 */
#include "search/SearchHelperPool.h"

#include "search/SearchEngine.h"

#include <system_error>
#include <utility>

namespace sendrovi {

// One kept helper: its engine and thread, and the hand-over of jobs under its own lock.
struct SearchHelperPool::Crew::Helper {
    std::unique_ptr<SearchEngine> engine;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> job;   // handed out, not yet taken
    bool searching = false;   // inside solve()
    bool quit = false;
    bool borrowed = false;    // guarded by the pool's mutex
    std::jthread thread;      // last: joined before the rest goes
};

SearchHelperPool::SearchHelperPool(ThreadStarter starter) : starter_(std::move(starter)) {
    // The default starter simply launches a jthread. A supplied starter signals refusal by
    // throwing std::system_error, which startHelper() catches.
    if (!starter_) starter_ = [](std::function<void()> body) { return std::jthread(std::move(body)); };
}

SearchHelperPool::~SearchHelperPool() {
    // quit is set under the helper's lock so that the wait predicate in run() sees it. run()
    // checks quit only between jobs, so join() also waits for a solve() still running.
    for (auto& helper : helpers_) {
        {
            const std::lock_guard lock(helper->mutex);
            helper->quit = true;
        }
        helper->changed.notify_all();
        helper->thread.join();
    }
}

std::unique_ptr<SearchHelperPool::Helper> SearchHelperPool::startHelper(const Evaluation& evaluation) {
    auto helper = std::make_unique<Helper>();
    helper->engine = SearchEngine::makeHelper(evaluation);
    // The thread captures a reference to the Helper itself, whose address stays the same when the
    // unique_ptr later moves into helpers_. If the thread is refused, the helper and its engine
    // are destroyed here.
    Helper& kept = *helper;
    try {
        helper->thread = starter_([&kept] { run(kept); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return helper;
}

std::size_t SearchHelperPool::reserve(std::size_t count, const Evaluation& evaluation) {
    const std::lock_guard lock(mutex_);
    // Only grows, and stops at the first refused thread, so the answer can be below count.
    while (helpers_.size() < count) {
        auto helper = startHelper(evaluation);
        if (!helper) break;
        helpers_.push_back(std::move(helper));
    }
    return helpers_.size();
}

void SearchHelperPool::trim(std::size_t count) {
    std::vector<std::unique_ptr<Helper>> leaving;
    {
        const std::lock_guard lock(mutex_);
        // Borrowed helpers stay; of the idle ones the first `count`.
        std::size_t idleKept = 0;
        // For example, with helpers [borrowed, idle, idle, idle] and count 1, the first idle one
        // stays and the other two move to leaving. Moving them leaves null slots, which std::erase
        // then removes.
        for (auto& helper : helpers_) {
            if (helper->borrowed) continue;
            if (idleKept < count) {
                ++idleKept;
                continue;
            }
            leaving.push_back(std::move(helper));
        }
        std::erase(helpers_, nullptr);
    }
    // These are joined after the pool mutex is released, so borrow() and size() are not held up.
    // An unborrowed helper may still be winding down a search, and join() waits for it.
    for (auto& helper : leaving) {
        {
            const std::lock_guard lock(helper->mutex);
            helper->quit = true;
        }
        helper->changed.notify_all();
        helper->thread.join();
    }
}

std::size_t SearchHelperPool::size() const {
    const std::lock_guard lock(mutex_);
    return helpers_.size();
}

SearchHelperPool::Crew SearchHelperPool::borrow(std::size_t count) {
    std::vector<Helper*> crew;
    const std::lock_guard lock(mutex_);
    for (auto& helper : helpers_) {
        // Takes idle helpers in list order; a count of 0 gives an empty crew.
        if (crew.size() == count) break;
        if (helper->borrowed) continue;
        helper->borrowed = true;
        crew.push_back(helper.get());
    }
    // Searches at the same time: more helpers, kept for the next time.
    while (crew.size() < count) {
        auto helper = startHelper(Evaluation());
        if (!helper) break; // search with the helpers there are
        // Marked borrowed while the pool mutex is still held, so no other borrow() or trim() ever
        // sees the new helper as idle.
        helper->borrowed = true;
        crew.push_back(helper.get());
        helpers_.push_back(std::move(helper));
    }
    return Crew(this, std::move(crew));
}

void SearchHelperPool::run(Helper& helper) {
    std::unique_lock lock(helper.mutex);
    for (;;) {
        // Wakes for quit or a posted job; quit is checked first and wins over a pending job.
        helper.changed.wait(lock, [&] { return helper.quit || helper.job; });
        if (helper.quit) return;
        // The job is taken and cleared under the lock, and searching is set before unlocking, so
        // stop() and start() always see the helper either holding a job or busy.
        const Job job = std::move(*helper.job);
        helper.job.reset();
        helper.searching = true;
        lock.unlock();
        // Runs without the helper's lock, so stop() can take it meanwhile and cancel this search.
        helper.engine->solve(job.position, job.limits);
        lock.lock();
        helper.searching = false;
        // Wakes a Crew::start() that is waiting for this helper to leave its last job.
        helper.changed.notify_all();
    }
}

SearchHelperPool::Crew::Crew(Crew&& other) noexcept
    : pool_(std::exchange(other.pool_, nullptr)), helpers_(std::move(other.helpers_)) {
    // The moved-from crew keeps a null pool and no helpers, so its destructor gives nothing back.
    other.helpers_.clear();
}

SearchHelperPool::Crew& SearchHelperPool::Crew::operator=(Crew&& other) noexcept {
    if (this != &other) {
        // This crew's own helpers are stopped and returned before it takes over the other crew's.
        giveBack();
        pool_ = std::exchange(other.pool_, nullptr);
        helpers_ = std::move(other.helpers_);
        other.helpers_.clear();
    }
    return *this;
}

SearchHelperPool::Crew::~Crew() { giveBack(); }

void SearchHelperPool::Crew::giveBack() {
    if (!pool_) return;
    // Stop comes before clearing the flags, so another borrower never receives a helper that still
    // holds this crew's job. It does not wait; the next start() does.
    stop();
    const std::lock_guard lock(pool_->mutex_);
    for (Helper* helper : helpers_)
        helper->borrowed = false;
    helpers_.clear();
    pool_ = nullptr;
}

void SearchHelperPool::Crew::start(const Job& job, const Bind& bind) {
    // The index i is the helper's place in the crew, passed to bind.
    for (std::size_t i = 0; i < helpers_.size(); ++i) {
        Helper* helper = helpers_[i];
        {
            std::unique_lock lock(helper->mutex);
            // The last search let it wind down on its own.
            helper->changed.wait(lock, [&] { return !helper->searching; });
            bind(*helper->engine, i);
            // A cancel that reached the helper after its last search had ended is still latched.
            helper->engine->cancellation().reset();
            helper->job = job;
        }
        helper->changed.notify_all();
    }
}

void SearchHelperPool::Crew::stop() {
    for (Helper* helper : helpers_) {
        const std::lock_guard lock(helper->mutex);
        // A job not yet taken is simply withdrawn.
        helper->job.reset();
        // Only a running search needs a cancel; an idle helper has nothing to stop.
        if (helper->searching) helper->engine->cancel();
    }
}

} // namespace sendrovi
