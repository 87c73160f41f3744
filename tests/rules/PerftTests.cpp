/*
 * Checks move generation against known perft node counts. For each case a FEN is parsed and the
 * leaves are counted to a fixed depth, and the position must be equal to its copy afterwards.
 * perftDivide must list the root moves with counts summing to the total. The deep cases compile
 * only when a build flag is set.
 */
#include "rules/Perft.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

using namespace sendrovi;

namespace {

// Expected leaf count for one FEN at one depth.
struct PerftCase {
    const char* fen;
    int depth;
    std::uint64_t nodes;
};

// A bad FEN makes the ASSERT return from runCases, skipping the remaining cases. The equality
// check after perft catches make/unmake leaving state behind.
void runCases(std::initializer_list<PerftCase> cases) {
    for (const auto& c : cases) {
        auto p = Position::fromFEN(c.fen);
        ASSERT_TRUE(p) << c.fen;
        const Position before = *p;
        EXPECT_EQ(perft(*p, c.depth), c.nodes) << c.fen << " depth " << c.depth;
        EXPECT_EQ(*p, before);
    }
}

constexpr const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr const char* endgame = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
constexpr const char* promotions =
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
constexpr const char* talkchess = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";

} // namespace

TEST(Perft, StandardPositionsShallow) {
    runCases({
        {start, 4, 197'281},
        {kiwipete, 3, 97'862},
        {endgame, 5, 674'624},
        {promotions, 4, 422'333},
        {talkchess, 3, 62'379},
        // Mirrored promotion position: black to move.
        {"r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422'333},
        // En passant with discovered checks along the rank.
        {"8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1", 4, 20'471},
    });
}

TEST(Perft, DividesSumToTheTotal) {
    Position p;
    // From the start, depth 3 has 20 root entries summing to 8902. The first entry, a2a3, pins the
    // order of the list.
    const auto entries = perftDivide(p, 3);
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front().move.uci(), "a2a3");
    std::uint64_t total = 0;
    for (const auto& e : entries)
        total += e.nodes;
    EXPECT_EQ(total, 8902u);
    // Depth 0 counts the position itself as one node.
    EXPECT_EQ(perft(p, 0), 1u);
}

#if HALVMARK_DEEP_PERFT
// The full standard depths; only in the optimised build (a few seconds there).
TEST(Perft, StandardPositionsDeep) {
    runCases({
        {start, 6, 119'060'324},
        {kiwipete, 5, 193'690'690},
        {endgame, 6, 11'030'083},
        {promotions, 5, 15'833'292},
        {talkchess, 5, 89'941'194},
    });
}
#endif
