#pragma once

// The two four-piece materials of the built-in tables (KBNK and KRKB), how a position is
// recognised as one of them, and its index in the folded table.
//
// Table layout: 10 * 2^19 Int8 values, index bits
//   19 and up  triangle index (0-9) of the strong king's square (see BoardSymmetry.h)
//   13-18      weak king's square
//   7-12       square of piece 2 (bishop in KBNK, rook in KRKB)
//   1-6        square of piece 3 (knight in KBNK, the weak side's bishop in KRKB)
//   0          1 when the weak side is to move
// A position with Black strong is mirrored top to bottom first; of the symmetries that bring
// the strong king into the triangle, the one giving the smallest index wins (the canonical
// index). Only canonical indexes carry values.

#include "rules/ChessTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sendrovi {

struct Position;

enum class FourPieceMaterial : std::uint8_t { kbnk, krkb };

inline constexpr std::array<FourPieceMaterial, 2> allFourPieceMaterials{FourPieceMaterial::kbnk,
                                                                        FourPieceMaterial::krkb};

inline constexpr int fourPieceTableSize = 10 << 19;

std::string_view rawValue(FourPieceMaterial material); // "KBNK", "KRKB"
std::string_view
germanName(FourPieceMaterial material); // "König, Läufer und Springer gegen König", ...

// The two non-king pieces, as if White were strong.
std::array<Piece, 2> pieces(FourPieceMaterial material);

struct FourPieceMatch {
    FourPieceMaterial material;
    Color strong;
    friend bool operator==(const FourPieceMatch&, const FourPieceMatch&) = default;
};

// The material and strong side of a position with exactly these four pieces; nil otherwise.
std::optional<FourPieceMatch> fourPieceMaterialOf(const Position& position);

// Canonical table index of a position already recognised by fourPieceMaterialOf.
int fourPieceIndex(const Position& position, FourPieceMaterial material, Color strong);

// Canonical index of four squares (strong king, weak king, piece 2, piece 3, all as if White
// were strong) with the given side-to-move bit (1 = weak side to move).
int canonicalFourPieceIndex(const std::array<int, 4>& squares, int weakToMove);

} // namespace sendrovi
