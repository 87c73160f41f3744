#pragma once

// Plugs the trainer panel and the library and progress sheets into the main window's
// panel slots.

#include "kit/PanelSlots.h"

namespace sendrovi::panels {

void installTrainerPanels(kit::PanelSlots& panelSlots);

} // namespace sendrovi::panels
