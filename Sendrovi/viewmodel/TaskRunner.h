#pragma once

// Where the workspace's long jobs run. A job's work runs on a worker; it returns its result to
// the GUI thread itself (a queued call checked against a QPointer, the job's cancelled flag
// and the position generation). Tests use the manual runner to decide when work runs.

#include <QThreadPool>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace sendrovi::app {

// The cancellation state one job shares with the view model.
class JobControl {
public:
    void cancel() {
        cancelled_.store(true, std::memory_order_release);
        stop_.request_stop();
    }
    bool isCancelled() const { return cancelled_.load(std::memory_order_acquire); }
    std::stop_token stopToken() const { return stop_.get_token(); }

private:
    std::atomic<bool> cancelled_{false};
    std::stop_source stop_;
};

using JobHandle = std::shared_ptr<JobControl>;

class TaskRunner {
public:
    virtual ~TaskRunner() = default;
    // Runs `work` off the GUI thread (the manual runner: when the test says so).
    virtual void start(std::function<void()> work) = 0;
    // Blocks until every started work has returned.
    virtual void waitForAll() = 0;
};

// Work on a thread pool of its own, so waiting never waits for strangers.
class ThreadPoolTaskRunner final : public TaskRunner {
public:
    ThreadPoolTaskRunner();
    ~ThreadPoolTaskRunner() override;
    void start(std::function<void()> work) override;
    void waitForAll() override;

private:
    QThreadPool pool_;
};

// Keeps work until the test runs it, on the test's own thread.
class ManualTaskRunner final : public TaskRunner {
public:
    void start(std::function<void()> work) override;
    // Pending work is dropped unrun only by `discardAll`; waiting does nothing.
    void waitForAll() override {}

    std::size_t pendingCount() const;
    // Runs the oldest (or newest) pending work; false when there is none.
    bool runNext();
    bool runLast();
    // Runs pending work until none is left (work may start more work).
    void runAll();
    void discardAll();

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
};

} // namespace sendrovi::app
