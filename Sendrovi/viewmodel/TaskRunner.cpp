#include "viewmodel/TaskRunner.h"

#include <QRunnable>

namespace sendrovi::app {

ThreadPoolTaskRunner::ThreadPoolTaskRunner() {
    // Searches run their own helper threads; a few job threads are plenty.
    pool_.setMaxThreadCount(4);
}

ThreadPoolTaskRunner::~ThreadPoolTaskRunner() {
    pool_.waitForDone();
}

void ThreadPoolTaskRunner::start(std::function<void()> work) {
    pool_.start(QRunnable::create(std::move(work)));
}

void ThreadPoolTaskRunner::waitForAll() {
    pool_.waitForDone();
}

void ManualTaskRunner::start(std::function<void()> work) {
    const std::lock_guard guard(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t ManualTaskRunner::pendingCount() const {
    const std::lock_guard guard(mutex_);
    return pending_.size();
}

bool ManualTaskRunner::runNext() {
    std::function<void()> work;
    {
        const std::lock_guard guard(mutex_);
        if (pending_.empty()) return false;
        work = std::move(pending_.front());
        pending_.pop_front();
    }
    work();
    return true;
}

bool ManualTaskRunner::runLast() {
    std::function<void()> work;
    {
        const std::lock_guard guard(mutex_);
        if (pending_.empty()) return false;
        work = std::move(pending_.back());
        pending_.pop_back();
    }
    work();
    return true;
}

void ManualTaskRunner::runAll() {
    while (runNext()) {
    }
}

void ManualTaskRunner::discardAll() {
    const std::lock_guard guard(mutex_);
    pending_.clear();
}

} // namespace sendrovi::app
