// The menu bar of the main window: its commands, the mode menu, undo and redo, and the engine
// installation's alert.
#include "shell/MainWindow.h"

#include "kit/SymbolIcons.h"
#include "models/AppLanguage.h"
#include "shell/Mnemonics.h"
#include "viewmodel/SolverViewModel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace sendrovi::shell {

using app::AppMode;
using app::localized;

QAction* MainWindow::addCommand(QMenu* menu, const char* name, const char* text,
                                const QList<QKeySequence>& keys, std::function<void()> run) {
    auto* command = new QAction(localized(text), this);
    command->setObjectName(QLatin1String(name));
    command->setShortcuts(keys);
    command->setShortcutContext(Qt::ApplicationShortcut);
    connect(command, &QAction::triggered, this, [run = std::move(run)] { run(); });
    menu->addAction(command);
    actions_[QLatin1String(name)] = command;
    menuActions_.push_back(command);
    return command;
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(localized("Datei"));
    addCommand(file, "openPGNFile", QT_TR_NOOP("PGN-Datei öffnen …"),
               {QKeySequence(QStringLiteral("Ctrl+O"))}, [this] { viewModel_.choosePGNFile(); });
    addCommand(file, "exportPGN", QT_TR_NOOP("PGN / FEN exportieren …"),
               {QKeySequence(QStringLiteral("Ctrl+Shift+E"))},
               [this] { viewModel_.setShowPGNSheet(true); });
    addCommand(file, "analyzeGame", QT_TR_NOOP("Partie analysieren …"),
               {QKeySequence(QStringLiteral("Ctrl+Shift+A"))},
               [this] { viewModel_.openGameAnalysis(); });
    file->addSeparator();
    addCommand(file, "saveDiagram", QT_TR_NOOP("Diagramm als Bild sichern …"), {},
               [this] { viewModel_.saveDiagramImage(); });
    addCommand(file, "copyDiagram", QT_TR_NOOP("Diagramm kopieren"),
               {QKeySequence(QStringLiteral("Ctrl+Shift+C"))},
               [this] { viewModel_.copyDiagramToClipboard(); });
    addCommand(file, "savePuzzleSheet", QT_TR_NOOP("Aufgabenblatt als PDF sichern …"), {},
               [this] { viewModel_.savePuzzleSheetPDF(); });
    addCommand(file, "printPuzzleSheet", QT_TR_NOOP("Aufgabenblatt drucken …"),
               {QKeySequence(QStringLiteral("Ctrl+P"))}, [this] { viewModel_.printPuzzleSheet(); });
    file->addSeparator();
    addCommand(file, "quit", QT_TR_NOOP("Beenden"), {QKeySequence(QStringLiteral("Ctrl+Q"))}, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });

    QMenu* edit = menuBar()->addMenu(localized("Bearbeiten"));
    addCommand(edit, "undo", QT_TR_NOOP("Widerrufen"), {QKeySequence(QStringLiteral("Ctrl+Z"))},
               [this] { undo(); });
    addCommand(edit, "redo", QT_TR_NOOP("Wiederholen"),
               {QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}, [this] { redo(); });
    edit->addSeparator();
    addCommand(edit, "settings", QT_TR_NOOP("Einstellungen …"),
               {QKeySequence(QStringLiteral("Ctrl+,"))}, [this] { openSettings(); });

    // The four modes, also from the keyboard (Strg+1 to Strg+4).
    QMenu* modes = menuBar()->addMenu(localized("Modus"));
    modes->setObjectName(QStringLiteral("modeMenu"));
    auto* modeChoice = new QActionGroup(modes);
    modeChoice->setExclusive(true);
    int number = 1;
    for (AppMode mode : app::appMode::allCases) {
        const QString name = QStringLiteral("mode_") + app::rawValue(mode);
        QAction* choice = modes->addAction(kit::symbolIcons::icon(app::appMode::icon(mode)),
                                           app::localizedName(mode));
        choice->setObjectName(name);
        choice->setCheckable(true);
        choice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + number++)));
        choice->setShortcutContext(Qt::ApplicationShortcut);
        modeChoice->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, mode] { viewModel_.setActiveMode(mode); });
        actions_[name] = choice;
        menuActions_.push_back(choice);
    }

    QMenu* help = menuBar()->addMenu(localized("Hilfe"));
    addCommand(help, "help", QT_TR_NOOP("Halvmark-Hilfe"),
               {QKeySequence(QStringLiteral("Ctrl+?")), QKeySequence(Qt::Key_F1)},
               [this] { openHelp(); });
    addCommand(help, "checkForUpdates", QT_TR_NOOP("Nach Updates suchen …"),
               {QKeySequence(QStringLiteral("Ctrl+U"))}, [this] {
                   if (updates_.checkForUpdates) updates_.checkForUpdates();
               });
    addCommand(help, "installEngine", QT_TR_NOOP("UCI-Engine in ~/bin installieren …"), {},
               [this] { installEngine(); });
    help->addSeparator();
    addCommand(help, "about", QT_TR_NOOP("Über Halvmark"), {}, [this] { openAbout(); });

    // Alt alone opens the menu bar through the style; F10 does as on other desktops.
    auto* openMenuBar = new QAction(this);
    openMenuBar->setObjectName(QStringLiteral("openMenuBar"));
    openMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
    openMenuBar->setShortcutContext(Qt::WindowShortcut);
    connect(openMenuBar, &QAction::triggered, this, [this] {
        QMenuBar* bar = menuBar();
        if (!bar->actions().isEmpty()) {
            bar->setFocus(Qt::ShortcutFocusReason);
            bar->setActiveAction(bar->actions().front());
        }
    });
    addAction(openMenuBar);
    assignMnemonics(menuBar());
}

QAction* MainWindow::action(const QString& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

void MainWindow::undo() {
    if (viewModel_.menuUndoGoesToEditor()) {
        viewModel_.undoEditorChange();
        return;
    }
    if (QWidget* focused = QApplication::focusWidget()) QMetaObject::invokeMethod(focused, "undo");
}

void MainWindow::redo() {
    if (viewModel_.menuUndoGoesToEditor()) {
        viewModel_.redoEditorChange();
        return;
    }
    if (QWidget* focused = QApplication::focusWidget()) QMetaObject::invokeMethod(focused, "redo");
}

QMessageBox* MainWindow::installResultAlert(bool success, const QString& message, QWidget* parent) {
    auto* alert = new QMessageBox(
        success ? QMessageBox::Information : QMessageBox::Warning,
        success ? localized("UCI-Engine installiert") : localized("Installation fehlgeschlagen"),
        success ? localized("UCI-Engine installiert") : localized("Installation fehlgeschlagen"),
        QMessageBox::Ok, parent);
    alert->setObjectName(QStringLiteral("installAlert"));
    alert->setInformativeText(message);
    alert->setTextFormat(Qt::PlainText);
    return alert;
}

void MainWindow::installEngine() {
    if (!installer_) return;
    const auto [success, message] = installer_();
    QMessageBox* alert = installResultAlert(success, message, this);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->exec();
}

} // namespace sendrovi::shell
