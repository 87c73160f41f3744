/*
 * Reads a FEN through Position::validateFEN; a refusal records a non-fatal test failure and
 * returns a default-constructed Position.
 */
#include "PositionFromFEN.h"

#include "rules/FEN.h"

#include <gtest/gtest.h>

namespace sendrovi::testing {

Position positionFromFEN(std::string_view fen) {
    auto read = Position::validateFEN(fen);
    if (read) return std::move(read).value();
    ADD_FAILURE() << "bad FEN \"" << fen << "\": " << read.error().errorDescription();
    return Position();
}

} // namespace sendrovi::testing
