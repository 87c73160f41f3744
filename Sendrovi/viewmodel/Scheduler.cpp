/*
 * Timers behind the Scheduler interface. QtScheduler keeps each QTimer in timers_ under an
 * increasing id; it removes a single-shot timer when it fires and any timer on cancel, always
 * deleting it through deleteLater. FakeScheduler keeps a virtual clock, and advance() fires due
 * timers one at a time in order of due time. startSingleShotFor ties a callback to a QObject's
 * lifetime through a QPointer.
 */
#include "viewmodel/Scheduler.h"

#include <QPointer>
#include <QTimer>

#include <cmath>
#include <limits>

namespace sendrovi::app {

Scheduler::TimerId Scheduler::startSingleShotFor(QObject* context, double delaySeconds,
                                                 std::function<void()> fire) {
    if (!context) return startSingleShot(delaySeconds, std::move(fire));
    return startSingleShot(delaySeconds,
                           [guard = QPointer<QObject>(context), fire = std::move(fire)] {
                               // The QPointer turns null once `context` is destroyed, so a timer
                               // that outlives it fires nothing.
                               if (guard) fire();
                           });
}

QtScheduler::QtScheduler() = default;
QtScheduler::~QtScheduler() = default;

Scheduler::TimerId QtScheduler::start(double seconds, bool repeating,
                                      std::function<void()> callback) {
    const TimerId id = nextId_++;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeating);
    // For example 0.85 s gives 850 ms, 0.0005 s rounds up to 1 ms, and a negative delay is clamped
    // to 0.
    timer->setInterval(std::max(0, static_cast<int>(std::lround(seconds * 1000.0))));
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                     [this, id, repeating, callback = std::move(callback)] {
                         if (!repeating) {
                             // Keep the callback alive while it runs, then forget the timer.
                             const auto keep = callback;
                             auto found = timers_.find(id);
                             if (found != timers_.end()) {
                                 // release() takes the timer out of its unique_ptr, so erase()
                                 // does not delete it while its timeout signal is still being
                                 // emitted; deleteLater() frees it once control is back in the
                                 // event loop.
                                 found->second.release()->deleteLater();
                                 timers_.erase(found);
                             }
                             // The entry is gone before the callback runs, so the callback may
                             // start new timers or cancel this id without meeting a stale entry.
                             keep();
                             return;
                         }
                         callback();
                     });
    timer->start();
    timers_.emplace(id, std::move(timer));
    return id;
}

Scheduler::TimerId QtScheduler::startRepeating(double intervalSeconds, std::function<void()> tick) {
    return start(intervalSeconds, true, std::move(tick));
}

Scheduler::TimerId QtScheduler::startSingleShot(double delaySeconds, std::function<void()> fire) {
    return start(delaySeconds, false, std::move(fire));
}

void QtScheduler::cancel(TimerId timer) {
    auto found = timers_.find(timer);
    if (found == timers_.end()) return;
    found->second->stop();
    // The timer may be the one whose callback is running now.
    found->second.release()->deleteLater();
    timers_.erase(found);
}

Scheduler::TimerId FakeScheduler::startRepeating(double intervalSeconds,
                                                 std::function<void()> tick) {
    const TimerId id = nextId_++;
    // A repeating timer is first due one interval from the current virtual time.
    timers_[id] = Timer{now_ + intervalSeconds, intervalSeconds, std::move(tick)};
    return id;
}

Scheduler::TimerId FakeScheduler::startSingleShot(double delaySeconds, std::function<void()> fire) {
    const TimerId id = nextId_++;
    // An interval of 0 marks a single shot; advance() erases it before firing it.
    timers_[id] = Timer{now_ + delaySeconds, 0, std::move(fire)};
    return id;
}

void FakeScheduler::cancel(TimerId timer) {
    timers_.erase(timer);
}

void FakeScheduler::advance(double seconds) {
    // A small tolerance, so 3 × 0.85 reaches 2.55 despite rounding.
    const double target = now_ + seconds + 1e-9;
    for (;;) {
        TimerId nextId = 0;
        double nextDue = std::numeric_limits<double>::infinity();
        // Equal due times go to whichever timer the map yields first.
        for (const auto& [id, timer] : timers_) {
            if (timer.due < nextDue) {
                nextDue = timer.due;
                nextId = id;
            }
        }
        // Only one timer fires per pass and the map is scanned again afterwards, so timers a
        // callback adds or cancels are taken into account: a new one due before the target fires
        // in the same advance.
        if (nextId == 0 || nextDue > target) break;
        now_ = std::max(now_, nextDue);
        auto& timer = timers_[nextId];
        // The callback is copied because erasing the entry, or the callback cancelling its own
        // timer, would destroy the stored one while it runs.
        std::function<void()> callback = timer.callback;
        if (timer.interval > 0)
            timer.due += timer.interval;
        else
            timers_.erase(nextId);
        callback();
    }
    // Subtracting the tolerance again leaves the clock at exactly now + seconds, so repeated calls
    // do not drift; starting at 0, advance(2.55) ends at 2.55.
    now_ = std::max(now_, target - 1e-9);
}

} // namespace sendrovi::app
