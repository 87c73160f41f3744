// The endgame tables know no fifty-move counter: their mate is reported and played only where
// the counter leaves room for it.
#include "search/SearchEngine.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/SyzygyTablebase.h"

#include "SearchTestSupport.h"
#include "TableWaiting.h"

#include <gtest/gtest.h>

#include <string>

namespace sendrovi {
namespace {

using testing::positionFromFEN;

SearchResult searchTo(const std::string& fen, int depth) {
    SearchEngine engine(true, 1, EvalWeights::standard(), nullptr,
                        std::make_shared<TranspositionTable>(16), TimeTuning::standard);
    return engine.solve(positionFromFEN(fen), depth, std::nullopt, std::nullopt, std::nullopt, 1);
}

// King and queen against king, mate in 7 (13 plies) with no capture or pawn move on the way.
constexpr const char* queenMate = "8/8/8/4k3/8/8/8/4K2Q w - - %d 80";

std::string withCounter(int halfmoves) {
    std::string fen = queenMate;
    return fen.replace(fen.find("%d"), 2, std::to_string(halfmoves));
}

TEST(TableFiftyMove, AMateTheCounterLeavesNoRoomForIsNeitherReportedNorPlayed) {
    testing::waitForTable(TablebaseMaterial::kqk);
    testing::waitForTable(TablebaseMaterial::kpk);
    // The Syzygy tables leave with the test, whatever ends it.
    struct Unload {
        ~Unload() { SyzygyTablebase::shared().load(""); }
    } unload;
    const auto table = EndgameTablebase::shared().probe(positionFromFEN(withCounter(0)));
    ASSERT_TRUE(table && table->pliesToMate);
    const int plies = *table->pliesToMate;
    ASSERT_EQ(plies, 13);

    for (const bool syzygy : {false, true}) {
        SCOPED_TRACE(syzygy ? "with Syzygy tables" : "built-in tables only");
        if (syzygy && SyzygyTablebase::shared().load(std::string(HALVMARK_TEST_DATA_DIR) + "/syzygy") < 3)
            GTEST_SKIP() << "Syzygy test tables not available";

        // The mate that ends on the hundredth half-move still counts: mate comes first.
        const SearchResult fits = searchTo(withCounter(100 - plies), 5);
        EXPECT_TRUE(fits.isMate);
        EXPECT_EQ(fits.mateInMoves, 7);

        // One half-move more and no mate fits before the draw; the search below the root must
        // not take the tables' mate either.
        for (const int counter : {101 - plies, 90}) {
            SCOPED_TRACE(counter);
            const SearchResult drawn = searchTo(withCounter(counter), 5);
            EXPECT_FALSE(drawn.isMate) << drawn.formattedPV;
            EXPECT_LT(drawn.score, Evaluation::mateScore - 1000);
        }

        // Only the pawn move starts the count again: the king move the table plays first
        // (mate in 14 as if there were no counter) draws at once.
        const SearchResult pawn = searchTo("8/7k/8/8/2K1P3/8/8/8 w - - 99 100", 5);
        ASSERT_TRUE(pawn.bestMove);
        EXPECT_EQ(pawn.bestMove->uci(), "e4e5") << pawn.formattedPV;
    }
}

} // namespace
} // namespace sendrovi
