/*
 * Drives the update sheet's state from the results of the update service. Each public action first
 * checks its can-rule. It then sets flags and messages through assign or clear, calls the service,
 * and applies the outcome in a callback guarded by a QPointer, so a destroyed controller ignores
 * late results. An update normally moves through checkForUpdates, then
 * downloadInstallAndRelaunchUpdate, and on success terminateForInstallation, which starts the
 * installer after a pause and quits. handleLaunch shows the outcome of the last installation, or
 * quits at once so a restored copy can start, and otherwise schedules a silent check three seconds
 * later.
 */
#include "UpdateController.h"

#include "localization/LocalizedText.h"

#include "update/UpdateService.h"

#include <QCoreApplication>
#include <QPointer>

#include <unistd.h>

namespace sendrovi::update {

namespace {

using app::localized;
using app::localizedFormat;

} // namespace

UpdateController::UpdateController(QObject* parent) : UpdateController(Dependencies{}, parent) {}

// Each dependency left empty gets its default here, so the rest of the class can call scheduler_,
// quit_ and processID_ without testing them.
UpdateController::UpdateController(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      service_(dependencies.service ? dependencies.service : &UpdateService::shared()),
      scheduler_(dependencies.scheduler), quit_(std::move(dependencies.quit)),
      processID_(std::move(dependencies.processID)),
      handOverPauseMs_(dependencies.handOverPauseMs) {
    if (!scheduler_) {
        // The fallback scheduler is owned through ownScheduler_, while scheduler_ only points at
        // it. An injected scheduler is never owned.
        ownScheduler_ = std::make_unique<app::QtScheduler>();
        scheduler_ = ownScheduler_.get();
    }
    if (!quit_) quit_ = [] { QCoreApplication::quit(); };
    if (!processID_) processID_ = [] { return static_cast<qint64>(::getpid()); };
}

// The scheduler receives seconds, so the delay is converted: 3000 ms becomes 3.0 and a delay of 0
// becomes 0.0.
void UpdateController::schedule(int delayMs, QObject* context, std::function<void()> work) {
    scheduler_->startSingleShotFor(context, delayMs / 1000.0, std::move(work));
}

UpdateController& UpdateController::shared() {
    // Created on first use and never destroyed, so queued callbacks that reach the shared
    // controller late still find a live object.
    static auto* controller = new UpdateController();
    return *controller;
}

void UpdateController::setShowSheet(bool value) {
    assign(showSheet_, value);
}

void UpdateController::checkForUpdates(bool silent) {
    // Nothing is asked; asked by hand, the sheet says why.
    if (auto reason = service_->checksUnavailableReason()) {
        if (silent) return;
        clear(availableUpdate_);
        clear(updateInstallMessage_);
        assign(updateInstallFailed_, false);
        assign(updateCheckFailed_, true);
        assign(updateCheckMessage_, *reason);
        assign(showSheet_, true);
        return;
    }
    // While a check is running, a second request starts nothing; a manual request only reopens the
    // sheet, which already shows the running check's message.
    if (!canStartCheck()) {
        if (!silent) assign(showSheet_, true);
        return;
    }
    assign(isCheckingForUpdates_, true);
    if (!silent) {
        clear(updateInstallMessage_);
        assign(updateInstallFailed_, false);
        assign(updateCheckMessage_, localized("Suche nach Updates …"));
        assign(showSheet_, true);
    }
    // The service completes asynchronously, so the callback tests the pointer before touching any
    // field of a controller that may be gone.
    QPointer<UpdateController> self(this);
    service_->check([self, silent](UpdateCheckResult result) {
        if (!self) return;
        self->assign(self->isCheckingForUpdates_, false);
        switch (result.kind) {
        // A found update opens the sheet even for a silent launch check; the other two outcomes
        // show the sheet only for a manual request.
        case UpdateCheckResult::Kind::updateAvailable:
            self->assign(self->availableUpdate_, result.info);
            self->assign(self->updateCheckFailed_, false);
            self->clear(self->updateCheckMessage_);
            self->assign(self->showSheet_, true);
            break;
        case UpdateCheckResult::Kind::upToDate:
            self->clear(self->availableUpdate_);
            self->assign(self->updateCheckFailed_, false);
            self->assign(self->updateCheckMessage_,
                         localizedFormat("Halvmark ist aktuell (Version %@).", {result.current}));
            if (!silent) self->assign(self->showSheet_, true);
            break;
        case UpdateCheckResult::Kind::failed:
            self->clear(self->availableUpdate_);
            self->assign(self->updateCheckFailed_, true);
            self->assign(
                self->updateCheckMessage_,
                localizedFormat("Die Update-Suche ist fehlgeschlagen: %@", {result.failure}));
            if (!silent) self->assign(self->showSheet_, true);
            break;
        }
    });
}

void UpdateController::handleLaunch(QObject* context) {
    // consumeInstallStatus yields a report at most once, so the message set here is not shown
    // again on a later call.
    if (const auto result = service_->consumeInstallStatus()) {
        // Recovery set aside the bundle this Halvmark runs from: the restored one starts once
        // this one has quit, and reports.
        if (result->restartRequired &&
            service_->relaunchInstalledApplication(*result, processID_())) {
            QPointer<UpdateController> self(this);
            schedule(0, this, [self] {
                if (self) self->quit_();
            });
            return;
        }
        assign(updateInstallMessage_, result->message);
        assign(updateInstallFailed_, !result->succeeded);
        // A successful installation only sets the message, while a failed one also opens the
        // sheet.
        if (!result->succeeded) assign(showSheet_, true);
    }
    if (service_->checksAtLaunch()) {
        QPointer<UpdateController> self(this);
        // Bound to the given window when there is one, otherwise to the controller itself.
        // Example: with the window closed before 3000 ms pass, the silent check never runs.
        schedule(3000, context ? context : this, [self] {
            if (self) self->checkForUpdates(true);
        });
    }
}

void UpdateController::downloadInstallAndRelaunchUpdate() {
    if (!canDownloadAndInstall()) return;
    // Copied by value, so the text and the preparation keep this entry even if a check replaces or
    // clears availableUpdate_ meanwhile.
    const UpdateInfo info = *availableUpdate_;
    assign(isPreparingUpdate_, true);
    assign(updateInstallFailed_, false);
    assign(updateInstallMessage_,
           localizedFormat("Lade und prüfe Halvmark %@ …", {shownText(info.version, 40)}));
    QPointer<UpdateController> self(this);
    service_->prepareForInstallation(info, [self](PrepareOutcome outcome) {
        if (!self) return;
        // Captures by reference and is called only inside this callback, so the references are
        // still valid when it runs.
        auto fail = [&](const QString& text) {
            self->assign(self->isPreparingUpdate_, false);
            self->assign(self->updateInstallFailed_, true);
            self->assign(self->updateInstallMessage_, text);
        };
        if (const auto* error = std::get_if<NativeUpdateError>(&outcome))
            return fail(error->errorDescription());
        // Only a verified download reaches this point. Writing the plan can still fail, and that
        // failure leaves the controller in the same state as a failed download.
        if (const auto error =
                self->service_->scheduleInstallation(std::get<PreparedUpdate>(outcome)))
            return fail(error->errorDescription());
        self->assign(self->isPreparingUpdate_, false);
        self->assign(self->updateInstallMessage_,
                     localized("Update geprüft. Halvmark wird beendet und installiert."));
        self->terminateForInstallation();
    });
}

// The sheet closes first, and the installer starts only after handOverPauseMs_ (1000 ms by
// default) has passed.
void UpdateController::terminateForInstallation() {
    assign(showSheet_, false);
    QPointer<UpdateController> self(this);
    schedule(handOverPauseMs_, this, [self] {
        if (!self) return;
        // On a failed start the scheduled plan is dropped, so a later quit cannot hand over a plan
        // that never ran. The sheet then reopens with a message cut to 300 characters.
        if (const auto error = self->service_->launchScheduledInstaller(self->processID_())) {
            self->service_->cancelScheduledInstallation();
            self->assign(self->updateInstallFailed_, true);
            self->assign(
                self->updateInstallMessage_,
                localizedFormat("Das Installationsprogramm konnte nicht gestartet werden: %@",
                                {shownText(*error, 300)}));
            self->assign(self->showSheet_, true);
            return;
        }
        self->quit_();
    });
}

void UpdateController::postpone() {
    // While an update is being prepared, postponing does nothing. Otherwise it cancels any
    // scheduled plan and only closes the sheet; availableUpdate_ stays, so reopening offers the
    // same update.
    if (!canPostpone()) return;
    service_->cancelScheduledInstallation();
    assign(showSheet_, false);
}

} // namespace sendrovi::update
