#pragma once

// Plugs the editor and play panels and the PGN, game picker and analysis sheets into the
// main window's panel slots.

#include "kit/PanelSlots.h"

namespace sendrovi::panels {

void installPlayPanels(kit::PanelSlots& panelSlots);

} // namespace sendrovi::panels
