#pragma once

// Squares and moves the application's tests spell by name.

#include "rules/Move.h"
#include "rules/Position.h"

#include <QString>
#include <gtest/gtest.h>

namespace sendrovi::app::testing {

inline const QString kStart =
    QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

inline Square sq(const char* name) {
    return *Square::fromName(name);
}

// A move by its squares alone, as the board hands it to the view model.
inline Move move(const char* from, const char* to) {
    return Move(sq(from), sq(to));
}

// The legal move with this UCI text; a failed expectation, not a crash, when it is not legal.
inline Move uci(const char* text, const Position& position) {
    const auto legal = Move::fromUCI(text, position);
    EXPECT_TRUE(legal) << text;
    return legal.value_or(Move());
}

} // namespace sendrovi::app::testing
