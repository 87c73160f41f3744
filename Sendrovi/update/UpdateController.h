#pragma once

// The user-facing state of self-update: runs checks (silently after launch or on request),
// keeps their outcome, opens and closes the update sheet, starts download, verification and
// hand-over, and quits the application for the installer tool. All file, network and process
// work is the service's; the controller lives on the GUI thread.

#include "update/UpdateServicing.h"
#include "viewmodel/Scheduler.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace sendrovi::update {

class UpdateController final : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        UpdateServicing* service = nullptr;  // nothing: UpdateService::shared()
        app::Scheduler* scheduler = nullptr; // nothing: a QtScheduler of its own
        std::function<void()> quit;          // nothing: QCoreApplication::quit
        std::function<qint64()> processID;   // nothing: the running process's id
        int handOverPauseMs = 1000;          // keeps the window responsive before quitting
    };

    explicit UpdateController(QObject* parent = nullptr);
    explicit UpdateController(Dependencies dependencies, QObject* parent = nullptr);
    static UpdateController& shared();

    const std::optional<UpdateInfo>& availableUpdate() const { return availableUpdate_; }
    const std::optional<QString>& updateCheckMessage() const { return updateCheckMessage_; }
    bool isCheckingForUpdates() const { return isCheckingForUpdates_; }
    bool isPreparingUpdate() const { return isPreparingUpdate_; }
    const std::optional<QString>& updateInstallMessage() const { return updateInstallMessage_; }
    bool updateInstallFailed() const { return updateInstallFailed_; }
    bool updateCheckFailed() const { return updateCheckFailed_; }
    bool showSheet() const { return showSheet_; }
    void setShowSheet(bool value);

    UpdateServicing& service() const { return *service_; }

    // What the sheet's buttons may do now; each operation obeys its rule.
    // A check starts unless one runs ("Erneut suchen"; the menu command then only shows the
    // sheet).
    bool canStartCheck() const { return !isCheckingForUpdates_; }
    // An update is known and none is being prepared ("Laden, installieren und neu starten").
    bool canDownloadAndInstall() const { return availableUpdate_ && !isPreparingUpdate_; }
    // "Später" and Escape: not while the update is downloaded and checked.
    bool canPostpone() const { return !isPreparingUpdate_; }

    void checkForUpdates(bool silent);
    // Call every time the main window's content is shown. The delayed launch check is bound to
    // `context` (the window) when given, so it never runs after the window is gone.
    void handleLaunch(QObject* context = nullptr);
    void downloadInstallAndRelaunchUpdate();
    void postpone();

signals:
    // Some of the state above changed; an assignment of the value already held signals
    // nothing, as the view model's properties do.
    void changed();

private:
    void terminateForInstallation();
    template <typename T, typename U> void assign(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        emit changed();
    }
    template <typename T> void clear(std::optional<T>& field) {
        if (!field) return;
        field.reset();
        emit changed();
    }

    // Runs `work` after `delayMs` unless `context` is gone.
    void schedule(int delayMs, QObject* context, std::function<void()> work);

    UpdateServicing* service_;
    std::unique_ptr<app::Scheduler> ownScheduler_;
    app::Scheduler* scheduler_;
    std::function<void()> quit_;
    std::function<qint64()> processID_;
    int handOverPauseMs_;

    std::optional<UpdateInfo> availableUpdate_;
    std::optional<QString> updateCheckMessage_;
    bool isCheckingForUpdates_ = false;
    bool isPreparingUpdate_ = false;
    std::optional<QString> updateInstallMessage_;
    bool updateInstallFailed_ = false;
    bool updateCheckFailed_ = false;
    bool showSheet_ = false;
};

} // namespace sendrovi::update
