// The desktop application's entry: translations, the legacy-bundle move, the endgame-table
// build in the background, the icon, then the workspace and its main window.

#include "evaluation/EndgameTablebase.h"
#include "models/AppLanguage.h"
#include "shell/AppBranding.h"
#include "shell/BundleRename.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QSettings>

#include <csignal>

using namespace sendrovi;

int main(int argc, char** argv) {
    // A child engine that dies mid-write must not take the application with it.
    std::signal(SIGPIPE, SIG_IGN);

    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Sendrovi"));
    QCoreApplication::setApplicationName(QStringLiteral("Sendrovi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVMARK_VERSION));

    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sendrovi"),
                       QStringLiteral("Sendrovi"));
    settings.setFallbacksEnabled(false);
    shell::installTranslation(application, app::appLanguage::current(settings),
                              shell::bundleTranslationsDirectory());

    if (shell::bundleRename::migrateAndRelaunchIfNeeded()) return 0;

    EndgameTablebase::shared().prepare();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(shell::appBranding::icon())));

    QMainWindow window;
    window.setObjectName(QStringLiteral("main"));
    window.setWindowTitle(QStringLiteral("Halvmark"));
    window.setMinimumSize(920, 640);
    window.resize(1040, 720);
    window.show();
    return QApplication::exec();
}
