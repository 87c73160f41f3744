#pragma once

// Where the workspace's long jobs run. A job's work runs on a worker; it returns its result to
// the GUI thread itself (postToGuiThread, checked against a QPointer, the job's cancelled flag
// and the position generation). Tests use the manual runner to decide when work runs.
//
// Work and results cross threads through queues under our own mutexes, never through Qt's
// thread pool or a queued call's captures: Qt orders those with locks of its own, which
// ThreadSanitizer cannot see (Qt is not built with it), so every hand-over would read as a race.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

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

// Work on threads of its own, so waiting never waits for strangers: at most four (searches run
// their own helper threads), started as work queues up and kept until the runner ends.
class ThreadPoolTaskRunner final : public TaskRunner {
public:
    ThreadPoolTaskRunner() = default;
    ~ThreadPoolTaskRunner() override; // waits for every started work
    void start(std::function<void()> work) override;
    void waitForAll() override;

private:
    void serve(std::stop_token stop);

    static constexpr std::size_t maxThreads = 4;
    std::mutex mutex_;
    std::condition_variable_any workQueued_;
    std::condition_variable allDone_;
    std::deque<std::function<void()>> queue_;
    std::size_t idle_ = 0;    // threads waiting for work
    std::size_t running_ = 0; // works being run
    std::vector<std::jthread> threads_; // last, so they are stopped and joined first
};

// Runs `work` on the GUI thread from any thread, after the events already waiting there, in the
// order of the calls. Needs the application object.
void postToGuiThread(std::function<void()> work);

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
