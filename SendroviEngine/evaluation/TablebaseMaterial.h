#pragma once

// The materials of the built-in endgame tables and the verdict a probe returns.
//
// Table values (three-piece tables in Int16, four-piece tables in Int8), always from the side
// to move's point of view:
//   v > 0  the side to move mates in exactly v plies (v is odd);
//   v < 0  the side to move is mated after -v - 1 plies (-1: checkmated now);
//   v = 0  draw, an index that describes no legal position, or no forced mate found.

#include "rules/ChessTypes.h"
#include "rules/Move.h"
#include "rules/UserText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sendrovi {

// Three-piece tables: the strong side has a king and one queen, rook or pawn.
enum class TablebaseMaterial : std::uint8_t { kqk, krk, kpk };

inline constexpr std::array<TablebaseMaterial, 3> allTablebaseMaterials{
    TablebaseMaterial::kqk, TablebaseMaterial::krk, TablebaseMaterial::kpk};

std::string_view rawValue(TablebaseMaterial material);   // "KQK", "KRK", "KPK"
std::string_view germanName(TablebaseMaterial material); // "König und Dame gegen König", ...
std::optional<TablebaseMaterial> tablebaseMaterialFromRaw(std::string_view raw);

struct TablebaseResult {
    enum class Outcome : std::uint8_t { win, draw, loss };

    Outcome outcome = Outcome::draw;
    // Win: plies to the mate the side to move gives. Loss: plies until the side to move is
    // mated (0 = checkmated now). Absent for a draw.
    std::optional<int> pliesToMate;
    // Absent only when the side to move has no legal move.
    std::optional<Move> bestMove;

    // The verdict, e.g. "Weiß gewinnt – Matt in 3 Zügen" or "Schwarz ist schachmatt", and its
    // German form.
    UserText summaryText(Color sideToMove) const;
    std::string summary(Color sideToMove) const { return summaryText(sideToMove).german(); }

    friend bool operator==(const TablebaseResult&, const TablebaseResult&) = default;
};

} // namespace sendrovi
