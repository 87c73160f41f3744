#pragma once

#include "rules/Move.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sendrovi::testing {

inline Position positionFromFEN(std::string_view fen) {
    auto position = Position::fromFEN(fen);
    if (!position) ADD_FAILURE() << "bad FEN " << fen;
    return position.value_or(Position());
}

// The legal move with this UCI text (flags as the generator sets them).
inline Move uciMove(std::string_view text, const Position& position) {
    auto move = Move::fromUCI(text, position);
    if (!move) ADD_FAILURE() << "not legal: " << text;
    return move.value_or(Move());
}

} // namespace sendrovi::testing
