#pragma once

#include "PositionFromFEN.h"
#include "rules/Move.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sendrovi::testing {

// After 1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6: both sides developing, White may castle.
inline constexpr const char* middlegameFEN =
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

// The legal move with this UCI text (flags as the generator sets them).
inline Move uciMove(std::string_view text, const Position& position) {
    auto move = Move::fromUCI(text, position);
    if (!move) ADD_FAILURE() << "not legal: " << text;
    return move.value_or(Move());
}

} // namespace sendrovi::testing
