// The shared controls of the panels as a keyboard user meets them.
#include "panels/PanelKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

// The multi-line fields drew their ring in the plain accent, the chosen segment in a darker
// one: every focused control shows the one ring colour, and none shows it without the focus.
TEST(FocusRing, AFieldAndAChosenSegmentDrawTheSameRing) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* field = new QPlainTextEdit(&window);
    markFocus(field);
    auto* control =
        new SegmentedControl({QStringLiteral("Weiß"), QStringLiteral("Schwarz")}, &window);
    control->setCurrentIndex(0);
    auto* elsewhere = new QPlainTextEdit(&window);
    column->addWidget(field);
    column->addWidget(control);
    column->addWidget(elsewhere);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto showsRing = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).rgb() == colours::focusRing().rgb()) return true;
        return false;
    };
    for (QWidget* widget :
         {static_cast<QWidget*>(field), static_cast<QWidget*>(control->button(0))}) {
        elsewhere->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(showsRing(widget)) << widget->metaObject()->className();
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(widget->hasFocus());
        EXPECT_TRUE(showsRing(widget)) << widget->metaObject()->className();
    }
}

// Accented capitals stand a pixel above the font's ascent: "Évalué par" lost its accent in a
// label one line high.
TEST(LabelText, AccentedCapitalsFitInsideTheLabel) {
    const std::pair<const char*, std::function<void(QLabel*)>> styles[] = {
        {"caption", [](QLabel* label) { setFontScale(label, 0.85); }},
        {"body", [](QLabel* label) { setFontScale(label, 1.0); }},
        {"headline", [](QLabel* label) { applyStyle(label, TextStyle::headline, true); }},
    };
    for (const auto& [name, style] : styles) {
        std::unique_ptr<QLabel> label(plainTextLabel(QStringLiteral("Évalué par Halvmark"), nullptr));
        style(label.get());
        label->resize(label->sizeHint());
        const QFontMetrics metrics(label->font());
        const QRect contents = label->contentsRect();
        // Where QLabel puts the baseline of one line centred in its contents.
        const int baseline =
            contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent();
        const int glyphTop = baseline + metrics.tightBoundingRect(QStringLiteral("ÉÀ")).top();
        EXPECT_GE(glyphTop, 0) << name;
    }
}
