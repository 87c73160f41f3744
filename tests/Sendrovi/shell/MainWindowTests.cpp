/*
 * Drives the main window through the shared shell fixture, which provides the view model
 * (`viewModel`), the window (`makeWindow`, `window`) and a scratch folder. Most tests change the
 * view model's state, deliver pending events so the window's reaction has run, and then read the
 * widgets through the window's accessors: actions by object name, sheets by flag name, alerts,
 * dialogs and mode buttons. Keyboard tests send real key events to the window or to the focused
 * widget, so they check where each key ends up as well as what it does. The parameterised
 * `HeaderMenus` fixture installs an interface translation before the fixture builds its window,
 * and removes that translation only after the window is gone.
 */
#include "ShellFixture.h"

#include "shell/BoardToolbar.h"
#include "shell/ChessboardView.h"
#include "shell/Translations.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWidgetAction>

#include <functional>

using namespace sendrovi;
using namespace sendrovi::literals;
using namespace sendrovi::shell;
using namespace sendrovi::shell::testing;
using app::AppLanguage;
using app::AppMode;

namespace {

// Légal's mate: 1. Nf6+ gxf6 2. Bxf7#.
const QString kMateInTwo =
    QStringLiteral("r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1");

// Sends a single key press synchronously to `target`, with no release event. Space carries " " as
// its text, so a handler that reads the text rather than the key code still sees a space; every
// other key carries empty text.
void pressKey(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                    key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

using MainWindowTest = ShellFixture;

// Fixes the window's identity and geometry: the object name, the title, a 920×640 minimum, a
// 1040×720 starting size and a panel area at least 380 pixels wide.
TEST_F(MainWindowTest, WindowSizesAndTitle) {
    MainWindow& main = makeWindow();
    EXPECT_EQ(main.objectName(), "main");
    EXPECT_EQ(main.windowTitle(), "Halvmark");
    EXPECT_EQ(main.minimumSize(), QSize(920, 640));
    EXPECT_EQ(main.size(), QSize(1040, 720));
    EXPECT_GE(main.panelArea()->minimumWidth(), 380);
}

// Each menu action is looked up by object name and checked for its German text, its shortcuts and
// its starting enabled state.
TEST_F(MainWindowTest, MenuTable) {
    MainWindow& main = makeWindow();
    struct Case {
        const char* name;
        const char* text;
        const char* keys;
    };
    const Case cases[] = {
        {"openPGNFile", "PGN-Datei öffnen …", "Ctrl+O"},
        {"exportPGN", "PGN / FEN exportieren …", "Ctrl+Shift+E"},
        {"analyzeGame", "Partie analysieren …", "Ctrl+Shift+A"},
        {"saveDiagram", "Diagramm als Bild sichern …", ""},
        {"copyDiagram", "Diagramm kopieren", "Ctrl+Shift+C"},
        {"savePuzzleSheet", "Aufgabenblatt als PDF sichern …", ""},
        {"printPuzzleSheet", "Aufgabenblatt drucken …", "Ctrl+P"},
        {"quit", "Beenden", "Ctrl+Q"},
        {"undo", "Widerrufen", "Ctrl+Z"},
        {"redo", "Wiederholen", "Ctrl+Shift+Z"},
        {"settings", "Einstellungen …", "Ctrl+,"},
        {"help", "Halvmark-Hilfe", "Ctrl+?; F1"},
        {"checkForUpdates", "Nach Updates suchen …", "Ctrl+U"},
        {"installEngine", "UCI-Engine in ~/bin installieren …", ""},
        {"about", "Über Halvmark", ""},
    };
    for (const Case& c : cases) {
        QAction* action = main.action(c.name);
        ASSERT_NE(action, nullptr) << c.name;
        // Mnemonic marks are assigned automatically and may move, so every '&' is stripped before
        // the text is compared.
        EXPECT_EQ(QString(action->text()).remove(u'&'), QString::fromUtf8(c.text)) << c.name;
        // Shortcuts are joined with "; ", so an action with two bindings reads "Ctrl+?; F1" and an
        // action with none reads as the empty string.
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString();
        EXPECT_EQ(keys.join("; "), QString(c.keys)) << c.name;
        // Nothing to analyse yet: only that item is off.
        EXPECT_EQ(action->isEnabled(), QString(c.name) != "analyzeGame") << c.name;
    }
    // A report of no game on hand opens nothing: both stay off.
    viewModel->setGameAnalysis(GameAnalysisReport{});
    // Delivers pending events so that any update the window schedules in reply to the new report
    // has run before the enabled state is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.action("analyzeGame")->isEnabled());
    EXPECT_FALSE(main.analyseButton()->isEnabled());
    // A game to analyse turns the item and the header button on at once.
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral("1. f3 e5 2. g4 Qh4# 0-1")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.action("analyzeGame")->isEnabled());
    EXPECT_TRUE(main.analyseButton()->isEnabled());
    // The header button mirrors the view model's own rule, not a rule kept separately in the
    // window.
    EXPECT_EQ(main.analyseButton()->isEnabled(), viewModel->canOpenGameAnalysis());
}

// Trainer, play and editor could not be reached without the mouse, nor four menu entries.
TEST_F(MainWindowTest, EveryModeAndMenuEntryIsReachableFromTheKeyboard) {
    // The window is made active so that keyboard focus, shortcuts and menu-bar keys reach it.
    MainWindow& main = makeWindow();
    QApplication::setActiveWindow(&main);
    QMenuBar* bar = main.menuBar();
    // For each entry that is not a separator, collects the lowercased character after the first
    // '&'. An entry with no mark, or with '&' as its last character, is a failure. Lowercasing
    // makes "M" and "m" count as the same key.
    const auto letters = [](const QList<QAction*>& entries) {
        QStringList marked;
        for (QAction* entry : entries) {
            if (entry->isSeparator()) continue;
            const QString text = entry->text();
            const qsizetype at = text.indexOf(u'&');
            EXPECT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
            if (at >= 0 && at + 1 < text.size()) marked << text.mid(at + 1, 1).toLower();
        }
        return marked;
    };
    QStringList titles = letters(bar->actions());
    EXPECT_EQ(titles.size(), 4);
    // `removeDuplicates` returns the number of entries it removed, so zero means every title has
    // its own letter.
    EXPECT_EQ(titles.removeDuplicates(), 0) << "one letter per menu title";
    // The same uniqueness holds inside each menu, checked separately for each one.
    for (QAction* title : bar->actions()) {
        QStringList entries = letters(title->menu()->actions());
        EXPECT_EQ(entries.removeDuplicates(), 0) << title->text().toStdString();
    }

    // Strg+1 to Strg+4 choose the modes and the mode menu shows them.
    const std::pair<Qt::Key, AppMode> modeKeys[] = {{Qt::Key_2, AppMode::trainer},
                                                    {Qt::Key_3, AppMode::play},
                                                    {Qt::Key_4, AppMode::editor},
                                                    {Qt::Key_1, AppMode::solver}};
    // The keys are pressed in the order 2, 3, 4, 1, so each press changes the mode away from the
    // previous one. The matching "mode_" action in the mode menu must end up checked.
    for (const auto& [key, mode] : modeKeys) {
        QTest::keyClick(&main, key, Qt::ControlModifier);
        EXPECT_EQ(viewModel->activeMode(), mode) << app::rawValue(mode).toStdString();
        QAction* choice = main.action(QStringLiteral("mode_") + app::rawValue(mode));
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->isChecked());
    }

    // The mode switch is one stop of the Tab chain; the arrows move along it.
    QWidget* stop = main.modeButton(static_cast<int>(AppMode::solver));
    // The switch behaves as one Tab stop: only the active mode's button takes Tab focus. Indices 1
    // to 3 are the three other buttons.
    EXPECT_EQ(stop->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    for (int other = 1; other < 4; ++other)
        EXPECT_EQ(main.modeButton(other)->focusPolicy() & Qt::TabFocus, 0);
    stop->setFocus(Qt::TabFocusReason);
    // Editor appears twice because Right on the last button keeps both the mode and the focus
    // there; the switch does not wrap around.
    for (AppMode mode : {AppMode::trainer, AppMode::play, AppMode::editor, AppMode::editor}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(viewModel->activeMode(), mode);
        EXPECT_EQ(QApplication::focusWidget(), main.modeButton(static_cast<int>(mode)));
    }
    // Left goes back one mode, and the single Tab stop moves along with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(viewModel->activeMode(), AppMode::play);
    EXPECT_EQ(main.modeButton(static_cast<int>(AppMode::play))->focusPolicy() & Qt::TabFocus,
              Qt::TabFocus);

    // F10 opens the menu bar at its first menu.
    QTest::keyClick(&main, Qt::Key_F10);
    // F10 must activate the first menu of the bar, not simply give the bar focus.
    EXPECT_EQ(bar->activeAction(), bar->actions().front());
}

// Runs a real search on Légal's mate, with the goal set to mate in 2.
TEST_F(MainWindowTest, SpaceTogglesARealMateInTwoSolveOnlyInSolverMode) {
    MainWindow& main = makeWindow();
    viewModel->loadFEN(kMateInTwo);
    viewModel->setGoalKind(app::GoalKind::mate);
    viewModel->setGoalMoves(2);
    pressKey(&main, Qt::Key_Space);
    // Waits up to 60 seconds for the solve to finish.
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isSolving(); }, 60000));
    const auto line = viewModel->currentPvMoves();
    // A mate in two is three plies: white's check, black's capture and white's mate. The line must
    // open with d5f6, the knight to f6.
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line.front().uci(), "d5f6");

    // The window keys step along the line.
    viewModel->goToStep(0);
    // The trace along the three plies: Right goes from 0 to 1, Down jumps to the end (3), Left
    // goes back to 2, and Up jumps to the start (0).
    pressKey(&main, Qt::Key_Right);
    EXPECT_EQ(viewModel->activePvStep(), 1);
    pressKey(&main, Qt::Key_Down);
    EXPECT_EQ(viewModel->activePvStep(), 3);
    pressKey(&main, Qt::Key_Left);
    EXPECT_EQ(viewModel->activePvStep(), 2);
    pressKey(&main, Qt::Key_Up);
    EXPECT_EQ(viewModel->activePvStep(), 0);

    // Space starts a solve and stops it again.
    pressKey(&main, Qt::Key_Space);
    // A second Space while the solve is running stops it.
    EXPECT_TRUE(viewModel->isSolving());
    pressKey(&main, Qt::Key_Space);
    EXPECT_FALSE(viewModel->isSolving());

    // Outside solver mode Space is not the window's: nothing starts, the key passes on.
    viewModel->setActiveMode(AppMode::play);
    // The event starts unaccepted, so its accepted flag afterwards shows whether the window took
    // the key.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    space.setAccepted(false);
    QCoreApplication::sendEvent(&main, &space);
    EXPECT_FALSE(viewModel->isSolving());
    // An unaccepted key is passed on by Qt to the parent chain, which is what lets other widgets
    // use Space outside solver mode.
    EXPECT_FALSE(space.isAccepted());
}

TEST_F(MainWindowTest, ArrowKeysStepUnlessTheFocusedControlUsesThem) {
    MainWindow& main = makeWindow();
    QApplication::setActiveWindow(&main);
    // The line has four plies, so step 4 is its end.
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral("1. e4 e5 2. Nf3 Nc6 *")));
    QWidget* panel = main.panelArea()->widget();
    auto* button = new QPushButton(QStringLiteral("Lösen"), panel);
    auto* picker = new QComboBox(panel);
    picker->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    picker->setCurrentIndex(1);
    auto* field = new QLineEdit(QStringLiteral("abc"), panel);
    for (QWidget* control : std::initializer_list<QWidget*>{button, picker, field})
        control->show();
    // The lambda returns void, so a failed focus assertion ends only this press, not the whole
    // test.
    const auto press = [](QWidget* control, Qt::Key key) {
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        QTest::keyClick(control, key);
    };

    // A button and a closed picker leave the arrows to the window.
    viewModel->goToStep(0);
    // A button does not use the arrows. From step 0, Right moves to 1 and Down jumps to the end,
    // step 4.
    press(button, Qt::Key_Right);
    EXPECT_EQ(viewModel->activePvStep(), 1);
    press(button, Qt::Key_Down);
    EXPECT_EQ(viewModel->activePvStep(), 4);
    // A closed combo box would normally change its value on Up; here the window steps to 0
    // instead, and the picker keeps index 1.
    press(picker, Qt::Key_Up);
    EXPECT_EQ(viewModel->activePvStep(), 0);
    EXPECT_EQ(picker->currentIndex(), 1) << "the picker keeps its value";
    press(picker, Qt::Key_Right);
    EXPECT_EQ(viewModel->activePvStep(), 1);

    // A text field moves its cursor; the board its own cursor.
    press(field, Qt::Key_Left);
    EXPECT_EQ(viewModel->activePvStep(), 1);
    EXPECT_EQ(field->cursorPosition(), 2);
    const Square cursor = viewModel->boardCursor();
    // The board area handles Right itself and moves its square cursor, not the line.
    press(main.board()->boardArea(), Qt::Key_Right);
    EXPECT_EQ(viewModel->activePvStep(), 1);
    EXPECT_NE(viewModel->boardCursor(), cursor);
}

TEST_F(MainWindowTest, FourthSolverCardOnlyWithAnEnginePath) {
    MainWindow& main = makeWindow();
    // Counts how many of the four solver cards exist at the moment, looked up by object name in
    // the panel's widget.
    const auto cards = [&] {
        QStringList names;
        for (const char* name : {"fenInputSection", "solverControlsSection", "resultsSection",
                                 "externalEngineSection"})
            if (main.panelArea()->widget()->findChild<QWidget*>(name)) names << name;
        return names.size();
    };
    EXPECT_EQ(cards(), 3);
    // Setting an engine path is all it takes to add the external engine card; the pending events
    // rebuild the panel.
    viewModel->setUciEnginePath(QStringLiteral("/usr/games/stockfish"));
    QCoreApplication::processEvents();
    EXPECT_EQ(cards(), 4);
    viewModel->setActiveMode(AppMode::editor);
    QCoreApplication::processEvents();
    // The editor's own panel replaces the solver panel as a whole, so none of the four cards
    // remain.
    EXPECT_NE(main.panelArea()->widget()->findChild<QWidget*>("editorPanel"), nullptr);
    EXPECT_EQ(cards(), 0);
}

// Each sheet is tied to a boolean on the view model: setting the flag opens a sheet, and closing
// the sheet clears the flag.
TEST_F(MainWindowTest, SheetsOpenFreshPerFlagAndClosingClearsTheFlag) {
    MainWindow& main = makeWindow();
    viewModel->setShowLibrarySheet(true);
    QCoreApplication::processEvents();
    // A `QPointer` becomes null once the dialog is deleted, which lets the test see the deferred
    // deletion.
    QPointer<QDialog> first = main.sheet("showLibrarySheet");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowModality(), Qt::WindowModal);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Halvmark"));
    // Rejecting clears the flag synchronously, before any event has run.
    first->reject();
    EXPECT_FALSE(viewModel->showLibrarySheet());
    // The dialog is not reused; it is deleted after closing, and the next opening builds a new
    // one.
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); }));
    viewModel->setShowLibrarySheet(true);
    QCoreApplication::processEvents();
    ASSERT_NE(main.sheet("showLibrarySheet"), nullptr);
    // Clearing the flag from the view model closes the sheet.
    viewModel->setShowLibrarySheet(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.sheet("showLibrarySheet"), nullptr);
}

// An import error reported while the PGN sheet is open produces no alert until that sheet has
// closed, so two window-modal dialogs are never stacked.
TEST_F(MainWindowTest, ImportAlertWaitsForThePGNSheet) {
    MainWindow& main = makeWindow();
    viewModel->setShowPGNSheet(true);
    viewModel->setPgnImportError(QStringLiteral("Keine Partie gefunden."));
    QCoreApplication::processEvents();
    EXPECT_EQ(main.importAlert(), nullptr);
    main.sheet("showPGNSheet")->reject();
    QCoreApplication::processEvents();
    ASSERT_NE(main.importAlert(), nullptr);
    EXPECT_EQ(main.importAlert()->windowTitle(), "PGN-Import");
    EXPECT_EQ(main.importAlert()->text(), "Keine Partie gefunden.");
    // Dismissing the alert clears the error on the view model, so the alert does not come back.
    main.importAlert()->buttons().front()->click();
    EXPECT_FALSE(viewModel->pgnImportError().has_value());
}

// A truncated library or a garbage training file used to empty the lists without a word.
TEST_F(MainWindowTest, DamagedStoresAreReportedOnceNamingTheKeptCopies) {
    const QString store = folder.filePath("store");
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(store + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // A library file cut off in the middle of a string and a training file that is not JSON at
    // all.
    write("library.json", "[{\"author\": \"abgeschn");
    write("training.json", "Müll");
    // Destroys the window and then the view model, the reverse of the order they were built in,
    // and builds both again on the same store folder, as a fresh start would.
    const auto restart = [&] {
        window.reset();
        viewModel.reset();
        makeViewModel();
        return &makeWindow();
    };
    MainWindow* main = restart();
    ASSERT_NE(main->storeProblemAlert(), nullptr);
    EXPECT_EQ(main->storeProblemAlert()->text(), viewModel->storeProblemHeadline());
    const QString text = main->storeProblemAlert()->informativeText();
    // The explanation names each damaged file and gives the path of the copy kept beside it, which
    // begins with the file name followed by ".defekt-".
    EXPECT_TRUE(text.contains("„library.json“ ist beschädigt")) << text.toStdString();
    EXPECT_TRUE(text.contains("„training.json“ ist beschädigt")) << text.toStdString();
    EXPECT_TRUE(text.contains(store + "/library.json.defekt-")) << text.toStdString();
    EXPECT_TRUE(text.contains(store + "/training.json.defekt-")) << text.toStdString();
    main->storeProblemAlert()->buttons().front()->click();
    // Dismissing the alert clears the view model's message and drops the alert.
    EXPECT_FALSE(viewModel->storeProblemMessage());
    EXPECT_EQ(main->storeProblemAlert(), nullptr);

    // The files now hold what could be read: the next start says nothing.
    main = restart();
    EXPECT_EQ(main->storeProblemAlert(), nullptr);
}

TEST_F(MainWindowTest, FileChooserOffersPGNAndTextAndClearsItsFlag) {
    MainWindow& main = makeWindow();
    main.action("openPGNFile")->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(main.pgnFileDialog(), nullptr);
    // The chooser offers two filters in this order: PGN files first, then plain text.
    EXPECT_EQ(main.pgnFileDialog()->nameFilters(),
              (QStringList{"PGN-Dateien (*.pgn)", "Textdateien (*.txt)"}));
    main.pgnFileDialog()->reject();
    // Cancelling the chooser clears the view model's flag, the same way sheets do.
    EXPECT_FALSE(viewModel->showPGNFileImporter());
}

TEST_F(MainWindowTest, PresetChoiceDependsOnTheMode) {
    MainWindow& main = makeWindow();
    QMenu* puzzles = main.puzzlesButton()->menu();
    QStringList sections;
    QList<QMenu*> categories;
    // Submenus are the categories. Disabled entries that are not separators are the section
    // headings of the menu.
    for (QAction* action : puzzles->actions()) {
        if (action->menu())
            categories << action->menu();
        else if (!action->isEnabled() && !action->isSeparator())
            sections << action->text();
    }
    EXPECT_EQ(sections, (QStringList{"Lichess Online-Aufgaben", "Eigene Aufgaben und Training",
                                     "Lokale Sammlungen"}));
    QStringList titles;
    for (QMenu* menu : categories)
        titles << menu->title().remove(u'&'); // less the mnemonic's mark
    EXPECT_EQ(titles,
              (QStringList{"Allgemein", "Matt in 1", "Matt in 2", "Matt in 3", "Matt in 4"}));

    const auto& presets = app::SolverViewModel::samplePresets();
    const auto mateInTwo = std::find_if(presets.begin(), presets.end(),
                                        [](const auto& p) { return p.category == "Matt in 2"; });
    ASSERT_NE(mateInTwo, presets.end());
    // Index 2 of the categories is "Matt in 2"; index 0 is "Allgemein" and index 1 is "Matt in 1".
    QAction* entry = categories[2]->actions().front();
    EXPECT_EQ(entry->text().remove(u'&'), mateInTwo->title + " (" + mateInTwo->subtitle + ")");

    // Choosing a preset from play mode switches to the solver and loads the preset's FEN.
    viewModel->setActiveMode(AppMode::play);
    entry->trigger();
    EXPECT_EQ(viewModel->activeMode(), AppMode::solver);
    EXPECT_EQ(viewModel->fenText(), mateInTwo->fen);
    EXPECT_EQ(viewModel->currentPreset(), *mateInTwo);

    // From trainer mode the same entry leaves the mode as it is.
    viewModel->setActiveMode(AppMode::trainer);
    entry->trigger();
    EXPECT_EQ(viewModel->activeMode(), AppMode::trainer);
}

TEST_F(MainWindowTest, UndoReachesTheTextFieldOutsideTheEditorOnly) {
    MainWindow& main = makeWindow();
    // The field sits in the panel area, so it is the focused widget when the menu's undo fires.
    auto* field = new QLineEdit(main.panelArea()->widget());
    field->show();
    field->setFocus();
    QApplication::setActiveWindow(&main);
    QTest::keyClicks(field, "abc");
    ASSERT_EQ(field->text(), "abc");
    ASSERT_EQ(QApplication::focusWidget(), field);

    // The editor panel replaces the solver panel and its field; a new field in the editor:
    viewModel->setActiveMode(AppMode::editor);
    // The earlier field belonged to the solver panel, which the editor panel replaced, so a new
    // field is needed here.
    field = new QLineEdit(main.panelArea()->widget());
    field->show();
    field->setFocus();
    QTest::keyClicks(field, "xyz");
    // In the editor, undo goes to the editor's own history and leaves the field's text untouched.
    main.action("undo")->trigger();
    EXPECT_EQ(field->text(), "xyz"); // the editor's own history, not the field's

    viewModel->setActiveMode(AppMode::solver);
    field = new QLineEdit(main.panelArea()->widget());
    field->show();
    field->setFocus();
    QTest::keyClicks(field, "abc");
    // Outside the editor, undo reaches the focused field, and the typed text is gone.
    main.action("undo")->trigger();
    EXPECT_EQ(field->text(), "");
}

TEST_F(MainWindowTest, InstallerAlertShowsTheMessageVerbatim) {
    // Both outcomes are built through the static factory, with no parent. The `unique_ptr` owns
    // each alert.
    for (bool success : {true, false}) {
        const QString message = success ? QStringLiteral("Die UCI-Engine liegt jetzt unter /x.")
                                        : QStringLiteral("Diese Fassung von Halvmark enthält "
                                                         "keine UCI-Engine.");
        std::unique_ptr<QMessageBox> alert(
            MainWindow::installResultAlert(success, message, nullptr));
        EXPECT_EQ(alert->icon(), success ? QMessageBox::Information : QMessageBox::Warning);
        EXPECT_EQ(alert->text(), success ? QString("UCI-Engine installiert")
                                         : QString("Installation fehlgeschlagen"));
        EXPECT_EQ(alert->informativeText(), message);
        EXPECT_EQ(alert->buttons().size(), 1);
    }
}

TEST_F(MainWindowTest, LaunchHandlingRunsOnEveryShowingAndDelayedWorkDiesWithTheWindow) {
    // `context` is a `QPointer`, so it turns null when the object handed to the hook is destroyed.
    int launches = 0;
    QPointer<QObject> context; // what delayed work of the launch handling is bound to
    kit::UpdateHooks hooks;
    hooks.handleLaunch = [&](QObject* given) {
        ++launches;
        context = given;
    };
    MainWindow& main = makeWindow(hooks);
    // Minimising and restoring does not count as a new showing; only a show after a hide does.
    main.showMinimized();
    main.showNormal();
    EXPECT_EQ(launches, 1); // minimising and restoring is no new showing
    main.hide();
    main.show();
    EXPECT_EQ(launches, 2);
    ASSERT_FALSE(context.isNull());
    // Destroying the window must also destroy the context object. Otherwise delayed work bound to
    // that object would still run after the window is gone.
    window.reset(); // the window goes before its delayed check is due
    EXPECT_TRUE(context.isNull()) << "timers bound to the context would outlive the window";
}

TEST_F(MainWindowTest, AboutAndHelpAreSingleWindows) {
    MainWindow& main = makeWindow();
    main.action("about")->trigger();
    main.action("about")->trigger();
    main.action("help")->trigger();
    main.action("help")->trigger();
    // Triggering each action twice leaves one child of each name, so the second trigger reuses the
    // existing window.
    EXPECT_EQ(main.findChildren<QWidget*>("about").size(), 1);
    EXPECT_EQ(main.findChildren<QWidget*>("help").size(), 1);
    EXPECT_EQ(main.openAbout(), main.openAbout());
    // The about window has a fixed size and only a close button.
    QWidget* about = main.openAbout();
    // Equal minimum and maximum sizes mean the about window cannot be resized.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_TRUE(about->isWindow());
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// Settings, help and about have no close button of their own; a keyboard user closes them
// with Escape or Strg+W.
TEST_F(MainWindowTest, EscapeAndCtrlWCloseTheSecondaryWindows) {
    MainWindow& main = makeWindow();
    // Each case pairs a closing key with a function that opens a secondary window. Help is opened
    // twice so that both Escape and Ctrl+W are tried on it.
    const std::pair<QKeySequence, std::function<QWidget*()>> cases[] = {
        {QKeySequence(Qt::Key_Escape), [&] { return main.openSettings(); }},
        {QKeySequence(Qt::Key_Escape), [&] { return main.openHelp(); }},
        {QKeySequence(Qt::Key_Escape), [&] { return main.openAbout(); }},
        {QKeySequence(QStringLiteral("Ctrl+W")), [&] { return main.openHelp(); }},
    };
    for (const auto& [key, open] : cases) {
        // Held in a `QPointer` because closing may delete the window.
        QPointer<QWidget> window = open();
        ASSERT_TRUE(window);
        QApplication::setActiveWindow(window);
        // The key sequence must go to an active window for its shortcuts to fire.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keySequence(window, key);
        // The window passes whether closing deleted it or only hid it.
        EXPECT_TRUE(!window || !window->isVisible())
            << window->objectName().toStdString() << " " << key.toString().toStdString();
        // Runs any pending `deleteLater` so the next case starts from a fresh window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(BoardToolbarState, TextsOfALinePosition) {
    struct Case {
        int step, count;
        bool autoplay;
        const char* label;
        const char* playSymbol;
    };
    const Case cases[] = {
        {0, 0, false, "Anfang", "play.fill"},
        {0, 5, false, "0 / 5", "play.fill"},
        {5, 5, false, "5 / 5", "play.fill"},
        {3, 5, true, "3 / 5", "pause.fill"},
    };
    for (const Case& c : cases) {
        // The trace: with no line (count 0) the label reads "Anfang"; otherwise it reads "step /
        // count". Autoplay switches the symbol to "pause.fill" and the tooltip to the stop
        // wording.
        const auto state = ToolbarState::texts(c.step, c.count, c.autoplay, true);
        EXPECT_EQ(state.stepLabel, QString(c.label));
        EXPECT_EQ(state.autoplaySymbol, QString(c.playSymbol));
        EXPECT_EQ(state.autoplayToolTip, c.autoplay
                                             ? QString("Autoplay anhalten")
                                             : QString::fromUtf8("Lösung automatisch abspielen"));
    }
    // Only the last argument changes the arrow symbol: false gives the crossed-out arrow.
    EXPECT_EQ(ToolbarState::texts(0, 0, false, false).arrowSymbol, "arrow.up.right.slash");
    EXPECT_EQ(ToolbarState::texts(0, 0, false, true).arrowSymbol, "arrow.up.right");
}

// The row's buttons are enabled exactly when the view model's stepping rules let their
// operations act, in every mode (outside the solver nothing steps).
TEST_F(MainWindowTest, TheStepButtonsFollowTheViewModelsRules) {
    MainWindow& main = makeWindow();
    auto* toolbar = main.findChild<BoardToolbar*>();
    ASSERT_NE(toolbar, nullptr);
    // Start and back follow `canStepBackward`, forward and end follow `canStepForward`, and
    // autoplay follows `canStep`. The check runs after pending events, so the buttons have already
    // reacted.
    const auto expectRules = [&](const char* state) {
        QCoreApplication::processEvents();
        EXPECT_EQ(toolbar->startButton()->isEnabled(), viewModel->canStepBackward()) << state;
        EXPECT_EQ(toolbar->backButton()->isEnabled(), viewModel->canStepBackward()) << state;
        EXPECT_EQ(toolbar->forwardButton()->isEnabled(), viewModel->canStepForward()) << state;
        EXPECT_EQ(toolbar->endButton()->isEnabled(), viewModel->canStepForward()) << state;
        EXPECT_EQ(toolbar->autoplayButton()->isEnabled(), viewModel->canStep()) << state;
    };
    expectRules("no line");
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral("1. e4 e5 2. Nf3 Nc6 *")));
    viewModel->goToStep(0);
    expectRules("start of the line");
    EXPECT_TRUE(toolbar->forwardButton()->isEnabled());
    viewModel->goToStep(2);
    expectRules("inside the line");
    // Step 4 is the end of this four-ply line, so forward and end must be off there.
    viewModel->goToStep(4);
    expectRules("end of the line");
    viewModel->goToStep(2);
    viewModel->setActiveMode(AppMode::editor);
    expectRules("the editor");
    EXPECT_FALSE(toolbar->forwardButton()->isEnabled());
    // The solver's line stays with the solver: the editor's stepper shows none and moves nothing.
    QCoreApplication::processEvents();
    // In the editor the step label reads "Anfang", as it does when there is no line.
    EXPECT_EQ(toolbar->stepLabel()->text(), QStringLiteral("Anfang"));
    QTest::mouseClick(toolbar->forwardButton(), Qt::LeftButton);
    // Neither the button nor a direct `stepForward` moves anything while the editor is active.
    viewModel->stepForward();
    EXPECT_EQ(viewModel->activePvStep(), 0);
    viewModel->setActiveMode(AppMode::solver);
    // Going back to the solver restores step 2, so the editor never changed the solver's position
    // on its line.
    EXPECT_EQ(viewModel->activePvStep(), 2);
}

// Settings, help and about open centred over the main window, not where the window manager
// happens to put a new window (openbox: a corner, half off screen).
TEST_F(MainWindowTest, SecondaryWindowsOpenCentredOverTheMainWindow) {
    MainWindow& main = makeWindow();
    // The main window is moved away from the origin, so a secondary window that lands in a corner
    // cannot pass by chance.
    main.move(200, 150);
    const std::function<QWidget*()> openers[] = {[&] { return main.openSettings(); },
                                                 [&] { return main.openHelp(); },
                                                 [&] { return main.openAbout(); }};
    for (const auto& open : openers) {
        QWidget* window = open();
        ASSERT_TRUE(window);
        // The main window's centre is taken from its frame geometry. A distance of up to 20 pixels
        // allows for the secondary window's own frame and for rounding.
        const QPoint offset = window->geometry().center() - main.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 20) << window->objectName().toStdString();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Strg+1 to Strg+4 take the mode switch's focus ring along, and the arrows go on from there.
TEST_F(MainWindowTest, TheModeSwitchFocusFollowsAModeChosenByItsKey) {
    MainWindow& main = makeWindow();
    QApplication::setActiveWindow(&main);
    // The test starts from the solver's button with Tab focus, the way a keyboard user reaches the
    // switch.
    main.modeButton(static_cast<int>(AppMode::solver))->setFocus(Qt::TabFocusReason);
    const std::pair<Qt::Key, AppMode> modeKeys[] = {{Qt::Key_3, AppMode::play},
                                                    {Qt::Key_4, AppMode::editor},
                                                    {Qt::Key_2, AppMode::trainer}};
    for (const auto& [key, mode] : modeKeys) {
        // Each key is sent to the widget that has the focus at that moment, which is the mode
        // button the previous key moved the focus to.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), main.modeButton(static_cast<int>(mode)))
            << app::rawValue(mode).toStdString();
    }
    // After Ctrl+2 has moved the focus to the trainer button, Right goes on from there to play.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(viewModel->activeMode(), AppMode::play);
    EXPECT_EQ(QApplication::focusWidget(), main.modeButton(static_cast<int>(AppMode::play)));
}

// The menu's undo and redo follow the editor's own rules there and stay on elsewhere.
TEST_F(MainWindowTest, UndoAndRedoFollowTheEditorsRules) {
    MainWindow& main = makeWindow();
    QAction* undo = main.action(QStringLiteral("undo"));
    QAction* redo = main.action(QStringLiteral("redo"));
    ASSERT_TRUE(undo && redo);
    const auto expectRules = [&](const char* state) {
        QCoreApplication::processEvents();
        // Outside the editor both actions are always on; in the editor they follow the view
        // model's undo and redo rules.
        const bool editor = viewModel->activeMode() == AppMode::editor;
        EXPECT_EQ(undo->isEnabled(), !editor || viewModel->canUndoEditorChange()) << state;
        EXPECT_EQ(redo->isEnabled(), !editor || viewModel->canRedoEditorChange()) << state;
    };
    expectRules("the solver");
    viewModel->setActiveMode(AppMode::editor);
    expectRules("the editor, nothing changed");
    EXPECT_FALSE(undo->isEnabled());
    // Choosing a white queen and tapping d4 makes one change in the editor, which makes undo
    // possible.
    viewModel->setEditorSelectedPiece(Piece(Color::white, PieceType::queen));
    viewModel->onSquareTapped("d4"_sq);
    expectRules("a queen placed");
    EXPECT_TRUE(undo->isEnabled());
    // Undoing that change makes redo possible.
    viewModel->undoEditorChange();
    expectRules("the change undone");
    EXPECT_TRUE(redo->isEnabled());
}

// A mode chosen while a control of the panel it replaces has the focus: the focus goes to the
// chosen mode instead of nowhere, so the next Tab goes on from there.
TEST_F(MainWindowTest, AFocusInAReplacedPanelGoesToTheChosenMode) {
    kit::PanelSlots panels = standInPanels();
    // The solver's FEN card is replaced by a bare line edit, so the panel has a control that can
    // hold the focus.
    panels.fenInputSection = [](app::SolverViewModel&, QWidget* parent) {
        return new QLineEdit(parent);
    };
    MainWindow& main = WidgetFixture::makeWindow(std::move(panels));
    QApplication::setActiveWindow(&main);
    auto* field = main.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), field);
    // Ctrl+4 switches to the editor, whose panel replaces the one holding the focused field.
    QTest::keyClick(field, Qt::Key_4, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->activeMode(), AppMode::editor);
    // The focus goes to the chosen mode's button, not nowhere.
    EXPECT_EQ(QApplication::focusWidget(), main.modeButton(static_cast<int>(AppMode::editor)));
}

// Keys in an open menu are the menu's: ← and → move to the menu beside it, as in any Qt
// window, and the line behind the menu stays where it is.
TEST_F(MainWindowTest, AnOpenMenuBarKeepsTheArrowKeys) {
    MainWindow& main = makeWindow();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral("1. e4 e5 2. Nf3 Nc6 *")));
    QMenuBar* bar = main.menuBar();
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), 4);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Alt+B opens the second menu, "Bearbeiten", and F10 opens the first.
        int opened; // the menu the key opens: Alt+B "Bearbeiten", F10 the first
    };
    for (const Case& c : {Case{Qt::Key_B, Qt::AltModifier, 1}, Case{Qt::Key_F10, {}, 0}}) {
        viewModel->goToStep(0);
        QTest::keyClick(&main, c.key, c.modifiers);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << QTest::toString(c.key);
        EXPECT_EQ(bar->activeAction(), menus[c.opened]);
        // Right moves one menu along, twice. Down moves inside the open menu and stays on the same
        // title. Left moves one back. For Alt+B the titles shown are 2, 3, 3 and 2, all within the
        // four menus.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Right, c.opened + 1}, {Qt::Key_Right, c.opened + 2},
            {Qt::Key_Down, c.opened + 2},  {Qt::Key_Left, c.opened + 1}};
        for (const auto& [key, shown] : steps) {
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            QTest::keyClick(menu, key);
            EXPECT_EQ(bar->activeAction(), menus[shown]) << QTest::toString(key);
            // A line is loaded, so an arrow that slipped past the menu would move the step away
            // from 0.
            EXPECT_EQ(viewModel->activePvStep(), 0) << QTest::toString(key);
        }
        // Escape closes the open popups one at a time. A last Escape takes the focus off the bar
        // if the bar still has it.
        while (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
        if (bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_EQ(viewModel->activePvStep(), 0);
    }
}

namespace {

class HeaderMenus : public ShellFixture, public ::testing::WithParamInterface<AppLanguage> {
protected:
    // The translation is installed before the fixture builds the window, so every text is made in
    // the chosen language. German may come without a translator; each other language must load
    // one.
    void SetUp() override {
        translator_ = installTranslation(
            *QCoreApplication::instance(), GetParam(),
            QStringLiteral(HALVMARK_BINARY_DIR "/Halvmark.app/Contents/Resources/translations"));
        if (GetParam() != AppLanguage::german) {
            ASSERT_NE(translator_, nullptr);
        }
        ShellFixture::SetUp();
    }
    void TearDown() override {
        // The window goes first, while the translator still exists; the translator is removed from
        // the application and deleted only after the fixture has torn down.
        window.reset();
        ShellFixture::TearDown();
        if (translator_) {
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
        }
    }

private:
    // Owned by the fixture, and deleted in `TearDown`.
    QTranslator* translator_ = nullptr;
};

} // namespace

// The puzzle and language menus of the header have a key for each entry, a letter from a to
// z or a digit, in every interface language, as the menu bar's menus have.
TEST_P(HeaderMenus, EachEntryHasItsOwnLetter) {
    MainWindow& main = makeWindow();
    auto* puzzles = main.findChild<QToolButton*>(QStringLiteral("puzzlesButton"));
    auto* languages = main.findChild<QToolButton*>(QStringLiteral("languageMenu"));
    ASSERT_TRUE(puzzles && puzzles->menu() && languages && languages->menu());
    // Uniqueness is checked within each menu separately; the two menus may share letters.
    for (QMenu* menu : {puzzles->menu(), languages->menu()}) {
        QString letters;
        for (QAction* entry : menu->actions()) {
            // Separators and section titles are not chosen.
            if (entry->isSeparator() || qobject_cast<QWidgetAction*>(entry)) continue;
            const QString text = entry->text();
            const qsizetype at = text.indexOf(u'&');
            ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
            const QChar letter = text[at + 1].toLower();
            // Only an ASCII letter or a digit counts, so a mark on an accented letter such as "Ü"
            // fails here.
            EXPECT_TRUE((letter >= u'a' && letter <= u'z') || (letter >= u'0' && letter <= u'9'))
                << text.toStdString();
            EXPECT_FALSE(letters.contains(letter)) << text.toStdString();
            letters += letter;
        }
    }
}

// Runs the header check once per interface language, and names each case by the language's raw
// value.
INSTANTIATE_TEST_SUITE_P(Languages, HeaderMenus,
                         ::testing::Values(AppLanguage::german, AppLanguage::english,
                                           AppLanguage::french, AppLanguage::dutch),
                         [](const ::testing::TestParamInfo<AppLanguage>& language) {
                             return app::appLanguage::rawValue(language.param).toStdString();
                         });
