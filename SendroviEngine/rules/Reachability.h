#pragma once

// What no game can reach, for positions whose board is otherwise well formed (one king each,
// no pawn on an end rank): more material than eight pawns and their promotions give, and a
// check of the side to move that no move of the other side can have given. Both err on the
// side of accepting: a position refused here cannot arise in any game.

#include "rules/FEN.h"
#include "rules/Position.h"

#include <optional>

namespace sendrovi::reachability {

// More than eight pawns or sixteen men of one side, or more pieces beyond the starting set
// (a second queen, a third rook or knight, a second bishop on one square colour) than that
// side has lost pawns.
std::optional<FENValidationError> materialError(const Position& position);

// The side to move is checked by three pieces, or by pieces that no last move of the other
// side leaves checking: no retraction of that side's pieces (moves, captures, en passant,
// promotions) ends in a position where the side to move was not in check. With an en passant
// square only the double step it names counts as that last move.
std::optional<FENValidationError> checkError(const Position& position);

} // namespace sendrovi::reachability
