// The panels in the program's main window: slots filled, cards per mode, windows opened.
#include "PanelFixture.h"
#include "TestEngines.h"

#include "kit/ViewModelObserver.h"
#include "panels/ExternalEngineCard.h"
#include "panels/FenInputCard.h"
#include "panels/HelpWindow.h"
#include "panels/ResultsCard.h"
#include "panels/SettingsWindow.h"
#include "panels/SolverControlsCard.h"
#include "panels/SolverPanels.h"
#include "panels/TurnStatusBanner.h"
#include "shell/MainWindow.h"

#include <QApplication>

#include <map>

namespace sendrovi::panels::testing {
namespace {

using MainWindowPanels = PanelFixture;

TEST_F(MainWindowPanels, TheSlotsHoldTheCardsAndWindows) {
    kit::PanelSlots panelSlots;
    installSolverPanels(panelSlots);
    shell::MainWindow mainWindow(*viewModel, std::move(panelSlots));
    mainWindow.show();
    QCoreApplication::processEvents();
    EXPECT_NE(mainWindow.findChild<TurnStatusBanner*>(), nullptr);
    EXPECT_NE(mainWindow.findChild<FenInputCard*>(), nullptr);
    EXPECT_NE(mainWindow.findChild<SolverControlsCard*>(), nullptr);
    EXPECT_NE(mainWindow.findChild<ResultsCard*>(), nullptr);
    EXPECT_EQ(mainWindow.findChild<ExternalEngineCard*>(), nullptr);

    viewModel->setUciEnginePath(kHalvmarkUCI);
    QCoreApplication::processEvents();
    EXPECT_NE(mainWindow.findChild<ExternalEngineCard*>(), nullptr);

    viewModel->setActiveMode(app::AppMode::editor);
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow.findChild<FenInputCard*>(), nullptr);
    EXPECT_NE(mainWindow.findChild<TurnStatusBanner*>(), nullptr);

    QWidget* settingsWindow = mainWindow.openSettings();
    EXPECT_NE(qobject_cast<SettingsWindow*>(settingsWindow), nullptr);
    EXPECT_EQ(settingsWindow->windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(mainWindow.openSettings(), settingsWindow); // one instance
    EXPECT_NE(qobject_cast<HelpWindow*>(mainWindow.openHelp()), nullptr);
}

// Each widget that shows the view model refreshes at most once per user action: the view
// model signals only what changed, and every widget's refreshes wait for the end of the turn.
TEST_F(MainWindowPanels, OneActionRefreshesEachWidgetAtMostOnce) {
    kit::PanelSlots panelSlots;
    int suggestionLookups = 0;
    SettingsServices settingsServices;
    settingsServices.engineSuggestions = [&] {
        ++suggestionLookups; // once per refresh of the settings window
        return std::vector<QString>{};
    };
    installSolverPanels(panelSlots, settingsServices);
    shell::MainWindow mainWindow(*viewModel, std::move(panelSlots));
    mainWindow.show();
    viewModel->loadFEN(QStringLiteral("r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w "
                                      "KQkq - 1 1"));
    viewModel->setSearchGoal(SearchGoal::mateIn(2));
    QWidget* settingsWindow = mainWindow.openSettings();
    QCoreApplication::processEvents();

    // Every widget that shows the view model refreshes through a coalescing observer.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mainWindow.findChild<ResultsCard*>(), mainWindow.findChild<SolverControlsCard*>(),
             mainWindow.findChild<FenInputCard*>(), mainWindow.findChild<TurnStatusBanner*>(),
             settingsWindow}) {
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->findChildren<kit::ViewModelObserver*>().isEmpty())
            << widget->metaObject()->className();
    }

    using Counts = std::map<const kit::ViewModelObserver*, int>;
    const auto refreshes = [&] {
        Counts counts;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (const kit::ViewModelObserver* observer :
                 top->findChildren<kit::ViewModelObserver*>())
                counts[observer] = observer->refreshCount();
        return counts;
    };
    const auto expectAtMost = [&](int most, const char* action, const Counts& before) {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        for (const auto& [observer, count] : refreshes()) {
            const auto was = before.find(observer);
            EXPECT_LE(count - (was == before.end() ? 0 : was->second), most)
                << action << ": " << observer->parent()->metaObject()->className();
        }
    };
    const auto expectAtMostOnce = [&](const char* action, const Counts& before) {
        expectAtMost(1, action, before);
    };

    // One move by the board (the second tap plays it).
    viewModel->onSquareTapped(*Square::fromName("d5"));
    Counts before = refreshes();
    viewModel->onSquareTapped(*Square::fromName("f6"));
    expectAtMostOnce("one move", before);
    ASSERT_EQ(viewModel->fenText().left(4), QStringLiteral("r2qk"));

    // One solve: the click starts it, its result arrives later; nothing in between (a mate
    // proof reports no progress).
    viewModel->loadFEN(QStringLiteral("r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w "
                                      "KQkq - 1 1"));
    viewModel->setSearchGoal(SearchGoal::mateIn(2));
    before = refreshes();
    viewModel->solve();
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isSolving(); }, kEngineWaitMilliseconds));
    expectAtMost(2, "a solve, started and finished", before);
    ASSERT_TRUE(viewModel->mateVerification());

    // Resetting all settings.
    viewModel->setMaxDepth(12);
    viewModel->setShowArrow(false);
    viewModel->setBoardTheme(app::BoardTheme::wood);
    before = refreshes();
    suggestionLookups = 0;
    viewModel->resetSettings();
    expectAtMostOnce("reset settings", before);
    EXPECT_EQ(suggestionLookups, 1);
}

} // namespace
} // namespace sendrovi::panels::testing
