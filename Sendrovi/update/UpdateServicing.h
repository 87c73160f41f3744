#pragma once

// What the update controller needs of the update service, so that tests can stand in for it.
// Completions are called on the GUI thread, always after the call has returned.

#include "update/UpdateRecords.h"

#include <functional>
#include <optional>

namespace sendrovi::update {

class UpdateServicing {
public:
    virtual ~UpdateServicing() = default;

    virtual QString currentVersion() const = 0;
    virtual QString feedURLString() const = 0;
    // Whether a launch checks for updates: the stored choice, never where checks are unavailable.
    virtual bool checksAtLaunch() const = 0;
    // Why this build never asks the feed (German), nothing when it may: a build whose keyring
    // holds no release key could install no update it found.
    virtual std::optional<QString> checksUnavailableReason() const { return std::nullopt; }
    virtual void check(std::function<void(UpdateCheckResult)> done) = 0;
    virtual void prepareForInstallation(const UpdateInfo& info,
                                        std::function<void(PrepareOutcome)> done) = 0;
    // Nothing on success.
    virtual std::optional<NativeUpdateError>
    scheduleInstallation(const PreparedUpdate& prepared) = 0;
    // Nothing when the tool started or nothing was scheduled; the start error's text otherwise.
    virtual std::optional<QString> launchScheduledInstaller(qint64 parentPID) = 0;
    virtual void cancelScheduledInstallation() = 0;
    virtual std::optional<UpdateInstallResult> consumeInstallStatus() = 0;
    // Leaves `report` for the next start and starts the installed Halvmark once the process
    // `processID` has ended; false when it cannot be started (the report is not left then).
    virtual bool relaunchInstalledApplication(const UpdateInstallResult& report,
                                              qint64 processID) = 0;
};

} // namespace sendrovi::update
