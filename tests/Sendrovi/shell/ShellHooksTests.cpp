/*
 * Tests the shell's hooks: the engine installer menu's alerts and installed file, and the update
 * sheet presenter following the UpdateController's show flag through the menu, the button, Escape
 * and window showings. It also covers the clipboard contents of ShellExportSink copies and
 * writeChosenFile's alert for a save that fails. The ShellHooksTest fixture points HOME at a
 * temporary folder and hands the controller the test's own service and scheduler. Tests that build
 * a controller reset the window before the controller goes out of scope.
 */
#include "ShellFixture.h"

#include "../update/FakeUpdateService.h"

#include "shell/ShellExportSink.h"
#include "shell/ShellHooks.h"
#include "update/UpdateController.h"
#include "update/UpdateSheet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace sendrovi;
using namespace sendrovi::shell;
using namespace sendrovi::shell::testing;
using namespace sendrovi::update;

namespace {

// Alert fields are copied while the box is open, so the test can check them after `trigger`
// returns.
struct AlertSeen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString informativeText;
};

// Runs `trigger`, which opens a modal alert, and answers the alert once it is up.
AlertSeen answerAlert(const std::function<void()>& trigger) {
    AlertSeen seen;
    // A zero-delay timer fires only once an event loop runs, here the one the modal alert starts
    // inside `trigger`. It reads that alert and accepts it, which lets `trigger` return. If no
    // QMessageBox is the active modal widget, `seen` keeps its defaults.
    QTimer::singleShot(0, [&seen] {
        auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!alert) return;
        seen = {alert->icon(), alert->text(), alert->informativeText()};
        alert->accept();
    });
    trigger();
    return seen;
}

class ShellHooksTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // HOME is saved and redirected so the installer's target, home/bin/halvmark-uci, lands in
        // the temporary folder; TearDown restores the saved value for later tests.
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        ShellFixture::TearDown();
    }

    // The controller gets the test's service and scheduler, a `quit` that does nothing and no
    // pause on handing over.
    UpdateController::Dependencies fakeUpdates() {
        UpdateController::Dependencies dependencies;
        dependencies.service = &service;
        dependencies.scheduler = &scheduler;
        dependencies.quit = [] {};
        dependencies.handOverPauseMs = 0;
        return dependencies;
    }

    QTemporaryDir home;
    QByteArray savedHome;
    FakeUpdateService service;
    FakeScheduler scheduler;
    // A reference into the scheduler's list, so it sees every context the scheduler records; it is
    // declared after `scheduler`, which is therefore built first.
    std::vector<QObject*>& scheduledContexts = scheduler.contexts;
};

TEST_F(ShellHooksTest, EngineInstallerMenuReportsTheInstallersOutcome) {
    // A stand-in for the bundled engine: any executable file will do.
    const QString helper = folder.filePath("halvmark-uci");
    {
        QFile file(helper);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // These bytes are read back from the installed copy after the loop.
        file.write("#!/bin/sh\necho uciok\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString target = home.filePath("bin/halvmark-uci");
    struct Case {
        const char* label;
        QString source;
        QMessageBox::Icon icon;
        const char* title;
        QString message;
    };
    // The failing case runs first and leaves nothing at `target`; the present case then installs
    // the file that the readback after the loop expects.
    const Case cases[] = {
        {"helper absent", folder.filePath("missing/halvmark-uci"), QMessageBox::Warning,
         "Installation fehlgeschlagen",
         QStringLiteral("Diese Fassung von Halvmark enthält keine UCI-Engine.")},
        {"helper present", helper, QMessageBox::Information, "UCI-Engine installiert",
         QStringLiteral("Die UCI-Engine liegt jetzt unter %1. Wähle diese Datei in deinem "
                        "Schachprogramm als UCI-Engine aus.")
             .arg(target)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MainWindow& main = makeWindow({}, engineInstaller(c.source));
        const AlertSeen seen = answerAlert([&] { main.action("installEngine")->trigger(); });
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.text, QString::fromUtf8(c.title));
        EXPECT_EQ(seen.informativeText, c.message);
        // The target is executable exactly in the case that reported success with an information
        // alert.
        EXPECT_EQ(QFileInfo(target).isExecutable(), c.icon == QMessageBox::Information);
    }
    QFile installed(target);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), QByteArray("#!/bin/sh\necho uciok\n"));
}

TEST_F(ShellHooksTest, UpdateSheetFollowsTheControllerAndTheMenuAndButtonCheck) {
    // Launch checks are switched off, so the one pending check expected below comes from the menu
    // action.
    service.checkAtLaunch = false;
    UpdateController controller(fakeUpdates());
    MainWindow& main = makeWindow(updateHooks(controller));
    auto* presenter = new UpdateSheetPresenter(controller, &main);
    // No sheet exists until the controller asks for one.
    EXPECT_EQ(presenter->sheet(), nullptr);

    auto* button = main.findChild<QPushButton*>("updatesButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Nach Updates suchen (") + defaultUpdateHost() +
                                     QStringLiteral("/updates/Halvmark/)"));
    EXPECT_EQ(main.action("checkForUpdates")->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));

    main.action("checkForUpdates")->trigger();
    // A QPointer turns null once the sheet object is deleted, which the waitUntil below relies on.
    QPointer<UpdateSheet> first = presenter->sheet();
    ASSERT_NE(first.data(), nullptr);
    EXPECT_EQ(first->parentWidget(), &main);
    EXPECT_TRUE(first->isModal());
    ASSERT_EQ(service.pendingChecks.size(), 1u);

    // The button during a running check brings up the same sheet and asks the server nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(service.pendingChecks.size(), 1u);
    EXPECT_EQ(presenter->sheet(), first.data());

    service.finishCheck(UpdateCheckResult::upToDate(QStringLiteral("1.0")));
    EXPECT_EQ(presenter->sheet(), first.data()); // the outcome is shown in the open sheet
    // Escape closes the modal sheet: the controller's flag clears and the presenter drops its
    // sheet at once. The object is deleted only after more events are processed, hence the wait.
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(controller.showSheet());
    EXPECT_EQ(presenter->sheet(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return first.isNull(); }));

    // Each showing builds a fresh sheet; the flag cleared from outside closes it.
    QTest::mouseClick(button, Qt::LeftButton);
    QPointer<UpdateSheet> second = presenter->sheet();
    ASSERT_NE(second.data(), nullptr);
    // Clearing the flag from the controller hides the sheet and the presenter forgets it; setting
    // it again builds a new sheet, not `second`.
    controller.setShowSheet(false);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(presenter->sheet(), nullptr);
    controller.setShowSheet(true);
    EXPECT_NE(presenter->sheet(), nullptr);
    EXPECT_NE(presenter->sheet(), second.data());
    // The window holds hooks built from `controller`, but as a fixture member it would otherwise
    // outlive this local controller.
    window.reset(); // before the controller goes
}

TEST_F(ShellHooksTest, EveryShowingHandlesTheLaunchBoundToTheWindow) {
    // The service reports a failed installation before the controller is built, so the first
    // showing of the window finds it.
    service.status = UpdateInstallResult{false, QStringLiteral("Das Ziel ist schreibgeschützt."),
                                         QStringLiteral("2.0")};
    UpdateController controller(fakeUpdates());
    // The window is built directly with empty panel slots. The presenter is made before `show()`
    // so it already exists when that first showing raises the flag.
    window = std::make_unique<MainWindow>(*viewModel, kit::PanelSlots{}, updateHooks(controller));
    auto* presenter = new UpdateSheetPresenter(controller, window.get());
    window->show();

    // A failed installation reported by the tool opens the sheet at once.
    ASSERT_NE(presenter->sheet(), nullptr);
    EXPECT_TRUE(controller.updateInstallFailed());
    EXPECT_EQ(controller.updateInstallMessage().value_or(QString()),
              QStringLiteral("Das Ziel ist schreibgeschützt."));
    // The first showing scheduled one launch check, tied to the window as context, with a 3000 ms
    // delay.
    ASSERT_EQ(scheduledContexts.size(), 1u);
    EXPECT_EQ(scheduledContexts[0], window.get());
    EXPECT_EQ(scheduler.pending[0].delayMs, 3000);

    // Shown again: the status is gone, one more launch check is scheduled.
    controller.setShowSheet(false);
    window->hide();
    window->show();
    EXPECT_EQ(presenter->sheet(), nullptr);
    EXPECT_EQ(scheduledContexts.size(), 2u);
    // runAll fires both scheduled launch checks in turn.
    scheduler.runAll();
    EXPECT_EQ(service.pendingChecks.size(), 1u); // the second check finds one running
    EXPECT_TRUE(controller.isCheckingForUpdates());
    EXPECT_EQ(presenter->sheet(), nullptr); // silent
    window.reset();                         // before the controller goes
}

TEST_F(ShellHooksTest, CopiesReplaceTheClipboardWithTextOrAPngAlone) {
    ShellExportSink sink;
    const QByteArray png("\x89PNG fake image");
    sink.copyImage(png);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    // The formats must be exactly image/png: no text or other image form is added alongside.
    EXPECT_EQ(mime->formats(), QStringList{QStringLiteral("image/png")});
    EXPECT_EQ(mime->data(QStringLiteral("image/png")), png);

    // Copying text replaces the whole clipboard, so the image from before no longer shows up.
    sink.copyText(QStringLiteral("1. e4 *"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1. e4 *"));
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
}

TEST_F(ShellHooksTest, FailedSaveComesBackAsTheMessageToShow) {
    const QString good = folder.filePath("Diagramm.png");
    // Success returns nullptr and writes the given bytes unchanged, here the three bytes "png".
    EXPECT_EQ(ShellExportSink::writeChosenFile("png", good, nullptr), nullptr);
    QFile written(good);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("png"));

    // On failure the caller receives the alert to show and owns it, so it is held in a unique_ptr.
    // The folder "fehlt" does not exist.
    std::unique_ptr<QMessageBox> alert(
        ShellExportSink::writeChosenFile("pdf", folder.filePath("fehlt/Aufgabe.pdf"), nullptr));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->icon(), QMessageBox::Warning);
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
    // The message names only the file, not its folder, and is plain text.
    EXPECT_TRUE(alert->text().startsWith(
        QStringLiteral("Die Datei „Aufgabe.pdf“ konnte nicht gespeichert werden.")))
        << alert->text().toStdString();
    // A failed save must not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("fehlt")));
}

} // namespace
