#include "shell/MoveArrow.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::literals;
using namespace sendrovi::shell;

namespace {
void expectPoint(QPointF actual, double x, double y) {
    EXPECT_NEAR(actual.x(), x, 1e-9);
    EXPECT_NEAR(actual.y(), y, 1e-9);
}
} // namespace

TEST(MoveArrow, E2E4InBothOrientations) {
    // Squares of 10 points, so outline numbers read as square units times ten.
    const double board = 80;
    const double s = 10;
    const auto up = arrowOutline("e2"_sq, "e4"_sq, board, false);
    ASSERT_TRUE(up);
    expectPoint(up->points[3], 4.5 * s, 4.5 * s);            // tip on e4's centre
    expectPoint(up->points[0], 4.5 * s + 0.07 * s, 6.5 * s); // tail: half shaft 0.07 of a square
    expectPoint(up->points[6], 4.5 * s - 0.07 * s, 6.5 * s);
    EXPECT_NEAR(up->headLength, 0.42 * s, 1e-9);
    expectPoint(up->headBase, 4.5 * s, (4.5 + 0.42) * s);
    expectPoint(up->points[2], 4.5 * s + 0.19 * s, (4.5 + 0.42) * s); // head half width 0.19

    const auto down = arrowOutline("e2"_sq, "e4"_sq, board, true);
    ASSERT_TRUE(down);
    expectPoint(down->points[3], 3.5 * s, 3.5 * s);
    expectPoint(down->headBase, 3.5 * s, (3.5 - 0.42) * s);
    expectPoint(QPointF((down->points[0].x() + down->points[6].x()) / 2,
                        (down->points[0].y() + down->points[6].y()) / 2),
                3.5 * s, 1.5 * s);
}

TEST(MoveArrow, HeadLengthIsCappedBySquareAndDistance) {
    const double s = 50;
    const auto diagonal = arrowOutline("e4"_sq, "f5"_sq, 8 * s, false);
    ASSERT_TRUE(diagonal);
    EXPECT_NEAR(diagonal->headLength, 0.42 * s, 1e-9);
    const auto neighbour = arrowOutline("e4"_sq, "e5"_sq, 8 * s, false);
    ASSERT_TRUE(neighbour);
    EXPECT_NEAR(neighbour->headLength, 0.42 * s, 1e-9);
    // The shaft ends 0.58 of a square from the tail centre.
    EXPECT_NEAR(std::hypot(neighbour->headBase.x() - 4.5 * s, neighbour->headBase.y() - 4.5 * s),
                0.58 * s, 1e-9);
}

TEST(MoveArrow, NothingAtFourPointsOrLess) {
    EXPECT_FALSE(arrowOutline("d4"_sq, "d4"_sq, 400, false));
    // 32-point board: neighbours are exactly 4 points apart, diagonal ones about 5.7.
    EXPECT_FALSE(arrowOutline("d4"_sq, "d5"_sq, 32, false));
    EXPECT_FALSE(arrowOutline("d4"_sq, "e4"_sq, 32, true));
    EXPECT_TRUE(arrowOutline("d4"_sq, "e5"_sq, 32, false));
}

TEST(MoveArrow, PaintsOrangeAlongTheShaftOnly) {
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintArrow(painter, "e2"_sq, "e4"_sq, 400, false);
    painter.end();
    const QColor onShaft = image.pixelColor(225, 300);
    EXPECT_GT(onShaft.red(), 240);
    EXPECT_LT(onShaft.blue(), 120);
    EXPECT_EQ(image.pixelColor(175, 300), QColor(Qt::white)); // beside the shaft
    EXPECT_EQ(image.pixelColor(225, 380), QColor(Qt::white)); // behind the tail centre
}
