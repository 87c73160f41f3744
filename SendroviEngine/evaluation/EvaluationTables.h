#pragma once

// Read-only tables of the classic evaluation: material plus PeSTO square values per piece
// type, file masks and passed-pawn masks. One instance per process, built on first use.

#include "evaluation/PestoTables.h"

#include <array>
#include <cstdint>

namespace sendrovi {

class EvaluationTables {
public:
    using Bitboard = std::uint64_t;

    // By piece type pawn ... king.
    static constexpr std::array<int, 6> phaseWeight = {0, 1, 1, 2, 4, 0};
    static constexpr std::array<int, 6> mgMaterial = {82, 337, 365, 477, 1025, 0};
    static constexpr std::array<int, 6> egMaterial = {94, 281, 297, 512, 936, 0};
    // By relative rank 0 ... 7.
    static constexpr std::array<int, 8> passedPawnMg = {0, 5, 10, 15, 25, 40, 60, 0};
    static constexpr std::array<int, 8> passedPawnEg = {0, 10, 20, 35, 60, 95, 140, 0};

    // The published PeSTO square tables, rank 8 first (entry 0 = a8, entry 56 = a1).
    static constexpr const pesto::SquareTable& mgPawn = pesto::mgPawn;
    static constexpr const pesto::SquareTable& mgKnight = pesto::mgKnight;
    static constexpr const pesto::SquareTable& mgBishop = pesto::mgBishop;
    static constexpr const pesto::SquareTable& mgRook = pesto::mgRook;
    static constexpr const pesto::SquareTable& mgQueen = pesto::mgQueen;
    static constexpr const pesto::SquareTable& mgKing = pesto::mgKing;
    static constexpr const pesto::SquareTable& egPawn = pesto::egPawn;
    static constexpr const pesto::SquareTable& egKnight = pesto::egKnight;
    static constexpr const pesto::SquareTable& egBishop = pesto::egBishop;
    static constexpr const pesto::SquareTable& egRook = pesto::egRook;
    static constexpr const pesto::SquareTable& egQueen = pesto::egQueen;
    static constexpr const pesto::SquareTable& egKing = pesto::egKing;

    static const EvaluationTables& shared();

    // Value of a White piece of each type on each square (a1 = 0): material + square table.
    std::array<std::array<int, 64>, 6> mg;
    std::array<std::array<int, 64>, 6> eg;
    std::array<Bitboard, 8> fileMask;
    std::array<Bitboard, 8> adjacentFilesMask;
    // [0][s]: own and neighbouring files above rank(s); [1][s]: the same below.
    std::array<std::array<Bitboard, 64>, 2> passedPawnMask;
    // Flat forms for the hot path: index type * 64 + square, and colour * 64 + square.
    std::array<int, 384> mgFlat;
    std::array<int, 384> egFlat;
    std::array<Bitboard, 128> passedPawnMaskFlat;

    EvaluationTables(const EvaluationTables&) = delete;
    EvaluationTables& operator=(const EvaluationTables&) = delete;

private:
    EvaluationTables();
};

} // namespace sendrovi
