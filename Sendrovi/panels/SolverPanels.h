#pragma once

// Puts the solver cards, the turn banner, the settings window and the help window into the
// main window's panelSlots.

#include "panels/SettingsWindow.h"
#include "shell/PanelSlots.h"

namespace sendrovi::panels {

void installSolverPanels(shell::PanelSlots& panelSlots, SettingsServices settingsServices = {});

} // namespace sendrovi::panels
