/*
 * Checks Move::fromUCI against one position that has a promotion square, both castling rights, an
 * en passant target and rooks. The text is case-insensitive and trimmed, and a promotion needs its
 * letter; characters after that letter are ignored. Castling and en passant come back with their
 * own constructor flags. Any text that names no legal move gives no move at all.
 */
#include "rules/Move.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::literals;

TEST(MoveFromUCI, ReadsAgainstTheLegalMoves) {
    const auto p = Position::fromFEN("r5k1/4P3/8/3pP3/8/8/8/R3K2R w KQ d6 0 1");
    ASSERT_TRUE(p);
    struct Case {
        const char* text;
        std::optional<Move> move;
    };
    const Case cases[] = {
        {"  E7E8Q \n", Move("e7"_sq, "e8"_sq, PieceType::queen)},
        {"e7e8n", Move("e7"_sq, "e8"_sq, PieceType::knight)},
        {"e7e8qq", Move("e7"_sq, "e8"_sq, PieceType::queen)},
        {"e7e8", std::nullopt}, // the promotion letter is required
        {"e7e8x", std::nullopt},
        {"e1g1", Move("e1"_sq, "g1"_sq, std::nullopt, false, true)},
        {"e1c1", Move("e1"_sq, "c1"_sq, std::nullopt, false, true)},
        {"e5d6", Move("e5"_sq, "d6"_sq, std::nullopt, true, false)},
        {"e5d6q", std::nullopt}, // a letter never matches a plain move
        {"a1a8", Move("a1"_sq, "a8"_sq)},
        {"a1a9", std::nullopt},
        {"e1e", std::nullopt},
        {"", std::nullopt},
        {"z1e2", std::nullopt},
        {"e2e4", std::nullopt}, // no piece there
    };
    // Each expected value is either a full Move, compared with every flag, or nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(Move::fromUCI(c.text, *p), c.move) << c.text;

    // Short castling is absent when it is not legal.
    const auto blocked = Position::fromFEN("4k3/8/8/8/8/8/8/R3K1NR w KQ - 0 1");
    ASSERT_TRUE(blocked);
    // These are the same squares as the legal e1g1 above, and the only difference is the knight
    // standing on g1 in the castling path.
    EXPECT_FALSE(Move::fromUCI("e1g1", *blocked));
}
