/*
 * Tests kit::chooseWithArrowKeys on two button groups in a real window. Arrow keys check the next
 * enabled button and move the focus to it, Tab stops only on a group's checked button, and keys
 * the group does not use reach the window, where KeySink counts them. Each test sets the focus,
 * presses keys through the focus widget, and compares the checked id and the focus after every
 * step.
 */
#include "kit/ChoiceKeys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace sendrovi;

namespace {

// Counts the arrow keys that reach it, as the main window would take them for the line.
class KeySink final : public QWidget {
public:
    // Number of key presses that were not used up before they reached the window.
    int arrivals = 0;

protected:
    // Accepting the event keeps it from going further up; the counter is all that the tests look
    // at.
    void keyPressEvent(QKeyEvent* event) override {
        ++arrivals;
        event->accept();
    }
};

// A text field, a row of four segments (the third disabled), a grid of two rows of three and
// a wide button under it, and another text field.
class ChoiceKeysTest : public ::testing::Test {
protected:
    // Ids 0–5 fill two rows of three, and id 6 spans all three columns of the third row. Segment 2
    // is disabled, so moves must skip it. Button 0 of each group starts checked, and the window is
    // shown and made active before events are processed, so that focus and key events behave as
    // they would for a user.
    void SetUp() override {
        window = std::make_unique<KeySink>();
        auto* column = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        column->addWidget(before);
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 4; ++i) {
            auto* button = new QPushButton(QString::number(i), window.get());
            button->setCheckable(true);
            segments.addButton(button, i);
            row->addWidget(button);
        }
        segments.button(2)->setEnabled(false);
        column->addLayout(row);
        auto* grid = new QGridLayout;
        for (int i = 0; i < 7; ++i) {
            auto* button = new QPushButton(QString::number(i), window.get());
            button->setCheckable(true);
            tools.addButton(button, i);
            if (i < 6)
                grid->addWidget(button, i / 3, i % 3);
            else
                grid->addWidget(button, 2, 0, 1, 3);
        }
        column->addLayout(grid);
        after = new QLineEdit(window.get());
        column->addWidget(after);
        segments.button(0)->setChecked(true);
        tools.button(0)->setChecked(true);
        kit::chooseWithArrowKeys(&segments);
        kit::chooseWithArrowKeys(&tools);
        window->show();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }

    // Sends the key to whichever widget has the focus now, so each press follows the focus that
    // the previous press moved.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QButtonGroup segments;
    QButtonGroup tools;
    // Declared after the groups, so the window and its buttons are destroyed before the groups
    // that hold them.
    std::unique_ptr<KeySink> window;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
};

} // namespace

TEST_F(ChoiceKeysTest, TheArrowsChooseAndCarryTheFocusAndAreUsedUpAtTheEnds) {
    struct Step {
        Qt::Key key;
        int chosen;
    };
    int clicks = 0;
    QObject::connect(&segments, &QButtonGroup::idClicked, [&] { ++clicks; });
    segments.button(0)->setFocus(Qt::TabFocusReason);
    // The disabled third segment is passed over; ↑ and ↓ move along a single row.
    const Step steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 3}, {Qt::Key_Right, 3},
                          {Qt::Key_Down, 3},  {Qt::Key_Left, 1},  {Qt::Key_Up, 0},
                          {Qt::Key_Left, 0},  {Qt::Key_Down, 1}};
    // Trace: 0 →1, →3 skipping the disabled 2, →3 again at the end, ↓ stays at 3, ←1, ↑0, ←0 at
    // the start, ↓1. That is five changes and so five clicks, and the presses at the ends are used
    // up rather than passed on.
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(segments.checkedId(), step.chosen) << QTest::toString(step.key);
        EXPECT_EQ(QApplication::focusWidget(), segments.button(step.chosen));
    }
    EXPECT_EQ(clicks, 5) << "a choice runs as a click, and only when it changes";
    EXPECT_EQ(window->arrivals, 0) << "no arrow passes on to the window";
    // The group does not handle Shift+Right, so it reaches KeySink.
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(window->arrivals, 1) << "a key with a modifier is not the group's";
}

TEST_F(ChoiceKeysTest, TabStopsOnceOnTheChosenButtonOfEachGroup) {
    // With 3 and 4 checked, Tab from the first field visits exactly those two buttons and then the
    // last field; Backtab goes back through the same stops.
    segments.button(3)->setChecked(true);
    tools.button(4)->setChecked(true);
    before->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), segments.button(3));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tools.button(4));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), tools.button(4));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), segments.button(3));
}

TEST_F(ChoiceKeysTest, UpAndDownMoveBetweenTheRowsOfAGrid) {
    struct Step {
        Qt::Key key;
        int chosen;
    };
    tools.button(1)->setChecked(true);
    tools.button(1)->setFocus(Qt::TabFocusReason);
    // Trace in the grid: 1 ↓4 ↓6 ↓6 at the bottom, ↑4 ↑1 ↑1 at the top, then →2 →3, so Right runs
    // on into the next row, then ↓6, and ← goes back along the ids to 5.
    const Step steps[] = {{Qt::Key_Down, 4}, {Qt::Key_Down, 6}, {Qt::Key_Down, 6},
                          {Qt::Key_Up, 4},   {Qt::Key_Up, 1},   {Qt::Key_Up, 1},
                          {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Down, 6},
                          {Qt::Key_Left, 5}};
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(tools.checkedId(), step.chosen) << QTest::toString(step.key);
        EXPECT_EQ(QApplication::focusWidget(), tools.button(step.chosen));
    }
    EXPECT_EQ(window->arrivals, 0);
}

// A choice made elsewhere (a menu command, Strg+2) takes the focus along only from inside.
TEST_F(ChoiceKeysTest, AChoiceMadeElsewhereTakesTheFocusAlongOnlyFromInside) {
    // With the focus inside the group, checking 3 from code moves the focus to 3.
    segments.button(0)->setFocus(Qt::TabFocusReason);
    segments.button(3)->setChecked(true);
    EXPECT_EQ(QApplication::focusWidget(), segments.button(3));

    // With the focus outside, checking 1 leaves the focus in the field, and the next Tab lands on
    // the new choice.
    before->setFocus(Qt::TabFocusReason);
    segments.button(1)->setChecked(true);
    EXPECT_EQ(QApplication::focusWidget(), before);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), segments.button(1));
}
