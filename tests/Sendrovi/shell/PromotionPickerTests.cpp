/*
 * Tests the pawn promotion picker. For each side it checks four piece buttons (queen, rook,
 * bishop, knight) laid out left to right. A click on a piece emits `selected` once with its type,
 * and the cancel button emits only `cancelled`. A second test renders a lone queen button per side
 * and compares how much dark ink each glyph uses.
 */
#include "shell/PromotionPickerView.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::shell;

TEST(PromotionPicker, ButtonsInOrderAndEachCallsOnce) {
    for (Color color : {Color::white, Color::black}) {
        PromotionPickerView picker(color);
        // Showing the picker runs its layout, so the x positions compared below are real geometry
        // and not all zero.
        picker.show();
        const auto buttons = picker.findChildren<PromotionPieceButton*>();
        ASSERT_EQ(buttons.size(), 4);
        const PieceType expected[] = {PieceType::queen, PieceType::rook, PieceType::bishop,
                                      PieceType::knight};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(buttons[i]->piece(), Piece(color, expected[i]));
            if (i > 0) {
                // Each button must lie right of the one before it, which ties the list order from
                // findChildren to the on-screen order.
                EXPECT_LT(buttons[i - 1]->x(), buttons[i]->x());
            }
        }
        EXPECT_EQ(buttons[2]->text(), QString::fromUtf8("Läufer"));

        QSignalSpy selected(&picker, &PromotionPickerView::selected);
        QSignalSpy cancelled(&picker, &PromotionPickerView::cancelled);
        // A click on the rook button must raise `selected` exactly once with that type and leave
        // `cancelled` untouched.
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected[0][0].value<PieceType>(), PieceType::rook);
        EXPECT_EQ(cancelled.size(), 0);

        // The cancel button is found by its object name; clicking it adds one `cancelled` and no
        // further `selected`.
        auto* cancel = picker.findChild<QPushButton*>("promotionCancel");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Abbrechen");
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_EQ(cancelled.size(), 1);
        EXPECT_EQ(selected.size(), 1);
    }
}

TEST(PromotionPicker, GlyphColouringBySide) {
    // A black queen is a dark filled glyph; a white one a white body inside thin dark lines.
    const auto darkPixels = [](Color color) {
        PromotionPieceButton button(Piece(color, PieceType::queen));
        button.resize(60, 70);
        QImage image(60, 70, QImage::Format_ARGB32);
        // A transparent fill gives unpainted pixels alpha 0, so the alpha test below never counts
        // them.
        image.fill(Qt::transparent);
        button.render(&image);
        int dark = 0;
        // Only the inner rectangle, x 8 to 51 and y 8 to 49, is scanned; a pixel counts when
        // nearly opaque and dark.
        for (int y = 8; y < 50; ++y)
            for (int x = 8; x < 52; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 200 && c.lightness() < 60) ++dark;
            }
        return dark;
    };
    const int white = darkPixels(Color::white);
    const int black = darkPixels(Color::black);
    EXPECT_GT(white, 0);
    // If the white glyph gives 300 dark pixels, the black one needs at least 601.
    EXPECT_GT(black, 2 * white);
}
