// The panels in the program's main window: slots filled, cards per mode, windows opened.
#include "PanelFixture.h"
#include "TestEngines.h"

#include "panels/ExternalEngineCard.h"
#include "panels/FenInputCard.h"
#include "panels/HelpWindow.h"
#include "panels/ResultsCard.h"
#include "panels/SettingsWindow.h"
#include "panels/SolverControlsCard.h"
#include "panels/SolverPanels.h"
#include "panels/TurnStatusBanner.h"
#include "shell/MainWindow.h"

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

} // namespace
} // namespace sendrovi::panels::testing
