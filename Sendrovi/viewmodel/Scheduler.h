#pragma once

// Timers and delays of the application (autoplay, the game clock, waits before replies, the
// update checks). The callbacks run on the GUI thread. Tests use the fake scheduler and move
// time by hand.

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace sendrovi::app {

class Scheduler {
public:
    using TimerId = std::uint64_t; // 0 is never used

    virtual ~Scheduler() = default;
    virtual TimerId startRepeating(double intervalSeconds, std::function<void()> tick) = 0;
    virtual TimerId startSingleShot(double delaySeconds, std::function<void()> fire) = 0;
    // A single shot bound to `context` (a window, a controller): it does not fire once
    // `context` is gone. A null `context` binds nothing.
    virtual TimerId startSingleShotFor(QObject* context, double delaySeconds,
                                       std::function<void()> fire);
    // Harmless for an unknown or finished timer.
    virtual void cancel(TimerId timer) = 0;
};

class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    TimerId startRepeating(double intervalSeconds, std::function<void()> tick) override;
    TimerId startSingleShot(double delaySeconds, std::function<void()> fire) override;
    void cancel(TimerId timer) override;

private:
    TimerId start(double seconds, bool repeating, std::function<void()> callback);

    TimerId nextId_ = 1;
    std::map<TimerId, std::unique_ptr<QTimer>> timers_;
};

// Time stands still until `advance` moves it; due timers then fire in time order.
class FakeScheduler final : public Scheduler {
public:
    TimerId startRepeating(double intervalSeconds, std::function<void()> tick) override;
    TimerId startSingleShot(double delaySeconds, std::function<void()> fire) override;
    void cancel(TimerId timer) override;

    // Moves the fake time to now + seconds, firing every timer due on the way.
    void advance(double seconds);
    double now() const { return now_; }
    std::size_t activeTimerCount() const { return timers_.size(); }

private:
    struct Timer {
        double due = 0;
        double interval = 0; // 0: fires once
        std::function<void()> callback;
    };

    TimerId nextId_ = 1;
    double now_ = 0;
    std::map<TimerId, Timer> timers_;
};

} // namespace sendrovi::app
