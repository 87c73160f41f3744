// The shared controls of the panels as a keyboard user meets them.
#include "panels/PanelKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace sendrovi::panels;

// The chosen segment's own border hid the focus frame: a keyboard user on "Am Zug" or the
// PGN sheet's tabs could not see where the focus was.
TEST(SegmentedControlFocus, TheFocusedChosenSegmentLooksDifferent) {
    SegmentedControl control({QStringLiteral("Weiß"), QStringLiteral("Schwarz")}, nullptr);
    control.setCurrentIndex(0);
    control.show();
    QApplication::setActiveWindow(&control);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    QAbstractButton* chosen = control.button(0);
    control.button(1)->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = chosen->grab().toImage();
    chosen->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(chosen->hasFocus());
    const QImage focused = chosen->grab().toImage();
    EXPECT_NE(focused, unfocused);
}
