#pragma once

// The eight symmetries of the board (without pawns) and the ten-square triangle a1-d1-d4
// that the four-piece tables fold the strong king into. All tables are computed at compile
// time; nothing here has state.

#include <array>
#include <cstdint>

namespace sendrovi::BoardSymmetry {

// maps[s][q]: the image of square q under symmetry s. Symmetry bits: 4 = reflect in the
// a1-h8 diagonal first, 2 = mirror ranks, 1 = mirror files. 0 is the identity.
using SquareMap = std::array<std::uint8_t, 64>;

struct TransformList {
    std::uint8_t count = 0;
    std::array<std::uint8_t, 2> symmetries{};
};

struct Tables {
    std::array<SquareMap, 8> maps{};
    std::array<std::int8_t, 64> triangleIndex{};
    std::array<std::uint8_t, 10> triangleSquares{};
    // For each square, the symmetries (ascending) that take it into the triangle: two for the
    // squares of the long diagonals, one for every other square.
    std::array<TransformList, 64> transforms{};
};

constexpr Tables makeTables() {
    Tables t;
    for (int s = 0; s < 8; ++s) {
        for (int q = 0; q < 64; ++q) {
            int a = q / 8;
            int b = q % 8;
            if (s >= 4) {
                const int swap = a;
                a = b;
                b = swap;
            }
            if (s & 2) a = 7 - a;
            if (s & 1) b = 7 - b;
            t.maps[s][q] = static_cast<std::uint8_t>(a * 8 + b);
        }
    }
    constexpr std::array<std::uint8_t, 10> triangle{0, 1, 2, 3, 9, 10, 11, 18, 19, 27};
    t.triangleSquares = triangle;
    for (auto& entry : t.triangleIndex)
        entry = -1;
    for (int i = 0; i < 10; ++i)
        t.triangleIndex[triangle[i]] = static_cast<std::int8_t>(i);
    for (int q = 0; q < 64; ++q) {
        for (int s = 0; s < 8; ++s) {
            if (t.triangleIndex[t.maps[s][q]] >= 0) {
                auto& list = t.transforms[q];
                list.symmetries[list.count++] = static_cast<std::uint8_t>(s);
            }
        }
    }
    return t;
}

inline constexpr Tables tables = makeTables();

static_assert(tables.maps[1][0] == 7 && tables.maps[2][0] == 56 && tables.maps[3][0] == 63);
static_assert(tables.maps[4][1] == 8, "the diagonal reflection takes b1 to a2");
static_assert(tables.transforms[0].count == 2 && tables.transforms[0].symmetries[1] == 4);
static_assert(tables.transforms[28].count == 2 && tables.transforms[28].symmetries[0] == 1 &&
              tables.transforms[28].symmetries[1] == 6);
static_assert(tables.transforms[63].symmetries[0] == 3 && tables.transforms[63].symmetries[1] == 7);

} // namespace sendrovi::BoardSymmetry
