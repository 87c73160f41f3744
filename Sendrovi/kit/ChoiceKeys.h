#pragma once

// Keyboard use of an exclusive group of checkable buttons (a segmented control, a palette),
// as a group of radio buttons has it: one Tab stop, on the chosen button; the arrow keys
// choose the neighbouring button and take the focus along; a choice made elsewhere (a menu
// command, a shortcut) takes the focus along while it is in the group.

class QButtonGroup;

namespace sendrovi::kit {

// The dynamic property a control sets to keep the four arrow keys for itself: the main
// window then leaves them to it instead of stepping through the line.
inline constexpr char kUsesArrowKeysProperty[] = "halvmarkUsesArrowKeys";

// Sets up the group's buttons, all added before. ← and → move in the group's order; ↑ and ↓
// do too in one row, and move to the nearest button above or below in a grid. Disabled and
// hidden buttons are passed over; at either end the key is used up and nothing changes.
void chooseWithArrowKeys(QButtonGroup* group);

} // namespace sendrovi::kit
