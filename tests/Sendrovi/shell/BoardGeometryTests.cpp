/*
 * Checks the geometry helpers that turn a point on the board into a square and give the rank and
 * file indices in drawing order, for both orientations, using a table of edge and corner cases and
 * two fixed index orders.
 */
#include "shell/BoardGeometry.h"

#include <gtest/gtest.h>

#include <limits>

using namespace sendrovi;
using namespace sendrovi::shell;

TEST(BoardGeometry, HitTestTable) {
    struct Case {
        double x, y, size;
        bool flipped;
        std::optional<std::string> expected;
    };
    const double s = 50;
    // With 50-pixel squares, (225, 325) lies in column 4 and in row 6 from the top: unflipped that
    // is file e and rank index 7-6=1, so e2; flipped the column becomes 7-4=3 (d) and the row is
    // rank index 6, so d7. A coordinate of exactly 400, a negative coordinate, a size of zero or
    // less, a huge value and NaN all give no square.
    const Case cases[] = {
        {0, 0, s, false, "a8"},
        {0, 0, s, true, "h1"},
        {0, 399.9, s, false, "a1"},
        {399.9, 399.9, s, false, "h1"},
        {399.9, 399.9, s, true, "a8"},
        {225, 325, s, false, "e2"},
        {225, 325, s, true, "d7"},
        {400, 10, s, false, std::nullopt}, // x exactly 8 squares
        {10, 400, s, false, std::nullopt},
        {-0.5, 10, s, false, std::nullopt},
        {10, -0.5, s, false, std::nullopt},
        {10, 10, 0, false, std::nullopt},
        {10, 10, -5, false, std::nullopt},
        {1e300, 10, s, false, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 10, s, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto square = squareAt(QPointF(c.x, c.y), c.size, c.flipped);
        // The square is turned into its name, so both the comparison and the failure message read
        // as algebraic names.
        const std::optional<std::string> name =
            square ? std::optional<std::string>(square->name()) : std::nullopt;
        EXPECT_EQ(name, c.expected)
            << c.x << "," << c.y << " size " << c.size << " flipped " << c.flipped;
    }
}

TEST(BoardGeometry, OrderOfRowsAndColumns) {
    // Unflipped, rank index 7 (the eighth rank) is drawn first, at the top; flipped, file index 7
    // (h) is drawn first, at the left.
    EXPECT_EQ(rankIndices(false), (std::array<int, 8>{7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(rankIndices(true), (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(fileIndices(false), (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(fileIndices(true), (std::array<int, 8>{7, 6, 5, 4, 3, 2, 1, 0}));
}
