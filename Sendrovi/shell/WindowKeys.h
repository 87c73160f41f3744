#pragma once

// Which keys the main window's line stepping may take from the focused control.

class QWidget;

namespace sendrovi::shell {

// The dynamic property a custom control sets to keep the four arrow keys for itself.
inline constexpr char kUsesArrowKeysProperty[] = "halvmarkUsesArrowKeys";

// Whether `control` (the focused widget, or none) uses the arrow key `key` itself: text
// fields, spin boxes, sliders, lists and text areas do, and so does a control that sets
// kUsesArrowKeysProperty; tab bars use ← and →. Buttons, check boxes and closed pop-up
// pickers do not: there the window steps through the line.
bool controlUsesArrowKey(const QWidget* control, int key);

} // namespace sendrovi::shell
