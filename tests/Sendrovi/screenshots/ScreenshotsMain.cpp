// Renders every window and mode of the desktop program into build/screenshots/*.png, on a
// real display (run it under xvfb-run -a). A look at the pictures shows clipped texts,
// missing glyphs and broken layouts that no pixel test names.

#include "rules/Move.h"
#include "rules/Square.h"
#include "shell/AboutWindow.h"
#include "shell/ChessboardView.h"
#include "shell/MainWindow.h"
#include "viewmodel/SolverViewModel.h"
#if HALVMARK_WITH_PANELS
#include "panels/SettingsWindow.h"
#include "panels/SolutionTreeView.h"
#include "panels/SolverPanels.h"
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#endif

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using namespace sendrovi;
using namespace sendrovi::literals;

namespace {

QString outputDirectory;

void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void shoot(QWidget* widget, const char* name) {
    settle();
    const QString path = outputDirectory + QLatin1Char('/') + QLatin1String(name) + ".png";
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVMARK_VERSION));
    outputDirectory = argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QStringLiteral(HALVMARK_BINARY_DIR "/screenshots");
    QDir().mkpath(outputDirectory);

    QTemporaryDir temp;
    app::ViewModelServices services;
    services.settings =
        std::make_shared<QSettings>(temp.filePath("settings.ini"), QSettings::IniFormat);
    services.storageDirectory = temp.filePath("store");
    app::SolverViewModel viewModel(std::move(services));

    shell::PanelSlots panelSlots;
#if HALVMARK_WITH_PANELS
    panels::installSolverPanels(panelSlots);
#endif
    shell::MainWindow window(viewModel, std::move(panelSlots));
    window.resize(1180, 860);
    window.show();
    settle();

    const char* modeNames[] = {"mode-solver", "mode-trainer", "mode-play", "mode-editor"};
    for (app::AppMode mode : app::appMode::allCases) {
        viewModel.setActiveMode(mode);
        shoot(&window, modeNames[static_cast<int>(mode)]);
    }
    viewModel.setActiveMode(app::AppMode::solver);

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
    window.board()->boardArea()->setFocus();
    shoot(&window, "board-check-targets");
    viewModel.clearBoardSelection();

    viewModel.loadFEN(QStringLiteral("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1"));
    viewModel.onSquareTapped("b7"_sq);
    viewModel.onSquareTapped("b8"_sq);
    shoot(&window, "promotion-picker");
    viewModel.setPendingPromotion(std::nullopt);

#if HALVMARK_WITH_PANELS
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

    viewModel.loadPreset(app::SolverViewModel::samplePresets()[3]);
    viewModel.setGoalKind(app::GoalKind::mate);
    viewModel.setGoalMoves(2);
    solveAndWait();
    if (auto* tree = window.findChild<panels::SolutionTreeView*>())
        if (!tree->groups().empty()) tree->groups().front()->click();
    showResults();
    shoot(&window, "result-mate-in-2");

    viewModel.loadFEN(QStringLiteral("7k/1p6/6K1/8/8/8/8/R7 b - - 0 1"));
    viewModel.setGoalKind(app::GoalKind::helpmate);
    viewModel.setGoalMoves(1);
    solveAndWait();
    showResults();
    shoot(&window, "result-helpmate");

    viewModel.loadFEN(QString::fromLatin1(Position::startFEN.data(), Position::startFEN.size()));
    viewModel.setGoalKind(app::GoalKind::free);
    viewModel.setMaxDepth(6);
    viewModel.setMultiPV(2);
    viewModel.setUciEnginePath(QStringLiteral(HALVMARK_BINARY_DIR "/halvmark-uci/halvmark-uci"));
    settle();
    viewModel.analyzeWithExternalEngine();
    while (viewModel.isExternalAnalyzing())
        settle();
    settle();
    window.panelArea()->verticalScrollBar()->setValue(
        window.panelArea()->verticalScrollBar()->maximum());
    shoot(&window, "external-engine-card");
    viewModel.setMultiPV(1);

    QWidget* settingsWindow = window.openSettings();
    const char* tabNames[] = {"settings-board", "settings-solver", "settings-play",
                              "settings-engine", "settings-general"};
    if (auto* tabs = settingsWindow->findChild<QTabWidget*>()) {
        viewModel.setGameOpponent(app::GameOpponent::external);
        viewModel.testExternalEngine();
        for (int i = 0; i < 200 && !viewModel.externalEngineName(); ++i)
            settle();
        for (int i = 0; i < tabs->count() && i < 5; ++i) {
            tabs->setCurrentIndex(i);
            shoot(settingsWindow, tabNames[i]);
        }
        viewModel.setGameOpponent(app::GameOpponent::halvmark);
    }
#endif

    QWidget* about = window.openAbout();
    shoot(about, "about");
    QWidget* help = window.openHelp();
    shoot(help, "help");
    return 0;
}
