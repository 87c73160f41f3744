#pragma once

// Where squares lie on the drawn board: the hit test, the row and column order, and the
// centre of a square, all in the square grid's own coordinates (origin top-left, y down).

#include "rules/Square.h"

#include <QPointF>

#include <array>
#include <optional>

namespace sendrovi::shell {

// The square under a point of the grid; none off the grid, for negative coordinates and for a
// square size that is not positive.
std::optional<Square> squareAt(QPointF point, double squareSize, bool flipped);

// Rank numbers from the top row down, file numbers from left to right.
std::array<int, 8> rankIndices(bool flipped);
std::array<int, 8> fileIndices(bool flipped);

// Column and row of a square as seen, each 0..7 from the top-left corner.
int columnOf(Square square, bool flipped);
int rowOf(Square square, bool flipped);

QPointF squareCentre(Square square, double squareSize, bool flipped);

} // namespace sendrovi::shell
