/*
 * Drives the update sheet through its states against a fake update service and checks each widget,
 * found by object name, against the controller. The fixture builds the service and scheduler, then
 * the controller over them, then the sheet over the controller. It starts a check before showing
 * the sheet, so every test begins in the checking state. Tests finish checks and preparations by
 * hand on the fake service, press keys or buttons on the sheet, and compare button states with the
 * controller's can-queries so the sheet and controller agree.
 */
#include "FakeUpdateService.h"

#include "update/UpdateController.h"
#include "update/UpdateSheet.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace sendrovi::update;

namespace {

class UpdateSheetTest : public ::testing::Test {
protected:
    // Members are built in declaration order. The service and clock therefore exist when the
    // controller takes their addresses, and the controller exists before the sheet is bound to it.
    UpdateSheetTest()
        : controller(UpdateController::Dependencies{&service, &clock, [] {}, {}, 0}),
          sheet(controller) {
        controller.checkForUpdates(false);
        sheet.show();
    }

    // Searches the sheet's descendants by object name. A missing widget records a failure naming
    // it, and null is returned.
    template <typename T> T* find(const char* name) {
        auto* widget = sheet.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Builds a version 2.0 entry. Only with automatic set does it carry a build, a size and a
    // 64-character checksum; without them the sheet offers only the manual download, as the last
    // test shows.
    UpdateInfo newer(bool automatic, std::optional<QString> notes = std::nullopt) {
        UpdateInfo info;
        info.version = QStringLiteral("2.0");
        info.feedDownloadURL = QUrl(QStringLiteral("https://halvmark.app/x.tar.xz"));
        info.releaseNotes = std::move(notes);
        if (automatic) {
            info.build = QStringLiteral("57");
            info.size = 10;
            info.sha256 = QString(64, QLatin1Char('a'));
        }
        return info;
    }

    FakeUpdateService service;
    FakeScheduler clock; // never runs what is scheduled
    UpdateController controller;
    UpdateSheet sheet;
};

TEST_F(UpdateSheetTest, CheckingThenUpToDateThenFailed) {
    EXPECT_TRUE(find<QProgressBar>("checkingIndicator")->isVisible());
    EXPECT_EQ(find<QLabel>("headline")->text(), QStringLiteral("Suche nach Updates …"));
    EXPECT_FALSE(find<QPushButton>("searchAgainButton")->isEnabled());
    EXPECT_EQ(find<QPushButton>("searchAgainButton")->isEnabled(), controller.canStartCheck());
    EXPECT_EQ(find<QLabel>("feedAddress")->text(),
              QStringLiteral("Update-Adresse: https://halvmark.app/updates/Halvmark/appcast.json"));
    service.finishCheck(UpdateCheckResult::upToDate(QStringLiteral("1.0")));
    EXPECT_FALSE(find<QProgressBar>("checkingIndicator")->isVisible());
    EXPECT_EQ(find<QLabel>("headline")->text(),
              QStringLiteral("Halvmark ist aktuell (Version 1.0)."));
    EXPECT_FALSE(find<QLabel>("stateIcon")->property("failed").toBool());
    EXPECT_TRUE(find<QPushButton>("searchAgainButton")->isEnabled());
    EXPECT_EQ(find<QPushButton>("searchAgainButton")->isEnabled(), controller.canStartCheck());
    // The click starts a second check on the service, which the next finishCheck completes.
    QTest::mouseClick(find<QPushButton>("searchAgainButton"), Qt::LeftButton);
    service.finishCheck(UpdateCheckResult::failed(QStringLiteral("<b>kein Netz</b>")));
    EXPECT_EQ(find<QLabel>("headline")->text(),
              QStringLiteral("Die Update-Suche ist fehlgeschlagen: <b>kein Netz</b>"));
    // The reason is shown as plain text, so its markup appears literally instead of being
    // rendered.
    EXPECT_EQ(find<QLabel>("headline")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(find<QLabel>("stateIcon")->property("failed").toBool());
    QTest::keyClick(&sheet, Qt::Key_Return); // "Schließen"
    // Return triggers the sheet's default button, which closes the sheet through the controller.
    EXPECT_FALSE(controller.showSheet());
}

TEST_F(UpdateSheetTest, UpdateWithNotesShowsThemLiterallyAndInstallsOnReturn) {
    // Notes with markup and an entity must reach the text box unchanged.
    service.finishCheck(
        UpdateCheckResult::updateAvailable(newer(true, QStringLiteral("<h1>Neu</h1> &amp; mehr"))));
    EXPECT_EQ(find<QLabel>("availableSubtitle")->text(),
              QStringLiteral("Halvmark 2.0 kann installiert werden."));
    EXPECT_EQ(find<QLabel>("installedVersion")->text(),
              QStringLiteral("Installierte Version: 1.0"));
    EXPECT_EQ(find<QPlainTextEdit>("releaseNotes")->toPlainText(),
              QStringLiteral("<h1>Neu</h1> &amp; mehr"));
    EXPECT_TRUE(find<QPlainTextEdit>("releaseNotes")->isVisible());
    auto* install = find<QPushButton>("installButton");
    EXPECT_TRUE(install->isVisible());
    EXPECT_FALSE(find<QPushButton>("manualButton")->isVisible());
    EXPECT_EQ(install->text(), QStringLiteral("Laden, installieren und neu starten"));
    // Return fires the install button as the default, handing exactly one preparation to the
    // service.
    QTest::keyClick(&sheet, Qt::Key_Return);
    ASSERT_EQ(service.prepared.size(), 1u);

    // Preparing: both buttons off, Escape does nothing.
    EXPECT_TRUE(find<QProgressBar>("preparingIndicator")->isVisible());
    EXPECT_EQ(find<QLabel>("installStatus")->text(),
              QStringLiteral("Lade und prüfe Halvmark 2.0 …"));
    EXPECT_FALSE(install->isEnabled());
    EXPECT_FALSE(find<QPushButton>("laterButton")->isEnabled());
    EXPECT_EQ(install->isEnabled(), controller.canDownloadAndInstall());
    EXPECT_EQ(find<QPushButton>("laterButton")->isEnabled(), controller.canPostpone());
    // While preparing, Escape must neither close the sheet nor cancel on the service.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_TRUE(controller.showSheet());
    EXPECT_EQ(service.cancels, 0);

    // A failed preparation turns the install button into a retry and enables both buttons again.
    service.finishPreparation(NativeUpdateError::make(NativeUpdateError::Kind::invalidDiskImage,
                                                      QStringLiteral("<i>x</i>")));
    EXPECT_EQ(install->text(), QStringLiteral("Erneut versuchen"));
    EXPECT_EQ(find<QLabel>("installStatus")->text(),
              QStringLiteral("Das heruntergeladene Update-Archiv ist ungültig: <i>x</i>"));
    EXPECT_EQ(find<QLabel>("installStatus")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(install->isEnabled());
    EXPECT_EQ(install->isEnabled(), controller.canDownloadAndInstall());
    EXPECT_EQ(find<QPushButton>("laterButton")->isEnabled(), controller.canPostpone());
    QTest::keyClick(&sheet, Qt::Key_Escape); // "Später"
    // After the failure, Escape acts as postpone: the service counts one cancel and the sheet
    // closes.
    EXPECT_EQ(service.cancels, 1);
    EXPECT_FALSE(controller.showSheet());
}

TEST_F(UpdateSheetTest, EntryWithoutVerificationDataOffersOnlyManualDownload) {
    // Without build, size and checksum the entry can only be downloaded by hand, and with no notes
    // the notes box stays hidden.
    service.finishCheck(UpdateCheckResult::updateAvailable(newer(false)));
    EXPECT_FALSE(find<QPushButton>("installButton")->isVisible());
    EXPECT_TRUE(find<QPushButton>("manualButton")->isVisible());
    EXPECT_FALSE(find<QPlainTextEdit>("releaseNotes")->isVisible());
    QTest::keyClick(&sheet, Qt::Key_Return); // no default button in this form
    EXPECT_TRUE(service.prepared.empty());
}

} // namespace
