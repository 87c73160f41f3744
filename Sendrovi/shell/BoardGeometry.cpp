/*
 * Converts between squares and grid positions, with flipping mirroring both axes. A square's index
 * is file + 8 * rank, and rank 0 is the bottom row when the board is not flipped.
 */
#include "shell/BoardGeometry.h"

namespace sendrovi::shell {

std::optional<Square> squareAt(QPointF point, double squareSize, bool flipped) {
    // Negated comparisons also reject NaN coordinates and sizes.
    if (!(squareSize > 0) || !(point.x() >= 0) || !(point.y() >= 0)) return std::nullopt;
    const double column = point.x() / squareSize;
    const double row = point.y() / squareSize;
    // Compared as doubles first so that a huge point cannot overflow the integer cast.
    if (column >= 8 || row >= 8) return std::nullopt;
    const int c = static_cast<int>(column);
    const int r = static_cast<int>(row);
    const int file = flipped ? 7 - c : c;
    const int rank = flipped ? r : 7 - r;
    // Example: unflipped, size 50, point (120, 30) gives column 2 and row 0, hence file 2, rank 7
    // and square 58.
    return Square(file + 8 * rank);
}

std::array<int, 8> rankIndices(bool flipped) {
    std::array<int, 8> ranks{};
    for (int i = 0; i < 8; ++i)
        ranks[i] = flipped ? i : 7 - i;
    return ranks;
}

std::array<int, 8> fileIndices(bool flipped) {
    std::array<int, 8> files{};
    for (int i = 0; i < 8; ++i)
        files[i] = flipped ? 7 - i : i;
    return files;
}

int columnOf(Square square, bool flipped) {
    return flipped ? 7 - square.file() : square.file();
}

int rowOf(Square square, bool flipped) {
    return flipped ? square.rank() : 7 - square.rank();
}

QPointF squareCentre(Square square, double squareSize, bool flipped) {
    // Adding half a square to the column and row gives the centre.
    return {(columnOf(square, flipped) + 0.5) * squareSize,
            (rowOf(square, flipped) + 0.5) * squareSize};
}

} // namespace sendrovi::shell
