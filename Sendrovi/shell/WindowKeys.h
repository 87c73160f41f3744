#pragma once

// Which keys the main window's line stepping may take from the focused control.

#include "kit/ChoiceKeys.h"

class QWidget;

namespace sendrovi::shell {

using kit::kUsesArrowKeysProperty;

// Whether `control` (the focused widget, or none) uses the arrow key `key` itself: text
// fields, spin boxes, sliders, lists and text areas do, and so does a control that sets
// kUsesArrowKeysProperty; tab bars use ← and →; the menu bar and its menus use them all.
// Buttons, check boxes and closed pop-up pickers do not: there the window steps through the
// line.
bool controlUsesArrowKey(const QWidget* control, int key);

} // namespace sendrovi::shell
