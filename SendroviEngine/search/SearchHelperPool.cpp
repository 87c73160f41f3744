#include "search/SearchHelperPool.h"

#include "search/SearchEngine.h"

#include <system_error>

namespace sendrovi {

SearchHelperPool::~SearchHelperPool() {
    stopAndWait();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (auto& helper : helpers_)
        helper.join();
}

bool SearchHelperPool::add(std::unique_ptr<SearchEngine> engine) {
    SearchEngine& helper = *engine;
    std::uint64_t seen = 0;
    {
        std::lock_guard lock(mutex_);
        seen = generation_;
    }
    try {
        helpers_.emplace_back([this, &helper, seen] { run(helper, seen); });
    } catch (const std::system_error&) {
        return false;
    }
    engines_.push_back(std::move(engine));
    return true;
}

void SearchHelperPool::start(const Position& position, int maxDepth,
                             std::optional<double> timeLimit) {
    if (engines_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        // A cancel that reached a helper after its last search had ended is still latched.
        for (auto& engine : engines_)
            engine->cancellation().reset();
        job_ = Job{position, maxDepth, timeLimit};
        running_ = engines_.size();
        ++generation_;
    }
    wake_.notify_all();
}

std::uint64_t SearchHelperPool::stopAndWait() {
    for (auto& engine : engines_)
        engine->cancel();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
    std::uint64_t nodes = 0;
    for (auto& engine : engines_)
        nodes += engine->nodeCounter();
    return nodes;
}

void SearchHelperPool::run(SearchEngine& engine, std::uint64_t seen) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
        if (quit_) return;
        seen = generation_;
        const Job job = job_;
        lock.unlock();
        engine.solve(job.position, job.maxDepth, job.timeLimit, std::nullopt, std::nullopt, 1);
        lock.lock();
        if (--running_ == 0) idle_.notify_all();
    }
}

} // namespace sendrovi
