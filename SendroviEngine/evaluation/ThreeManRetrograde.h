#pragma once

// Retrograde analysis of one three-piece table (KQK, KRK or KPK).
//
// Layout: 2^19 Int16 values, written as if the strong side were White (its pawn moving up).
// Index bits: 13-18 strong king, 7-12 weak king, 1-6 the queen, rook or pawn, 0 = 1 when the
// weak side is to move. Values as described in TablebaseMaterial.h.

#include "evaluation/FourManRetrograde.h"
#include "evaluation/TablebaseMaterial.h"

#include <stop_token>

namespace sendrovi {

inline constexpr int threePieceTableSize = 1 << 19;

constexpr int threePieceIndex(int strongKing, int weakKing, int piece, bool weakToMove) {
    return (strongKing << 13) | (weakKing << 7) | (piece << 1) | (weakToMove ? 1 : 0);
}

// KPK reads its promotions from the finished KQK and KRK tables (both required for it).
// Returns an empty table when stop was requested.
ThreePieceTable buildThreePieceTable(TablebaseMaterial material, const ThreePieceTable* kqk,
                                     const ThreePieceTable* krk, std::stop_token stop = {});

} // namespace sendrovi
