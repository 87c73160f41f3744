#pragma once

// Plugs the solver cards, the turn banner, the settings window and the help window into the
// main window's panel slots.

#include "kit/PanelSlots.h"
#include "panels/SettingsWindow.h"

namespace sendrovi::panels {

void installSolverPanels(kit::PanelSlots& panelSlots, SettingsServices settingsServices = {});

} // namespace sendrovi::panels
