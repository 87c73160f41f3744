/*
 * Implements two header buttons: a language menu and a settings gear. The language button shows
 * the current language's flag and lists every language, with a checkmark on the current one.
 * Choosing a different language stores it in the settings and rebuilds the menu. It then asks
 * whether to restart and relaunches when the user agrees. The question and the relaunch are
 * replaceable function members that the constructor fills with defaults.
 */
#include "shell/HeaderControls.h"

#include "kit/SymbolIcons.h"
#include "shell/Mnemonics.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace sendrovi::shell {

using app::AppLanguage;
using app::localized;

HeaderLanguageMenu::HeaderLanguageMenu(QSettings& settings, QWidget* parent)
    : QToolButton(parent), settings_(settings), language_(app::appLanguage::current(settings)) {
    setObjectName(QStringLiteral("languageMenu"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setToolTip(localized("Sprache"));
    // The flags and the globe come from the system's font fallback: naming the emoji font
    // in the widget's font would draw the spaces of the names with its wide ones.
    setMenu(new QMenu(this));
    askRestart = [this] {
        QMessageBox box(QMessageBox::NoIcon, localized("Halvmark neu starten?"),
                        localized("Die neue Sprache gilt nach einem Neustart von Halvmark."),
                        QMessageBox::NoButton, window());
        QPushButton* now = box.addButton(localized("Jetzt neu starten"), QMessageBox::AcceptRole);
        box.addButton(localized("Später"), QMessageBox::RejectRole);
        box.exec();
        // True only when the restart button was clicked; the other button or closing the box gives
        // false.
        return box.clickedButton() == now;
    };
    relaunch = [] {
        // The relaunch is given this program's path and process id; its boolean result reports
        // whether it succeeded.
        return app::appLanguage::relaunch(QCoreApplication::applicationFilePath(),
                                          QCoreApplication::applicationPid());
    };
    rebuild();
}

void HeaderLanguageMenu::rebuild() {
    setText(app::appLanguage::flag(language_));
    setAccessibleName(
        app::localizedFormat("Sprache: %@", {app::appLanguage::displayName(language_)}));
    // The entries are rebuilt from scratch each time, so the checkmark and their connections
    // always match language_.
    menu()->clear();
    for (AppLanguage language : app::appLanguage::allCases) {
        QAction* action = menu()->addAction(app::appLanguage::entryText(language));
        // The object name is "language_" followed by the language's raw value.
        action->setObjectName(QStringLiteral("language_") + app::appLanguage::rawValue(language));
        if (language == language_) action->setIcon(kit::symbolIcons::icon(QStringLiteral("checkmark")));
        connect(action, &QAction::triggered, this, [this, language] { choose(language); });
    }
    // Mnemonics are assigned after all entries exist.
    assignMnemonics(menu());
}

void HeaderLanguageMenu::choose(AppLanguage language) {
    if (language == language_) return;
    // The choice is saved before the question, so declining the restart still keeps it for the
    // next start.
    app::appLanguage::choose(language, settings_);
    language_ = language;
    rebuild();
    if (askRestart && askRestart()) {
        // A beep signals that no relaunch took place, either because none is set or because it
        // reported failure.
        if (!relaunch || !relaunch()) QApplication::beep();
    }
}

HeaderSettingsButton::HeaderSettingsButton(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("settingsButton"));
    setIcon(kit::symbolIcons::icon(QStringLiteral("gearshape")));
    setIconSize(QSize(18, 18));
    // The text is not shown with an icon-only style but is set anyway. The tool tip only names the
    // shortcut, which is bound elsewhere.
    setText(localized("Einstellungen"));
    setAccessibleName(localized("Einstellungen"));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(localized("Einstellungen (Strg+,)"));
}

} // namespace sendrovi::shell
