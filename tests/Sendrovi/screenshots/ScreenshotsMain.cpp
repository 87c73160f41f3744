// Renders every window and mode of the desktop program into build/screenshots/<size>/*.png,
// once for each window size a user meets (the first size and the minimum), on a real display
// (run it under xvfb-run -a). A look at the pictures shows clipped texts, missing glyphs and
// broken layouts that no pixel test names.
//
// Usage: halvmark-screenshots [output folder] [--size=WIDTHxHEIGHT]... [--language=de|en|fr|nl]
//
// In another language than German (the default) the program lists at the end every text it
// looked up that the table does not translate.

#include "../update/FakeUpdateService.h"

#include "TestEngines.h"
#include "Waiting.h"
#include "models/UCIInstaller.h"
#include "panels/PGNSheet.h"
#include "panels/PlayPanels.h"
#include "panels/SettingsWindow.h"
#include "panels/SolutionTreeView.h"
#include "panels/SolverPanels.h"
#include "panels/TrainerPanels.h"
#include "rules/Move.h"
#include "rules/Square.h"
#include "shell/AboutWindow.h"
#include "shell/ChessboardView.h"
#include "shell/HeaderControls.h"
#include "shell/MainWindow.h"
#include "shell/ShellHooks.h"
#include "shell/Translations.h"
#include "update/UpdateController.h"
#include "update/UpdateService.h"
#include "update/UpdateSheet.h"
#include "viewmodel/SolverViewModel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <vector>

using namespace sendrovi;
using namespace sendrovi::literals;

// The trainer panels and their sheets (TrainerScreenshots.cpp).
void shootTrainerPanels(const QString& directory, QSize windowSize, app::AppLanguage language);

namespace {

// main sets this to the folder of each window size before each shootAll run; every shoot writes
// there.
QString outputDirectory;
// The run's language, passed on to the trainer shots.
app::AppLanguage shownLanguage = app::AppLanguage::german;

// Asked only after the language's own table found nothing: notes the German key.
class MissingTextRecorder final : public QTranslator {
public:
    using QTranslator::QTranslator;
    // Reports itself as non-empty although it holds no table.
    bool isEmpty() const override { return false; }
    // Records only texts of the program's own translation context. Always returns a null string,
    // so the lookup goes on and the source text is shown.
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (!context || QLatin1String(context) != QLatin1String(app::kTranslationContext) ||
            !sourceText)
            return {};
        // Numbers that pass through the lookup ("+0.35", "#3") need no translation.
        const QString text = QString::fromUtf8(sourceText);
        // Example: "+0.35" and "#3" contain no letter and are skipped, while "Matt in 2" is
        // recorded.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            missing.insert(text);
        return {};
    }
    // Mutable because translate is const. Being a set, it lists each text once, in sorted order.
    mutable std::set<QString> missing;
};

// Gives every shot 200 ms of event processing first, so layouts, timers and repaints can finish.
void settle() {
    pump(200);
}

// Grabs the widget's pixels into <outputDirectory>/<name>.png and prints "wrote" or "FAILED" with
// the path. A failed save does not stop the run.
void shoot(QWidget* widget, const char* name) {
    settle();
    const QString path = outputDirectory + QLatin1Char('/') + QLatin1String(name) + ".png";
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
}

// The editor, a game with clocks, a finished game and every state of the three sheets.
void shootPlayPanels(shell::MainWindow& window, app::SolverViewModel& viewModel) {
    // The position has castling rights and an en passant square, so the editor shows those
    // controls filled before it is cleared.
    viewModel.setActiveMode(app::AppMode::editor);
    viewModel.loadFEN(QStringLiteral("4k3/8/8/3pP3/8/8/8/R3K2R w KQ d6 0 12"));
    shoot(&window, "editor-position");
    viewModel.clearEditorBoard();
    shoot(&window, "editor-cleared");

    viewModel.setActiveMode(app::AppMode::play);
    viewModel.setTimeControl(app::TimeControl{3, 2});
    viewModel.setEngineStrength(app::EngineStrength::beginner);
    // The user opens with e2-e4 by two taps; the wait then lasts until the engine has replied as
    // well.
    viewModel.startNewGameAgainstEngine(true);
    viewModel.onSquareTapped("e2"_sq);
    viewModel.onSquareTapped("e4"_sq);
    // The result is ignored, so after 15 s the shot is taken even if the engine has not answered.
    waitUntil([&] { return viewModel.playedGameMoves().size() >= 2; }, 15000);
    shoot(&window, "play-clocks");

    // With no time control, the editor position is played against the engine, and Ra1-a8 mates on
    // the back rank at once.
    viewModel.setTimeControl(std::nullopt);
    viewModel.setActiveMode(app::AppMode::editor);
    viewModel.loadFEN(QStringLiteral("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"));
    viewModel.playEditorPositionAgainstEngine();
    viewModel.onSquareTapped("a1"_sq);
    viewModel.onSquareTapped("a8"_sq);
    shoot(&window, "play-finished");

    viewModel.setShowPGNSheet(true);
    settle();
    shoot(window.sheet(QStringLiteral("showPGNSheet")), "sheet-pgn-export");
    if (auto* sheet =
            window.sheet(QStringLiteral("showPGNSheet"))->findChild<panels::PGNSheet*>()) {
        // Tab 1 holds the import editor. The text contains an illegal king move, so loading fills
        // the error line, which the wait watches for up to 5 s.
        sheet->selectTab(1);
        sheet->editor()->setPlainText(QStringLiteral("[White \"Anna\"]\n\n1. e4 e5 2. Ke4 *"));
        sheet->loadButton()->click();
        waitUntil([&] { return !sheet->errorLine()->text().isEmpty(); }, 5000);
        shoot(window.sheet(QStringLiteral("showPGNSheet")), "sheet-pgn-import-error");
    }
    viewModel.setShowPGNSheet(false);
    // The import error is reset by hand as well, so it does not carry into later shots.
    viewModel.setPgnImportError(std::nullopt);
    settle();

    // Several games in one text, with non-ASCII names and one game without a result tag; the wait
    // ends once the view model raises the game-picker flag.
    viewModel.openPGNText(
        QString::fromUtf8(
            "[Event \"Zürich Open\"]\n[Date \"2023.05.14\"]\n[White \"Müller, Jörg\"]\n"
            "[Black \"Schmidt, Anna\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n\n"
            "[White \"Berg\"]\n[Black \"Ølsen\"]\n[Result \"0-1\"]\n\n1. e4 e5 2. Ke4 0-1\n\n"
            "[White \"Carlsen\"]\n[Black \"Caruana\"]\n\n1. d4 d5 *\n"),
        QStringLiteral("Turnier.pgn"));
    waitUntil([&] { return viewModel.showPGNGamePicker(); }, 5000);
    settle();
    shoot(window.sheet(QStringLiteral("showPGNGamePicker")), "sheet-game-picker");
    viewModel.setShowPGNGamePicker(false);
    settle();

    // An outside engine puts the engine choice into the report's action row.
    viewModel.setUciEnginePath(kHalvmarkUCI);
    // Short analysis time per move keeps the progress and report shots quick.
    viewModel.setAnalysisEngine(app::AnalysisEngineChoice::halvmark);
    viewModel.setAnalysisSecondsPerMove(0.2);
    viewModel.loadPGN(QStringLiteral("1. f3 e5 2. g4 Qh4# 0-1"));
    viewModel.openGameAnalysis();
    settle();
    shoot(window.sheet(QStringLiteral("showGameAnalysis")), "sheet-analysis-progress");
    // Waits up to 30 s for the analysis to finish before the report shot.
    waitUntil([&] { return !viewModel.isAnalyzingGame(); }, 30000);
    shoot(window.sheet(QStringLiteral("showGameAnalysis")), "sheet-analysis-report");
    // A fresh analysis is started and cancelled at once, so the sheet shows its cancelled state.
    viewModel.analyzeGame();
    viewModel.cancelGameAnalysis();
    shoot(window.sheet(QStringLiteral("showGameAnalysis")), "sheet-analysis-cancelled");
    viewModel.setShowGameAnalysis(false);
    viewModel.setUciEnginePath(std::nullopt);
    settle();

    // A whole game judged move by move, with the window the sheet opens over.
    viewModel.setActiveMode(app::AppMode::solver);
    // A full game ending in a long mating combination; its analysis gets up to 120 s, far more
    // than the short game above.
    viewModel.loadPGN(QString::fromUtf8(
        "[Event \"Paris\"]\n[Date \"1858.??.??\"]\n[White \"Morphy, Paul\"]\n"
        "[Black \"Herzog Karl und Graf Isouard\"]\n[Result \"1-0\"]\n\n"
        "1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 "
        "8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 "
        "14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0\n"));
    viewModel.openGameAnalysis();
    waitUntil([&] { return !viewModel.isAnalyzingGame(); }, 120000);
    shoot(&window, "analysis-window");
    shoot(window.sheet(QStringLiteral("showGameAnalysis")), "sheet-analysis-game");
    viewModel.setShowGameAnalysis(false);
    settle();
}

// One full run: every mode, sheet and window with the main window at `windowSize`.
void shootAll(QSize windowSize) {
    QTemporaryDir temp;
    app::ViewModelServices services;
    services.settings =
        std::make_shared<QSettings>(temp.filePath("settings.ini"), QSettings::IniFormat);
    services.storageDirectory = temp.filePath("store");
    app::SolverViewModel viewModel(std::move(services));

    // All three panel sets share one slot table, and only the solver panels receive the settings
    // hooks.
    kit::PanelSlots panelSlots;
    panels::installPlayPanels(panelSlots);
    panels::installTrainerPanels(panelSlots);
    // The update settings as the program wires them, over a stand-in service.
    auto shownUpdates = std::make_shared<update::FakeUpdateService>();
    panels::SettingsServices settingsServices;
    // The hooks read and write the fake service, so switching the launch check in the settings
    // window changes the fake's flag.
    settingsServices.checksAtLaunch = [shownUpdates] { return shownUpdates->checksAtLaunch(); };
    settingsServices.setChecksAtLaunch = [shownUpdates](bool on) {
        shownUpdates->checkAtLaunch = on;
    };
    settingsServices.feedAddress = [shownUpdates] { return shownUpdates->feedURLString(); };
    panels::installSolverPanels(panelSlots, std::move(settingsServices));
    shell::MainWindow window(viewModel, std::move(panelSlots));
    window.resize(windowSize);
    window.show();
    settle();

    // Indexed by the mode's integer value, so this order must match app::AppMode's enumerators.
    const char* modeNames[] = {"mode-solver", "mode-trainer", "mode-play", "mode-editor"};
    for (app::AppMode mode : app::appMode::allCases) {
        viewModel.setActiveMode(mode);
        shoot(&window, modeNames[static_cast<int>(mode)]);
    }
    viewModel.setActiveMode(app::AppMode::solver);

    // The start position is converted using its data and size.
    viewModel.loadFEN(QString::fromLatin1(Position::startFEN.data(), Position::startFEN.size()));
    viewModel.setFlipBoard(true);
    viewModel.setShowArrow(true);
    viewModel.setArrowMove(Move("e2"_sq, "e4"_sq));
    shoot(&window, "board-flipped-arrow");
    viewModel.setFlipBoard(false);
    viewModel.setArrowMove(std::nullopt);

    // White in check from the bishop; the king is selected and shows its targets.
    viewModel.loadFEN(QStringLiteral("4k3/8/8/8/1b6/8/5P2/4K2R w K - 0 1"));
    viewModel.onSquareTapped("e1"_sq);
    // The board area gets keyboard focus for this shot and loses it again right after.
    window.board()->boardArea()->setFocus(Qt::TabFocusReason);
    shoot(&window, "board-check-targets");
    viewModel.clearBoardSelection();
    window.board()->boardArea()->clearFocus();

    // Moving the pawn to b8 leaves the move waiting for a piece choice, which the picker shows.
    // Clearing the pending promotion drops it again.
    viewModel.loadFEN(QStringLiteral("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1"));
    viewModel.onSquareTapped("b7"_sq);
    viewModel.onSquareTapped("b8"_sq);
    shoot(&window, "promotion-picker");
    viewModel.setPendingPromotion(std::nullopt);

    // Each menu is popped up under its button, where a click would place it, and grabbed as a
    // window of its own.
    QMenu* puzzles = window.puzzlesButton()->menu();
    puzzles->popup(
        window.puzzlesButton()->mapToGlobal(QPoint(0, window.puzzlesButton()->height())));
    shoot(puzzles, "puzzles-menu");
    puzzles->hide();

    QMenu* languages = window.languageMenu()->menu();
    languages->popup(
        window.languageMenu()->mapToGlobal(QPoint(0, window.languageMenu()->height())));
    shoot(languages, "language-menu");
    languages->hide();

    // The menu bar's menus with their mnemonics and keys.
    const char* menuNames[] = {"menu-file", "menu-edit", "menu-mode", "menu-help"};
    const QList<QAction*> menuTitles = window.menuBar()->actions();
    // At most the four named menus are shot. A title without a menu is skipped, and its name stays
    // unused.
    for (int i = 0; i < menuTitles.size() && i < 4; ++i) {
        QMenu* menu = menuTitles[i]->menu();
        if (!menu) continue;
        menu->popup(window.mapToGlobal(window.menuBar()->actionGeometry(menuTitles[i]).bottomLeft()));
        shoot(menu, menuNames[i]);
        menu->hide();
    }

    // The restart question after a change of language and both installer reports.
    // The question runs modally: shot and answered from inside its own event loop.
    QTimer::singleShot(0, &window, [] {
        if (QWidget* question = QApplication::activeModalWidget()) {
            shoot(question, "alert-restart");
            question->close();
        }
    });
    window.languageMenu()->askRestart();
    QTemporaryDir installHome;
    // One real engine file and one path that does not exist give one success and one failure. Each
    // alert is shown without a modal loop, shot and deleted.
    for (const QString& source : {kHalvmarkUCI, installHome.filePath(QStringLiteral("missing"))}) {
        const app::UCIInstallResult result = app::UCIInstaller::install(source, installHome.path());
        QMessageBox* alert =
            shell::MainWindow::installResultAlert(result.success, result.message, &window);
        alert->show();
        shoot(alert, result.success ? "alert-install-success" : "alert-install-failed");
        delete alert;
    }

    shootPlayPanels(window, viewModel);
    // Polls isSolving with 200 ms settles and no time limit, so a solve that never ends stalls the
    // run.
    const auto solveAndWait = [&] {
        viewModel.solve();
        while (viewModel.isSolving())
            settle();
        settle();
    };
    // The results card sits below the first two cards; scroll it into view.
    const auto showResults = [&] {
        settle();
        if (QWidget* results =
                window.panelArea()->findChild<QWidget*>(QStringLiteral("resultsSection")))
            window.panelArea()->verticalScrollBar()->setValue(results->y() - 16);
    };

    viewModel.setActiveMode(app::AppMode::solver);
    settle();
    // Sample preset 3 is solved as mate in 2. The first group of the solution tree is then clicked
    // so that it opens in the shot.
    viewModel.loadPreset(app::SolverViewModel::samplePresets()[3]);
    viewModel.setGoalKind(app::GoalKind::mate);
    viewModel.setGoalMoves(2);
    solveAndWait();
    if (auto* tree = window.findChild<panels::SolutionTreeView*>())
        if (!tree->groups().empty()) tree->groups().front()->click();
    showResults();
    shoot(&window, "result-mate-in-2");

    // Black to move, solved as a helpmate in one.
    viewModel.loadFEN(QStringLiteral("7k/1p6/6K1/8/8/8/8/R7 b - - 0 1"));
    viewModel.setGoalKind(app::GoalKind::helpmate);
    viewModel.setGoalMoves(1);
    solveAndWait();
    showResults();
    shoot(&window, "result-helpmate");

    // A loaded game is a line of moves without evaluation or search statistics.
    viewModel.loadPGN(QStringLiteral("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O *"));
    // Steps into the loaded game so that the line shows a current move.
    viewModel.goToStep(3);
    showResults();
    shoot(&window, "result-game-line");

    viewModel.loadFEN(QString::fromLatin1(Position::startFEN.data(), Position::startFEN.size()));
    viewModel.setGoalKind(app::GoalKind::free);
    viewModel.setMaxDepth(6);
    viewModel.setMultiPV(2);
    // Two lines from the outside engine. The wait has no limit, and the panel is scrolled to its
    // end before the shot.
    viewModel.setUciEnginePath(kHalvmarkUCI);
    settle();
    viewModel.analyzeWithExternalEngine();
    while (viewModel.isExternalAnalyzing())
        settle();
    settle();
    window.panelArea()->verticalScrollBar()->setValue(
        window.panelArea()->verticalScrollBar()->maximum());
    shoot(&window, "external-engine-card");
    viewModel.setMultiPV(1);

    // Before the tabs are shot, the opponent is switched to the outside engine and the engine is
    // tested. The wait for its name lasts up to 200 settles, about 40 s.
    QWidget* settingsWindow = window.openSettings();
    const char* tabNames[] = {"settings-board", "settings-solver", "settings-play",
                              "settings-engine", "settings-general"};
    if (auto* tabs = settingsWindow->findChild<QTabWidget*>()) {
        viewModel.setGameOpponent(app::GameOpponent::external);
        viewModel.testExternalEngine();
        for (int i = 0; i < 200 && !viewModel.externalEngineName(); ++i)
            settle();
        // tabNames covers five tabs; any further tab is not shot.
        for (int i = 0; i < tabs->count() && i < 5; ++i) {
            tabs->setCurrentIndex(i);
            shoot(settingsWindow, tabNames[i]);
        }
        // Index 2 is the play tab, where the Elo limit appears. Limit and opponent are reset
        // afterwards.
        tabs->setCurrentIndex(2);
        viewModel.setExternalEloLimit(1500);
        shoot(settingsWindow, "settings-play-elo-limit");
        viewModel.setExternalEloLimit(std::nullopt);
        viewModel.setGameOpponent(app::GameOpponent::halvmark);
    }
    {
        // A build whose keyring holds no release key: the start check is off and says why.
        panels::SettingsServices noKey;
        noKey.checksAtLaunch = [] { return true; };
        noKey.setChecksAtLaunch = [](bool) {};
        noKey.feedAddress = [shownUpdates] { return shownUpdates->feedURLString(); };
        noKey.updatesUnavailable = [] {
            return std::optional<QString>(update::UpdateService::noReleaseKeyReason());
        };
        auto* keyless = new panels::SettingsWindow(viewModel, std::move(noKey), &window);
        // The last tab is taken to be the general tab, matching the end of tabNames.
        if (auto* tabs = keyless->findChild<QTabWidget*>()) tabs->setCurrentIndex(tabs->count() - 1);
        keyless->show();
        shoot(keyless, "settings-general-no-release-key");
        keyless->close();
        // Parented to the window but deleted right after its shot.
        delete keyless;
    }

    QWidget* about = window.openAbout();
    shoot(about, "about");
    QWidget* help = window.openHelp();
    shoot(help, "help");
    help->close();
    about->close();

    // The update sheet in each of its states, driven through a stand-in service.
    update::FakeUpdateService updateService;
    update::FakeScheduler updateClock; // never runs what is scheduled
    update::UpdateController updates(
        update::UpdateController::Dependencies{&updateService, &updateClock, [] {}, {}, 0});
    shell::UpdateSheetPresenter presenter(updates, &window);
    updates.checkForUpdates(false);
    shoot(presenter.sheet(), "update-checking");
    updateService.finishCheck(update::UpdateCheckResult::upToDate(QStringLiteral("1.0")));
    shoot(presenter.sheet(), "update-up-to-date");
    updates.checkForUpdates(false);
    // The service's own words for a failing server, in the picture's language.
    const QUrl feed(QStringLiteral("https://halvmark.app/updates/Halvmark/appcast.xml"));
    // decodeFeed gets an empty body and status 503, and the error it returns supplies the failure
    // text. std::get throws if it returns anything other than a NativeUpdateError.
    const auto unavailable = update::UpdateService::decodeFeed({}, 503, {}, feed, feed);
    updateService.finishCheck(update::UpdateCheckResult::failed(
        std::get<update::NativeUpdateError>(unavailable).errorDescription()));
    shoot(presenter.sheet(), "update-check-failed");
    update::UpdateInfo newer;
    newer.version = QStringLiteral("1.1");
    newer.build = QStringLiteral("12");
    // 48,213,504 bytes. The checksum is 64 repeated characters, the length of a hex SHA-256
    // digest.
    newer.size = 48'213'504;
    newer.sha256 = QString(64, QLatin1Char('c'));
    newer.feedDownloadURL =
        QUrl(QStringLiteral("https://halvmark.app/updates/Halvmark/1.1.tar.xz"));
    newer.releaseNotes =
        QStringLiteral("- Matt in n: schnellere Suche bei vielen Figuren\n"
                       "- Trainer: Themen der Online-Aufgaben auf Deutsch\n"
                       "- Aufgabenblatt: Lösungszeilen brechen um statt abgeschnitten zu werden\n"
                       "- Editor: Rochaderechte werden beim Verschieben eines Turms angepasst\n"
                       "- PGN: Kommentare mit Zeilenumbrüchen bleiben erhalten\n"
                       "- Update: Prüfung der Signatur vor dem Entpacken");
    updates.checkForUpdates(false);
    updateService.finishCheck(update::UpdateCheckResult::updateAvailable(newer));
    shoot(presenter.sheet(), "update-available-notes");
    updates.downloadInstallAndRelaunchUpdate();
    shoot(presenter.sheet(), "update-preparing");
    // The first size given equals newer.size.
    updateService.finishPreparation(
        update::NativeUpdateError::sizeMismatch(48'213'504, 48'300'000, newer.feedDownloadURL));
    shoot(presenter.sheet(), "update-install-failed");
    // What every build from the repository meets: its keyring holds no release key.
    updates.downloadInstallAndRelaunchUpdate();
    updateService.finishPreparation(update::NativeUpdateError::make(
        update::NativeUpdateError::Kind::missingDeveloperSignature));
    shoot(presenter.sheet(), "update-unsigned");
    // The trainer shots land in the same folder of this window size.
    shootTrainerPanels(outputDirectory, windowSize, shownLanguage);
}

// The run's settings. The language is one per run: lists such as the built-in puzzles are
// translated once, on first use.
struct Options {
    // HALVMARK_BINARY_DIR is set by the build, so the default folder lies in the build tree.
    QString directory = QStringLiteral(HALVMARK_BINARY_DIR "/screenshots");
    std::vector<QSize> sizes;
    app::AppLanguage language = app::AppLanguage::german;
};

// Skips the program name. Returns nullopt for a malformed size, an unknown or system language, or
// any other "--" option. A bare argument sets the folder, and the last one wins.
std::optional<Options> parseOptions(const QStringList& arguments) {
    Options options;
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("--size="))) {
            // mid(7) drops "--size=". Example: "--size=800x600" gives QSize(800, 600),
            // "--size=800" fails with one part, and "--size=0x600" fails as an empty size.
            const QStringList parts = argument.mid(7).split(QLatin1Char('x'));
            bool wide = false, high = false;
            const QSize size(parts.value(0).toInt(&wide), parts.value(1).toInt(&high));
            if (parts.size() != 2 || !wide || !high || size.isEmpty()) return std::nullopt;
            options.sizes.push_back(size);
        } else if (argument.startsWith(QLatin1String("--language="))) {
            // mid(11) drops "--language=".
            const auto language = app::appLanguage::fromRawValue(argument.mid(11));
            if (!language || *language == app::AppLanguage::system) return std::nullopt;
            options.language = *language;
        } else if (argument.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            options.directory = argument;
        }
    }
    // The window's first size and its minimum.
    if (options.sizes.empty()) options.sizes = {QSize(1040, 720), QSize(920, 640)};
    return options;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVMARK_VERSION));
    const std::optional<Options> options = parseOptions(QCoreApplication::arguments());
    // Exit code 2 marks bad arguments.
    if (!options) {
        std::fprintf(stderr, "usage: halvmark-screenshots [folder] [--size=WIDTHxHEIGHT]... "
                             "[--language=de|en|fr|nl]\n");
        return 2;
    }
    // Parented to the application, so it lives until the end. German runs skip it, since their
    // texts are the keys themselves.
    auto* recorder = new MissingTextRecorder(&application);
    // Installed before the language's own tables. Qt asks the most recently installed translator
    // first, so this one is asked last.
    if (options->language != app::AppLanguage::german)
        QCoreApplication::installTranslator(recorder);
    shownLanguage = options->language;
    shell::installQtTranslation(application, options->language);
    shell::installTranslation(
        application, options->language,
        QStringLiteral(HALVMARK_BINARY_DIR "/Halvmark.app/Contents/Resources/translations"));
    // Each size gets a subfolder named WIDTHxHEIGHT, for example <folder>/1040x720.
    for (const QSize& size : options->sizes) {
        outputDirectory =
            options->directory + QStringLiteral("/%1x%2").arg(size.width()).arg(size.height());
        QDir().mkpath(outputDirectory);
        shootAll(size);
    }
    // Missing texts are gathered over all sizes and printed once each.
    for (const QString& text : recorder->missing)
        std::printf("untranslated: %s\n", qPrintable(text));
    return 0;
}
