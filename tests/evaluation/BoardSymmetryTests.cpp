#include "evaluation/BoardSymmetry.h"
#include "evaluation/FourManTables.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace sendrovi {
namespace {

TEST(BoardSymmetry, TrianglesAndTransformsCoverTheBoard) {
    const auto& tables = BoardSymmetry::tables;
    int doubled = 0;
    for (int square = 0; square < 64; ++square) {
        const auto& list = tables.transforms[square];
        ASSERT_GE(list.count, 1) << square;
        if (list.count == 2) ++doubled;
        for (int k = 0; k < list.count; ++k)
            EXPECT_GE(tables.triangleIndex[tables.maps[list.symmetries[k]][square]], 0);
    }
    EXPECT_EQ(doubled, 16);
    // Every symmetry is a permutation of the squares.
    for (const auto& map : tables.maps)
        EXPECT_EQ(std::set<int>(map.begin(), map.end()).size(), 64u);
}

// Any image of a position under the eight symmetries folds to the same canonical index, and
// that index lies in the table with its strong king in the triangle.
TEST(BoardSymmetry, CanonicalIndexIsTheSameForAllImages) {
    const auto& tables = BoardSymmetry::tables;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> square(0, 63);
    for (int trial = 0; trial < 20000; ++trial) {
        std::array<int, 4> squares{square(random), square(random), square(random), square(random)};
        // Bias towards the long diagonals, where two transforms compete.
        if (trial % 4 == 0)
            for (auto& s : squares)
                s = (s % 8) * 9;
        const int bit = trial & 1;
        const int canonical = canonicalFourPieceIndex(squares, bit);
        ASSERT_GE(canonical, 0);
        ASSERT_LT(canonical, fourPieceTableSize);
        for (const auto& map : tables.maps) {
            std::array<int, 4> image{map[squares[0]], map[squares[1]], map[squares[2]],
                                     map[squares[3]]};
            ASSERT_EQ(canonicalFourPieceIndex(image, bit), canonical);
        }
    }
}

} // namespace
} // namespace sendrovi
