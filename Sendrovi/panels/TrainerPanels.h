#pragma once

// Plugs the trainer panel and the library and progress sheets into the main window.

namespace sendrovi::shell {
struct PanelSlots;
}

namespace sendrovi::panels {

void installTrainerPanels(shell::PanelSlots& panelSlots);

} // namespace sendrovi::panels
