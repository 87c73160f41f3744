#pragma once

// Moving the focus as someone at the keyboard does.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace sendrovi::panels::testing {

// Presses Tab from `start` until the focus is on `target` or inside it; the widget focused
// then, or null when a round through the window does not get there.
inline QWidget* tabInto(QWidget* start, const QWidget* target) {
    start->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 200; ++presses) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return nullptr;
        if (focused == target || target->isAncestorOf(focused)) return focused;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return nullptr;
}

// Presses `key` on the focused widget.
inline void pressOnFocus(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
}

} // namespace sendrovi::panels::testing
