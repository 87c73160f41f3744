/*
 * Decides, for the focused widget, whether an arrow key belongs to it rather than to the window's
 * line stepping.
 */
#include "shell/WindowKeys.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QVariant>

namespace sendrovi::shell {

bool controlUsesArrowKey(const QWidget* control, int key) {
    if (!control) return false;
    // The property wins over every type test below, for any key.
    if (control->property(kUsesArrowKeysProperty).toBool()) return true;
    // An editable combo box hands its keys to its line edit, which answers below.
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
        qobject_cast<const QAbstractSlider*>(control) ||
        qobject_cast<const QAbstractScrollArea*>(control) || qobject_cast<const QMenuBar*>(control))
        return true;
    // A non-editable combo box leaves all four arrows to the window; a tab bar keeps ← and → and
    // leaves ↑ and ↓.
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->isEditable();
    if (qobject_cast<const QTabBar*>(control)) return key == Qt::Key_Left || key == Qt::Key_Right;
    return false;
}

} // namespace sendrovi::shell
