// The desktop application's entry: translations, the legacy-bundle move, the hand-over to a
// running launch, the endgame-table build in the background, the icon, then the workspace and
// its main window.

#include "evaluation/EndgameTablebase.h"
#include "localization/LocalizedText.h"
#include "models/AppLanguage.h"
#include "models/JsonArrayFile.h"
#include "models/UCIInstaller.h"
#include "panels/PlayPanels.h"
#include "panels/SolverPanels.h"
#include "panels/TrainerPanels.h"
#include "shell/AppBranding.h"
#include "shell/BundleRename.h"
#include "shell/MainWindow.h"
#include "shell/ShellExportSink.h"
#include "shell/ShellHooks.h"
#include "shell/SingleInstance.h"
#include "shell/SpeechAnnouncer.h"
#include "shell/TerminationSignals.h"
#include "shell/Translations.h"
#include "update/UpdateController.h"
#include "update/UpdateService.h"
#include "viewmodel/SolverViewModel.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>

#include <csignal>
#include <cstdio>

using namespace sendrovi;

int main(int argc, char** argv) {
    // A child engine that dies mid-write must not take the application with it.
    std::signal(SIGPIPE, SIG_IGN);

    QApplication application(argc, argv);
    // At once: a session ending while the program starts up is answered when the event loop
    // runs, by quitting the way Beenden does.
    shell::TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &shell::TerminationSignals::received, &application, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    QCoreApplication::setOrganizationName(QStringLiteral("Sendrovi"));
    QCoreApplication::setApplicationName(QStringLiteral("Sendrovi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVMARK_VERSION));
    // The settings and stores keep the old name; every window shows the product's.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Halvmark"));

    // Checked before it is opened: a FIFO in its place would block the start.
    app::OpenedSettings openedSettings = app::ViewModelServices::openStandardSettings();
    const auto settings = openedSettings.settings;
    const app::AppLanguage language = app::appLanguage::current(*settings);
    shell::installQtTranslation(application, language);
    shell::installTranslation(application, language, shell::bundleTranslationsDirectory());

    if (shell::bundleRename::migrateAndRelaunchIfNeeded()) return 0;

    // One process owns the stores: a second launch brings the first one forward and ends.
    shell::SingleInstance instance(app::defaultStorageDirectory(),
                                   shell::SingleInstance::defaultSocketFolder());
    if (instance.role() == shell::SingleInstance::Role::handedOver) return 0;
    if (instance.role() == shell::SingleInstance::Role::unreachable) {
        QMessageBox::warning(nullptr, QStringLiteral("Halvmark"),
                             app::localized("Halvmark läuft bereits, antwortet aber nicht. "
                                            "Beenden Sie das laufende Halvmark und starten Sie "
                                            "es dann neu."));
        return 1;
    }

    EndgameTablebase::shared().prepare();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(shell::appBranding::icon())));

    auto exportSink = std::make_shared<shell::ShellExportSink>();
    app::ViewModelServices services;
    services.settings = settings;
    services.settingsProblem = std::move(openedSettings.problem);
    services.exportSink = exportSink;
    auto announcer = std::make_shared<shell::SpeechAnnouncer>(
        QLocale(shell::qtTranslationCode(language, QLocale::system())));
    // Without a speech plug-in for Qt nothing is read out; say so once, where a user who set
    // the machine up looks.
    if (announcer->engine().isEmpty())
        std::fputs((shell::SpeechAnnouncer::missingEngineNote() + QLatin1Char('\n'))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    services.announcer = std::move(announcer);
    app::SolverViewModel viewModel(std::move(services));

    // Self-update keeps its settings with the application's; the version it compares against
    // the feed is the one the windows show.
    update::UpdateService::Configuration updateConfiguration;
    updateConfiguration.settings = settings.get();
    update::UpdateService::configureShared(std::move(updateConfiguration));
    QCoreApplication::setApplicationVersion(update::UpdateService::shared().currentVersion());
    update::UpdateController& updates = update::UpdateController::shared();

    kit::PanelSlots panelSlots;
    panels::SettingsServices settingsServices;
    settingsServices.checksAtLaunch = [] {
        return update::UpdateService::shared().checksAtLaunch();
    };
    settingsServices.setChecksAtLaunch = [](bool on) {
        update::UpdateService::shared().setChecksAtLaunch(on);
    };
    settingsServices.feedAddress = [] { return update::UpdateService::shared().feedURLString(); };
    settingsServices.updatesUnavailable = [] {
        return update::UpdateService::shared().checksUnavailableReason();
    };
    panels::installSolverPanels(panelSlots, std::move(settingsServices));
    panels::installTrainerPanels(panelSlots);
    panels::installPlayPanels(panelSlots);
    shell::MainWindow window(viewModel, std::move(panelSlots), shell::updateHooks(updates),
                             shell::engineInstaller(app::UCIInstaller::defaultSourcePath()));
    new shell::UpdateSheetPresenter(updates, &window);
    exportSink->setDialogParent(&window);
    QObject::connect(&instance, &shell::SingleInstance::activationRequested, &window,
                     [&window] { shell::bringForward(window); });
    app::saveRunningGameOnQuit(application, viewModel);

    window.show();
    return QApplication::exec();
}
