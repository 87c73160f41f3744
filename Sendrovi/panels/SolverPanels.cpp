/*
 * Fills each of the main window's panel slots with a factory lambda. Each factory builds one card
 * or window for the view model and parent it is given. Nothing is built at install time; each call
 * of a slot creates a new widget under the given parent.
 */
#include "panels/SolverPanels.h"

#include "panels/ExternalEngineCard.h"
#include "panels/FenInputCard.h"
#include "panels/HelpWindow.h"
#include "panels/ResultsCard.h"
#include "panels/SolverControlsCard.h"
#include "panels/TurnStatusBanner.h"

namespace sendrovi::panels {

void installSolverPanels(kit::PanelSlots& panelSlots, SettingsServices settingsServices) {
    panelSlots.turnBanner = [](app::SolverViewModel& vm, QWidget* parent) -> QWidget* {
        return new TurnStatusBanner(vm, parent);
    };
    panelSlots.fenInputSection = [](app::SolverViewModel& vm, QWidget* parent) -> QWidget* {
        return new FenInputCard(vm, parent);
    };
    panelSlots.solverControlsSection = [](app::SolverViewModel& vm, QWidget* parent) -> QWidget* {
        return new SolverControlsCard(vm, parent);
    };
    panelSlots.resultsSection = [](app::SolverViewModel& vm, QWidget* parent) -> QWidget* {
        return new ResultsCard(vm, parent);
    };
    panelSlots.externalEngineSection = [](app::SolverViewModel& vm, QWidget* parent) -> QWidget* {
        return new ExternalEngineCard(vm, parent);
    };
    // settingsServices is copied into this lambda, so every settings window it builds gets the
    // services passed at install time.
    panelSlots.settingsWindow = [settingsServices](app::SolverViewModel& vm,
                                                   QWidget* parent) -> QWidget* {
        return new SettingsWindow(vm, settingsServices, parent);
    };
    // The help window takes no view model, so that argument goes unused.
    panelSlots.helpWindow = [](app::SolverViewModel&, QWidget* parent) -> QWidget* {
        return new HelpWindow(parent);
    };
}

} // namespace sendrovi::panels
