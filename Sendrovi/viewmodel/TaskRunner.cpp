#include "viewmodel/TaskRunner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

namespace sendrovi::app {

namespace {

// The GUI thread's end of postToGuiThread. Qt's event only wakes the GUI thread; the work itself
// waits in our own queue.
class GuiThreadMailbox final : public QObject {
public:
    // Made by whichever thread posts first, and lives until the process ends: workers may post
    // until then. Every use goes through here, so each is ordered after the making.
    static GuiThreadMailbox& shared() {
        static auto* const mailbox = new GuiThreadMailbox;
        return *mailbox;
    }

    void post(std::function<void()> work) {
        {
            const std::lock_guard guard(mutex_);
            pending_.push_back(std::move(work));
        }
        // One event per work keeps each work in its place among the GUI thread's events.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

protected:
    void customEvent(QEvent*) override {
        shared().runOne();
    }

private:
    GuiThreadMailbox() { moveToThread(QCoreApplication::instance()->thread()); }

    void runOne() {
        std::function<void()> work;
        {
            const std::lock_guard guard(mutex_);
            if (pending_.empty()) return;
            work = std::move(pending_.front());
            pending_.pop_front();
        }
        work();
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
};

} // namespace

void postToGuiThread(std::function<void()> work) {
    GuiThreadMailbox::shared().post(std::move(work));
}

ThreadPoolTaskRunner::~ThreadPoolTaskRunner() {
    waitForAll();
}

void ThreadPoolTaskRunner::start(std::function<void()> work) {
    {
        const std::lock_guard guard(mutex_);
        queue_.push_back(std::move(work));
        if (queue_.size() > idle_ && threads_.size() < maxThreads)
            threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
    }
    workQueued_.notify_one();
}

void ThreadPoolTaskRunner::waitForAll() {
    std::unique_lock lock(mutex_);
    allDone_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void ThreadPoolTaskRunner::serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        const bool queued = workQueued_.wait(lock, stop, [this] { return !queue_.empty(); });
        --idle_;
        if (!queued) return; // the runner ends
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        lock.unlock();
        work();
        work = nullptr; // what the work holds goes before it counts as done
        lock.lock();
        --running_;
        if (queue_.empty() && running_ == 0) allDone_.notify_all();
    }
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
