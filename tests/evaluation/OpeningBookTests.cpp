/*
 * Tests the opening book built from lines of moves in algebraic notation: the built-in shared
 * book's size, the order of listed moves, transpositions, weighted and uniform picking, and a book
 * made from its own lines that contain bad tokens. `after` replays UCI moves from the start
 * position and `listing` turns a book's entries into SAN/weight pairs, so that expectations read
 * as chess moves. `pick` takes a function returning a unit number, and the tests fix that number
 * to land in chosen parts of the candidates' range.
 */
#include "evaluation/OpeningBook.h"

#include "rules/Notation.h"

#include <gtest/gtest.h>

#include <numeric>

namespace sendrovi {
namespace {

// An unparsable move fails the test with its text and is skipped, so any later moves are read
// against the position before it.
Position after(std::initializer_list<const char*> uciMoves) {
    Position position;
    for (const char* uci : uciMoves) {
        const auto move = Move::fromUCI(uci, position);
        EXPECT_TRUE(move.has_value()) << uci;
        if (move) position.makeMove(*move);
    }
    return position;
}

// SAN and weight of each listed entry.
std::vector<std::pair<std::string, int>> listing(const OpeningBook& book,
                                                 const Position& position) {
    const Notation notation;
    std::vector<std::pair<std::string, int>> out;
    // Keeps the book's own order, so tests can check the sorting.
    for (const auto& entry : book.moves(position))
        out.emplace_back(notation.moveToSAN(entry.move, position), entry.weight);
    return out;
}

using Listing = std::vector<std::pair<std::string, int>>;

TEST(OpeningBookTest, BuiltInLinesReplayCompletely) {
    const OpeningBook& book = OpeningBook::shared();
    // There are more entries than positions because many positions have several book moves.
    EXPECT_EQ(book.lines().size(), 64u);
    EXPECT_TRUE(book.invalidLines().empty());
    EXPECT_EQ(book.entries().size(), 590u);
    std::size_t entries = 0;
    for (const auto& [key, list] : book.entries())
        entries += list.size();
    EXPECT_EQ(entries, 654u);
}

TEST(OpeningBookTest, ListsMovesByWeightThenFirstAppearance) {
    const OpeningBook& book = OpeningBook::shared();
    // These weights add up to 64, the number of built-in lines. Ties keep the order of first
    // appearance; for example, d6, g6, d5 and Nf6 after 1. e4 all have weight 1.
    EXPECT_EQ(listing(book, Position()), (Listing{{"e4", 39}, {"d4", 20}, {"c4", 3}, {"Nf3", 2}}));
    EXPECT_EQ(listing(book, after({"e2e4"})), (Listing{{"e5", 17},
                                                       {"c5", 11},
                                                       {"e6", 4},
                                                       {"c6", 3},
                                                       {"d6", 1},
                                                       {"g6", 1},
                                                       {"d5", 1},
                                                       {"Nf6", 1}}));
    EXPECT_EQ(listing(book, after({"d2d4"})), (Listing{{"Nf6", 11}, {"d5", 8}, {"f5", 1}}));
}

TEST(OpeningBookTest, TranspositionsShareEntries) {
    const OpeningBook& book = OpeningBook::shared();
    // These two move orders reach the same position, so they must find the same entry list.
    const Position viaNf6 = after({"d2d4", "g8f6", "c2c4", "e7e6", "b1c3", "d7d5"});
    const Position viaD5 = after({"d2d4", "d7d5", "c2c4", "e7e6", "b1c3", "g8f6"});
    EXPECT_EQ(listing(book, viaNf6), listing(book, viaD5));
    Listing moves = listing(book, viaD5);
    // Sorted so that the expectation does not depend on which line appeared first.
    std::sort(moves.begin(), moves.end());
    EXPECT_EQ(moves, (Listing{{"Bg5", 1}, {"cxd5", 1}}));
}

TEST(OpeningBookTest, PickWalksTheWeightedRange) {
    const OpeningBook& book = OpeningBook::shared();
    const Position start;
    const Notation notation;
    const auto pickAt = [&](double unit, bool uniform) {
        const auto move = book.pick(start, uniform, [unit] { return unit; });
        return move ? notation.moveToSAN(*move, start) : std::string("-");
    };
    EXPECT_EQ(pickAt(0.0, false), "e4");
    // The draw is scaled by the total weight 64. The ranges are e4 [0,39), d4 [39,59), c4 [59,62)
    // and Nf3 [62,64), so 38.4 falls in e4.
    EXPECT_EQ(pickAt(0.6, false), "e4");  // r = 38.4
    EXPECT_EQ(pickAt(0.61, false), "d4"); // r = 39.04
    EXPECT_EQ(pickAt(0.99, false), "Nf3");
    EXPECT_EQ(pickAt(1.0, false), "Nf3"); // out of range: the last candidate
    // In uniform mode each of the 4 candidates gets a quarter: 0.24·4 = 0.96 gives index 0, 0.25
    // gives 1, 0.74·4 = 2.96 gives 2, and 0.75 gives 3.
    EXPECT_EQ(pickAt(0.24, true), "e4");
    EXPECT_EQ(pickAt(0.25, true), "d4");
    EXPECT_EQ(pickAt(0.74, true), "c4");
    EXPECT_EQ(pickAt(0.75, true), "Nf3");
}

TEST(OpeningBookTest, UnknownPositionPicksNothingWithoutDrawing) {
    const OpeningBook& book = OpeningBook::shared();
    int calls = 0;
    const auto count = [&calls] {
        ++calls;
        return 0.5;
    };
    EXPECT_FALSE(book.pick(after({"a2a3", "h7h6"}), false, count).has_value());
    // Same placement as after 1. e4, but White to move: a different position.
    auto sideFlipped =
        Position::fromFEN("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1");
    ASSERT_TRUE(sideFlipped.has_value());
    EXPECT_TRUE(book.moves(*sideFlipped).empty());
    EXPECT_FALSE(book.pick(*sideFlipped, true, count).has_value());
    // The draw function is never called when a position has no entries.
    EXPECT_EQ(calls, 0);
}

TEST(OpeningBookTest, OwnLinesStopAtBadTokensAndIgnoreMarks) {
    // The marks +, !, ?! and # and the double space are accepted. Replay stops at "Ke6" and "0-0",
    // which cannot be played there.
    const OpeningBook book({"e4+ e5! Nf3 Nc6", "e4 e5 Nf3?! Nf6 Nxe5 Ke6", "d4 d5 Bf4 Nf6 0-0",
                            "e4  e5 Qh5 Nc6 Bc4 Nf6 Qxf7#"});
    // Each invalid line records the whole line text and its first bad token.
    ASSERT_EQ(book.invalidLines().size(), 2u);
    EXPECT_EQ(book.invalidLines()[0].line, "e4 e5 Nf3?! Nf6 Nxe5 Ke6");
    EXPECT_EQ(book.invalidLines()[0].move, "Ke6");
    EXPECT_EQ(book.invalidLines()[1].move, "0-0");
    // e4 counts 3 because the line cut at Ke6 still adds its moves up to Nxe5.
    EXPECT_EQ(listing(book, Position()), (Listing{{"e4", 3}, {"d4", 1}}));
    EXPECT_EQ(listing(book, after({"e2e4", "e7e5", "g1f3"})), (Listing{{"Nc6", 1}, {"Nf6", 1}}));
    // Moves before the bad token stay in the book.
    EXPECT_EQ(listing(book, after({"e2e4", "e7e5", "g1f3", "g8f6"})), (Listing{{"Nxe5", 1}}));
    EXPECT_EQ(listing(book, after({"d2d4", "d7d5", "c1f4"})), (Listing{{"Nf6", 1}}));
}

} // namespace
} // namespace sendrovi
