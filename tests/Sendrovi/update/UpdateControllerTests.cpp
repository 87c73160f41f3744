/*
 * Drives UpdateController against FakeUpdateService and FakeScheduler and checks its state after
 * each step. The steps cover update checks, handling an installation status at launch, preparing
 * and scheduling an install, postponing, the change signal and the button rules. The fakes hold
 * each service callback until the test finishes it, so the states in between can be inspected, and
 * scheduled work runs only on runAll. The fixture passes the controller a quit counter, the
 * process id 777 and 1000 as its last dependency, and the install test expects a 1000 ms pause.
 */
#include "FakeUpdateService.h"

#include "update/UpdateController.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sendrovi::update;

namespace {

// With automatic false, build, size and sha256 stay unset; otherwise the info carries build 57,
// size 10 and a 64-character digest.
UpdateInfo newer(bool automatic = true) {
    UpdateInfo info;
    info.version = QStringLiteral("2.0");
    info.feedDownloadURL =
        QUrl(QStringLiteral("https://halvmark.app/updates/Halvmark/Halvmark-2.0-57.tar.xz"));
    if (automatic) {
        info.build = QStringLiteral("57");
        info.size = 10;
        info.sha256 = QString(64, QLatin1Char('a'));
    }
    return info;
}

class UpdateControllerTest : public ::testing::Test {
protected:
    // service and clock are declared before controller, so both exist when it is built; its quit
    // callback counts into quits.
    UpdateControllerTest()
        : controller(UpdateController::Dependencies{&service, &clock, [this] { ++quits; },
                                                    [] { return qint64(777); }, 1000}) {}

    FakeUpdateService service;
    FakeScheduler clock;
    int quits = 0;
    UpdateController controller;
};

// Recovery at launch set aside the bundle this Halvmark runs from: it hands the report to the
// restored one and quits; only when that cannot start does it show the report itself.
TEST_F(UpdateControllerTest, LaunchFromASetAsideBundleRestartsTheRestoredOne) {
    // Each pass builds its own service, clock and controller, so the two cases share nothing;
    // whether the relaunch works decides between quitting and showing the report.
    for (const bool works : {true, false}) {
        FakeUpdateService fresh;
        FakeScheduler later;
        int ended = 0;
        UpdateController c(UpdateController::Dependencies{&fresh, &later, [&] { ++ended; },
                                                          [] { return qint64(4711); }, 1000});
        const UpdateInstallResult report{
            false, QStringLiteral("Das Update ist fehlgeschlagen: rückgängig gemacht."),
            QStringLiteral("2.0"), true};
        fresh.status = report;
        fresh.relaunchWorks = works;
        // handleLaunch takes the status and passes it, with the process id 4711 from the
        // dependencies, to relaunchInstalledApplication.
        c.handleLaunch();
        ASSERT_EQ(fresh.relaunched.size(), 1u);
        EXPECT_EQ(fresh.relaunched[0].first, report);
        EXPECT_EQ(fresh.relaunched[0].second, 4711);
        // The quit is scheduled rather than called, so ended can change only after runAll.
        later.runAll();
        EXPECT_EQ(ended, works ? 1 : 0);
        EXPECT_EQ(c.updateInstallMessage().has_value(), !works);
        EXPECT_EQ(c.showSheet(), !works);
    }
}

TEST_F(UpdateControllerTest, CheckOutcomesSetTextsAndTheSheet) {
    struct Row {
        const char* name;
        bool silent;
        UpdateCheckResult result;
        bool sheet;
        std::optional<QString> message;
        bool failed;
        bool available;
    };
    // Silent checks open the sheet only for a newer version; loud ones open it at the start and
    // keep it open for every outcome.
    const Row rows[] = {
        {"silentNewer", true, UpdateCheckResult::updateAvailable(newer()), true, std::nullopt,
         false, true},
        {"silentCurrent", true, UpdateCheckResult::upToDate(QStringLiteral("1.0")), false,
         QStringLiteral("Halvmark ist aktuell (Version 1.0)."), false, false},
        {"silentFailed", true, UpdateCheckResult::failed(QStringLiteral("kaputt")), false,
         QStringLiteral("Die Update-Suche ist fehlgeschlagen: kaputt"), true, false},
        {"loudCurrent", false, UpdateCheckResult::upToDate(QStringLiteral("1.0")), true,
         QStringLiteral("Halvmark ist aktuell (Version 1.0)."), false, false},
        {"loudFailed", false, UpdateCheckResult::failed(QStringLiteral("kaputt")), true,
         QStringLiteral("Die Update-Suche ist fehlgeschlagen: kaputt"), true, false},
    };
    for (const auto& row : rows) {
        FakeUpdateService fresh;
        // This controller gets no scheduler and no process id, since a check touches neither.
        UpdateController c(UpdateController::Dependencies{&fresh, {}, [] {}, {}, 1000});
        c.checkForUpdates(row.silent);
        EXPECT_TRUE(c.isCheckingForUpdates()) << row.name;
        // A loud check opens the sheet at once and shows the searching text before any answer
        // arrives.
        EXPECT_EQ(c.showSheet(), !row.silent) << row.name;
        if (!row.silent) {
            EXPECT_EQ(c.updateCheckMessage(), QStringLiteral("Suche nach Updates …"));
        }
        // The result reaches the controller only through the queued callback, so checking stays
        // true until this call.
        fresh.finishCheck(row.result);
        EXPECT_FALSE(c.isCheckingForUpdates()) << row.name;
        EXPECT_EQ(c.showSheet(), row.sheet) << row.name;
        EXPECT_EQ(c.updateCheckMessage(), row.message) << row.name;
        EXPECT_EQ(c.updateCheckFailed(), row.failed) << row.name;
        EXPECT_EQ(c.availableUpdate().has_value(), row.available) << row.name;
    }
}

TEST_F(UpdateControllerTest, SecondCheckWhileOneRunsOnlyOpensTheSheet) {
    // A repeated silent call while one runs neither opens the sheet nor asks the service again; a
    // loud one only opens the sheet.
    controller.checkForUpdates(true);
    controller.checkForUpdates(true);
    EXPECT_FALSE(controller.showSheet());
    controller.checkForUpdates(false);
    EXPECT_TRUE(controller.showSheet());
    EXPECT_EQ(service.pendingChecks.size(), 1u);
    EXPECT_FALSE(controller.updateCheckMessage()); // texts untouched by the repeated call
}

TEST_F(UpdateControllerTest, FailedCheckForgetsAnEarlierUpdate) {
    controller.checkForUpdates(true);
    // The found update is dropped by the failed check that follows, so availableUpdate is empty.
    service.finishCheck(UpdateCheckResult::updateAvailable(newer()));
    controller.checkForUpdates(false);
    service.finishCheck(UpdateCheckResult::failed(QStringLiteral("weg")));
    EXPECT_FALSE(controller.availableUpdate());
}

TEST_F(UpdateControllerTest, LaunchTakesOverTheStatusAndSchedulesASilentCheck) {
    service.status = UpdateInstallResult{false, QStringLiteral("Das Update ist fehlgeschlagen: x"),
                                         QStringLiteral("2.0")};
    // A failed installation status opens the sheet with its message and queues the silent check on
    // the clock rather than on the service.
    controller.handleLaunch();
    EXPECT_TRUE(controller.showSheet());
    EXPECT_TRUE(controller.updateInstallFailed());
    EXPECT_EQ(controller.updateInstallMessage(),
              QStringLiteral("Das Update ist fehlgeschlagen: x"));
    ASSERT_EQ(clock.pending.size(), 1u);
    // The launch check waits 3000 ms; until runAll the service has seen no check.
    EXPECT_EQ(clock.pending[0].delayMs, 3000);
    EXPECT_TRUE(service.pendingChecks.empty());
    clock.runAll();
    EXPECT_EQ(service.pendingChecks.size(), 1u);

    // Shown again: the status is gone, one more silent check is scheduled.
    controller.setShowSheet(false);
    // The first launch consumed the status, so the sheet stays hidden; runAll emptied the queue,
    // so the one pending entry is the new check.
    controller.handleLaunch();
    EXPECT_FALSE(controller.showSheet());
    EXPECT_EQ(clock.pending.size(), 1u);
}

TEST_F(UpdateControllerTest, SuccessfulInstallationIsRecordedQuietlyAndNoCheckWhenDisabled) {
    service.checkAtLaunch = false;
    service.status = UpdateInstallResult{
        true, QStringLiteral("Halvmark wurde erfolgreich auf Version 2.0 aktualisiert."),
        QStringLiteral("2.0")};
    // A successful status sets the message without opening the sheet, and with checkAtLaunch off
    // nothing is scheduled.
    controller.handleLaunch();
    EXPECT_FALSE(controller.showSheet());
    EXPECT_FALSE(controller.updateInstallFailed());
    EXPECT_EQ(controller.updateInstallMessage(),
              QStringLiteral("Halvmark wurde erfolgreich auf Version 2.0 aktualisiert."));
    EXPECT_TRUE(clock.pending.empty());
}

// A build that could install no update asks the feed for nothing: no check after launch, and a
// check by hand says why instead.
TEST_F(UpdateControllerTest, ABuildThatCannotUpdateNeverAsksTheFeed) {
    const QString why = QStringLiteral("Dieser Build enthält keinen Release-Schlüssel.");
    service.unavailable = why;
    controller.handleLaunch();
    EXPECT_TRUE(clock.pending.empty());
    // A silent check is ignored outright: no sheet and no text.
    controller.checkForUpdates(true);
    EXPECT_FALSE(controller.showSheet());
    EXPECT_FALSE(controller.updateCheckMessage());

    // A loud check reports the reason as a failure without calling the service or setting the
    // checking flag.
    controller.checkForUpdates(false);
    EXPECT_TRUE(service.pendingChecks.empty());
    EXPECT_FALSE(controller.isCheckingForUpdates());
    EXPECT_TRUE(controller.showSheet());
    EXPECT_TRUE(controller.updateCheckFailed());
    EXPECT_EQ(controller.updateCheckMessage(), why);
}

// Asked by hand, the reason stands alone: an earlier installation's failure is not shown with it.
TEST_F(UpdateControllerTest, TheReasonNoCheckRunsReplacesAnEarlierInstallFailure) {
    service.unavailable = QStringLiteral("Dieser Build enthält keinen Release-Schlüssel.");
    service.status = UpdateInstallResult{false, QStringLiteral("Das Update ist fehlgeschlagen."),
                                         QStringLiteral("2.0")};
    controller.handleLaunch();
    ASSERT_TRUE(controller.updateInstallFailed());
    controller.setShowSheet(false);
    // The loud check clears the failed installation's message, leaving only the reason.
    controller.checkForUpdates(false);
    EXPECT_TRUE(controller.showSheet());
    EXPECT_FALSE(controller.updateInstallMessage());
    EXPECT_FALSE(controller.updateInstallFailed());
}

TEST_F(UpdateControllerTest, InstallPreparesSchedulesPausesAndQuits) {
    // Without a known update the call does nothing and the service is never asked to prepare.
    controller.downloadInstallAndRelaunchUpdate(); // nothing available: nothing happens
    EXPECT_TRUE(service.prepared.empty());
    controller.checkForUpdates(false);
    service.finishCheck(UpdateCheckResult::updateAvailable(newer()));
    controller.downloadInstallAndRelaunchUpdate();
    // While preparing, a second press starts no second preparation.
    controller.downloadInstallAndRelaunchUpdate(); // pressed twice
    EXPECT_EQ(service.prepared.size(), 1u);
    EXPECT_TRUE(controller.isPreparingUpdate());
    EXPECT_EQ(controller.updateInstallMessage(), QStringLiteral("Lade und prüfe Halvmark 2.0 …"));
    // A successful preparation schedules the installation and hides the sheet, then queues a 1000
    // ms pause before the installer starts with id 777 and the app quits.
    service.finishPreparation(PreparedUpdate{newer(), QStringLiteral("/c/x.dmg")});
    EXPECT_EQ(service.schedules, 1);
    EXPECT_FALSE(controller.isPreparingUpdate());
    EXPECT_FALSE(controller.showSheet());
    EXPECT_EQ(controller.updateInstallMessage(),
              QStringLiteral("Update geprüft. Halvmark wird beendet und installiert."));
    EXPECT_TRUE(service.launchedWith.empty()); // the pause comes first
    ASSERT_EQ(clock.pending.size(), 1u);
    EXPECT_EQ(clock.pending[0].delayMs, 1000);
    clock.runAll();
    EXPECT_EQ(service.launchedWith, std::vector<qint64>{777});
    EXPECT_EQ(quits, 1);
}

TEST_F(UpdateControllerTest, FailuresKeepTheUpdateAndOfferARetry) {
    controller.checkForUpdates(true);
    service.finishCheck(UpdateCheckResult::updateAvailable(newer()));
    controller.downloadInstallAndRelaunchUpdate();
    // A checksum failure keeps the update, so the same button retries.
    service.finishPreparation(NativeUpdateError::make(NativeUpdateError::Kind::checksumMismatch));
    EXPECT_TRUE(controller.availableUpdate());
    EXPECT_TRUE(controller.updateInstallFailed());
    EXPECT_FALSE(controller.isPreparingUpdate());
    EXPECT_EQ(
        controller.updateInstallMessage(),
        QStringLiteral("Die SHA-256-Prüfung des heruntergeladenen Updates ist fehlgeschlagen."));

    // This time preparation succeeds but scheduling fails; the retry itself clears the earlier
    // failure at once.
    service.scheduleError =
        NativeUpdateError::make(NativeUpdateError::Kind::missingInstallerHelper);
    controller.downloadInstallAndRelaunchUpdate();
    EXPECT_FALSE(controller.updateInstallFailed());
    service.finishPreparation(PreparedUpdate{newer(), QStringLiteral("/c/x.dmg")});
    EXPECT_EQ(controller.updateInstallMessage(),
              QStringLiteral("Der Update-Helfer fehlt im Programmpaket von Halvmark."));

    service.scheduleError.reset();
    // When the installer cannot start, the controller cancels the scheduled installation, does not
    // quit and reopens the sheet with the error.
    service.launchError = QStringLiteral("Programmstart fehlgeschlagen");
    controller.downloadInstallAndRelaunchUpdate();
    service.finishPreparation(PreparedUpdate{newer(), QStringLiteral("/c/x.dmg")});
    clock.runAll();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(service.cancels, 1);
    EXPECT_TRUE(controller.showSheet());
    EXPECT_TRUE(controller.updateInstallFailed());
    EXPECT_EQ(controller.updateInstallMessage(),
              QStringLiteral("Das Installationsprogramm konnte nicht gestartet werden: "
                             "Programmstart fehlgeschlagen"));
}

TEST_F(UpdateControllerTest, PostponeForgetsTheScheduleAndHidesTheSheet) {
    controller.checkForUpdates(false);
    service.finishCheck(UpdateCheckResult::updateAvailable(newer()));
    // Postponing cancels any scheduled installation but keeps the update known.
    controller.postpone();
    EXPECT_EQ(service.cancels, 1);
    EXPECT_FALSE(controller.showSheet());
    EXPECT_TRUE(controller.availableUpdate());
}

TEST_F(UpdateControllerTest, LoudCheckClearsAnEarlierInstallFailure) {
    service.status = UpdateInstallResult{false, QStringLiteral("x"), QStringLiteral("2.0")};
    controller.handleLaunch();
    // A loud check clears the failure message that the launch took over.
    controller.checkForUpdates(false);
    EXPECT_FALSE(controller.updateInstallMessage());
    EXPECT_FALSE(controller.updateInstallFailed());
}

// The controller signals a change only when its state changes, so the sheet refreshes for
// nothing else.
TEST_F(UpdateControllerTest, SignalsOnlyWhatChanged) {
    int emitted = 0;
    QObject::connect(&controller, &UpdateController::changed, [&] { ++emitted; });
    // Counts the change signals one action causes, starting from zero each time.
    const auto count = [&](const std::function<void()>& act) {
        emitted = 0;
        act();
        return emitted;
    };
    // Hiding a hidden sheet and postponing with nothing shown or kept change nothing, so nothing
    // is emitted.
    EXPECT_EQ(count([&] { controller.setShowSheet(false); }), 0) << "hidden already";
    EXPECT_EQ(count([&] { controller.postpone(); }), 0) << "nothing shown, nothing kept";
    controller.checkForUpdates(true);
    service.finishCheck(UpdateCheckResult::upToDate(QStringLiteral("1.0")));
    // The same outcome again: only the checking flag goes on and off.
    EXPECT_EQ(count([&] {
                  controller.checkForUpdates(true);
                  service.finishCheck(UpdateCheckResult::upToDate(QStringLiteral("1.0")));
              }),
              2);
    controller.checkForUpdates(false);
    // A loud check while one runs and the sheet is already shown changes no state, so nothing is
    // emitted.
    EXPECT_EQ(count([&] { controller.checkForUpdates(false); }), 0) << "sheet shown already";
    // Hiding the sheet is one change and gives exactly one signal.
    EXPECT_EQ(count([&] { controller.setShowSheet(false); }), 1);
}

// The sheet's buttons follow three rules, and the operations obey them: a check starts unless
// one runs, an install needs a known update and no preparation, postponing waits for the
// preparation.
TEST_F(UpdateControllerTest, ButtonRulesByStateAndTheOperationsObeyThem) {
    struct Expect {
        bool check, install, postpone;
    };
    const auto expect = [&](Expect want, const char* state) {
        EXPECT_EQ(controller.canStartCheck(), want.check) << state;
        EXPECT_EQ(controller.canDownloadAndInstall(), want.install) << state;
        EXPECT_EQ(controller.canPostpone(), want.postpone) << state;
    };
    // With nothing known, a check and postponing are allowed but installing is not.
    expect({true, false, true}, "nothing known");
    controller.checkForUpdates(false);
    expect({false, false, true}, "checking");
    controller.checkForUpdates(false);
    EXPECT_EQ(service.pendingChecks.size(), 1u) << "no second check";
    service.finishCheck(UpdateCheckResult::updateAvailable(newer()));
    expect({true, true, true}, "an update is known");
    controller.downloadInstallAndRelaunchUpdate();
    // While preparing, installing and postponing are refused, but a check may still start.
    expect({true, false, false}, "preparing");
    controller.downloadInstallAndRelaunchUpdate();
    controller.postpone();
    EXPECT_EQ(service.prepared.size(), 1u) << "no second preparation";
    EXPECT_EQ(service.cancels, 0) << "no postponing while preparing";
    EXPECT_TRUE(controller.showSheet());
    // A failed preparation keeps the update, so all three buttons are allowed again.
    service.finishPreparation(NativeUpdateError::make(NativeUpdateError::Kind::invalidDiskImage,
                                                      QStringLiteral("x")));
    expect({true, true, true}, "the preparation failed");
    // Once the preparation has ended, postponing reaches the service and cancels.
    controller.postpone();
    EXPECT_EQ(service.cancels, 1);
}

} // namespace
