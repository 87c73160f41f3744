/*
 * Provides two test doubles for the update controller. FakeUpdateService answers its queries from
 * public fields that a test sets, and parks each check and preparation callback in a queue. A test
 * later finishes them through finishCheck and finishPreparation, so in-between states can be
 * inspected. Its other calls are counted or recorded and return the error the test chose.
 * FakeScheduler keeps single shots with their delay in milliseconds until runAll, or runs them at
 * once when immediate is set.
 */
#pragma once

// Stands in for the update service: records calls and answers when the test says so.

#include "update/UpdateServicing.h"
#include "viewmodel/Scheduler.h"

#include <QList>

#include <cmath>
#include <functional>
#include <vector>

namespace sendrovi::update {

class FakeUpdateService final : public UpdateServicing {
public:
    QString currentVersion() const override { return QStringLiteral("1.0"); }
    QString feedURLString() const override {
        return QStringLiteral("https://halvmark.app/updates/Halvmark/appcast.json");
    }
    // A set unavailable reason turns the launch check off whatever checkAtLaunch says.
    bool checksAtLaunch() const override { return checkAtLaunch && !unavailable; }
    std::optional<QString> checksUnavailableReason() const override { return unavailable; }
    // Nothing answers here; the callback waits in pendingChecks until the test finishes it.
    void check(std::function<void(UpdateCheckResult)> done) override {
        pendingChecks.push_back(std::move(done));
    }
    void prepareForInstallation(const UpdateInfo& info,
                                std::function<void(PrepareOutcome)> done) override {
        prepared.push_back(info);
        pendingPreparations.push_back(std::move(done));
    }
    std::optional<NativeUpdateError> scheduleInstallation(const PreparedUpdate&) override {
        ++schedules;
        return scheduleError;
    }
    std::optional<QString> launchScheduledInstaller(qint64 parentPID) override {
        launchedWith.push_back(parentPID);
        return launchError;
    }
    void cancelScheduledInstallation() override { ++cancels; }
    // Hands the status out once: std::exchange leaves nullopt behind, so a second launch finds
    // none.
    std::optional<UpdateInstallResult> consumeInstallStatus() override {
        return std::exchange(status, std::nullopt);
    }
    bool relaunchInstalledApplication(const UpdateInstallResult& report,
                                      qint64 processID) override {
        relaunched.push_back({report, processID});
        return relaunchWorks;
    }

    // Finishes the oldest pending check first; call it only while one is pending. The callback is
    // removed before it runs, so a check it starts queues behind the others.
    void finishCheck(const UpdateCheckResult& result) {
        auto done = std::move(pendingChecks.front());
        pendingChecks.erase(pendingChecks.begin());
        done(result);
    }
    // Same order as finishCheck, for preparations; needs one to be pending.
    void finishPreparation(const PrepareOutcome& outcome) {
        auto done = std::move(pendingPreparations.front());
        pendingPreparations.erase(pendingPreparations.begin());
        done(outcome);
    }

    bool checkAtLaunch = true;
    // A reason here stands for a build that cannot check at all.
    std::optional<QString> unavailable;
    bool relaunchWorks = true;
    std::vector<std::pair<UpdateInstallResult, qint64>> relaunched;
    std::optional<UpdateInstallResult> status;
    std::optional<NativeUpdateError> scheduleError;
    std::optional<QString> launchError;
    std::vector<std::function<void(UpdateCheckResult)>> pendingChecks;
    std::vector<std::function<void(PrepareOutcome)>> pendingPreparations;
    std::vector<UpdateInfo> prepared;
    std::vector<qint64> launchedWith;
    int schedules = 0;
    int cancels = 0;
};

// A clock that runs scheduled work only when the test says so (or at once, when `immediate`).
struct FakeScheduler final : app::Scheduler {
    struct Pending {
        int delayMs;
        std::function<void()> work;
    };
    std::vector<Pending> pending;
    std::vector<QObject*> contexts; // what each bound single shot was bound to
    bool immediate = false;

    // Repeating timers only get an id; their tick is dropped and never runs.
    TimerId startRepeating(double, std::function<void()>) override { return ++issued; }
    TimerId startSingleShot(double delaySeconds, std::function<void()> fire) override {
        // The delay is rounded to milliseconds, so 3.0 s is stored as 3000, the value the tests
        // compare against.
        if (immediate)
            fire();
        else
            pending.push_back(
                {static_cast<int>(std::lround(delaySeconds * 1000)), std::move(fire)});
        return ++issued;
    }
    TimerId startSingleShotFor(QObject* context, double delaySeconds,
                               std::function<void()> fire) override {
        // Notes the context before handing the call to the base class's own handling.
        contexts.push_back(context);
        return Scheduler::startSingleShotFor(context, delaySeconds, std::move(fire));
    }
    void cancel(TimerId) override {}
    void runAll() {
        // The queue is moved out first, so work scheduled while this pass runs waits for the next
        // runAll.
        auto now = std::move(pending);
        pending.clear();
        for (auto& item : now)
            item.work();
    }

private:
    // Pre-incremented, so the first id issued is 1.
    TimerId issued = 0;
};

} // namespace sendrovi::update
