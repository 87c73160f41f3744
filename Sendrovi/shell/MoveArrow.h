#pragma once

// The arrow the board lays over itself for a suggested or best move: a shaft from the centre
// of the tail square and a head whose tip lies on the centre of the head square.

#include "rules/Square.h"

#include <QColor>
#include <QPointF>

#include <array>
#include <optional>

class QPainter;

namespace sendrovi::shell {

struct ArrowOutline {
    std::array<QPointF, 7> points; // tail left, head base left, head left, tip, and back
    double headLength = 0;
    QPointF headBase;
};

// None when the centres are 4 points apart or closer (nothing would be visible).
std::optional<ArrowOutline> arrowOutline(Square from, Square to, double boardSize, bool flipped);

// The default arrow colour: orange at opacity 0.75.
QColor defaultArrowColor();

// Fills the outline with `color` and strokes it in black at opacity 0.2, width 1.5.
void paintArrow(QPainter& painter, Square from, Square to, double boardSize, bool flipped,
                const QColor& color = defaultArrowColor());

} // namespace sendrovi::shell
