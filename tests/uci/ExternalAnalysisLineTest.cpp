/*
 * Checks ExternalAnalysisLine::make. Evaluations are formatted as signed pawns with two decimals,
 * or as mate texts when a mate count is present, and a principal variation is cut at its first
 * illegal move.
 */
#include "uci/ExternalAnalysisLine.h"

#include <gtest/gtest.h>

namespace sendrovi {
namespace {

UCILine line(std::optional<int> cp, std::optional<int> mate, std::vector<std::string> pv,
             int multipv = 1, int depth = 9) {
    UCILine l;
    l.multipv = multipv;
    l.depth = depth;
    l.centipawns = cp;
    l.mateIn = mate;
    l.pv = std::move(pv);
    return l;
}

TEST(ExternalAnalysisLine, Evaluations) {
    const Position start;
    const std::pair<UCILine, const char*> cases[] = {
        {line(35, {}, {"e2e4"}), "+0.35"},
        {line(-120, {}, {"e2e4"}), "-1.20"},
        {line(0, {}, {"e2e4"}), "+0.00"},
        {line(-5, {}, {"e2e4"}), "-0.05"},
        {line(1234, {}, {"e2e4"}), "+12.34"},
        {line(50, 2, {"e2e4"}), "Matt in 2"},
        {line({}, -3, {"e2e4"}), "wird in 3 mattgesetzt"},
        {line({}, 0, {"e2e4"}), "wird in 0 mattgesetzt"},
        {line({}, {}, {"e2e4"}), "?"},
    };
    for (const auto& [uciLine, text] : cases)
        EXPECT_EQ(ExternalAnalysisLine::make(uciLine, start).evaluation, text);
}

TEST(ExternalAnalysisLine, CutsTheLineAtTheFirstIllegalMove) {
    const Position start;
    // After e2e4 it is Black's turn, so a second e2e4 is illegal and the line keeps only the first
    // move. Rank and id come from multipv 3.
    const auto shown = ExternalAnalysisLine::make(line(20, {}, {"e2e4", "e2e4", "g1f3"}, 3, 14), start);
    EXPECT_EQ(shown.rank, 3);
    EXPECT_EQ(shown.id(), 3);
    EXPECT_EQ(shown.depth, 14);
    ASSERT_EQ(shown.moves.size(), 1u);
    EXPECT_EQ(shown.moves[0].uci(), "e2e4");
    EXPECT_EQ(shown.text, "1. e4");

    const auto full = ExternalAnalysisLine::make(line(20, {}, {"e2e4", "e7e5", "g1f3"}), start);
    EXPECT_EQ(full.moves.size(), 3u);
    EXPECT_EQ(full.text, "1. e4 e5 2. Nf3");
}

} // namespace
} // namespace sendrovi
