#pragma once

// Where the panels, sheets and windows plug into the main window. Each factory builds a fresh
// widget for the view model. The program fills every slot; an empty factory (a widget test
// plugging in only what it tests) leaves its slot empty.

#include <QString>

#include <functional>
#include <utility>

class QWidget;
class QDialog;
class QObject;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::kit {

using PanelFactory = std::function<QWidget*(app::SolverViewModel&, QWidget* parent)>;

struct PanelSlots {
    // Above the board in every mode.
    PanelFactory turnBanner;
    // The four cards of the solver panel.
    PanelFactory fenInputSection;
    PanelFactory solverControlsSection;
    PanelFactory resultsSection;
    PanelFactory externalEngineSection;
    // The panels of the other modes.
    PanelFactory trainerPanel;
    PanelFactory playPanel;
    PanelFactory editorPanel;
    // Sheets: content of the window-modal dialog opened per flag.
    PanelFactory pgnSheet;
    PanelFactory pgnGamePicker;
    PanelFactory gameAnalysisSheet;
    PanelFactory librarySheet;
    PanelFactory trainingSheet;
    // Windows (one instance each).
    PanelFactory settingsWindow;
    PanelFactory helpWindow;
};

// The update side: the header button and the menu item call `checkForUpdates`; every show
// of the main window calls `handleLaunch` with the window as the context object every
// delayed job must be bound to.
struct UpdateHooks {
    std::function<void()> checkForUpdates;
    std::function<void(QObject* context)> handleLaunch;
    QString updatePageAddress; // shown in the button's tooltip, e.g. "host/updates/Halvmark/"
};

// The engine installer: success flag and message.
using EngineInstaller = std::function<std::pair<bool, QString>()>;

} // namespace sendrovi::kit
