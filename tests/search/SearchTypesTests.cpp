/*
 * Checks several small search types. These are SearchResult turning its best move into a single
 * line, TimeTuning's defaults, SearchGoal equality and hashing, and TimeManagement's decision
 * after each iteration. The stop-rule tests feed stopAfterIteration made-up elapsed times and node
 * counts. So each outcome depends only on the tuning, the limits and the sequence of best moves
 * and scores, never on a real clock.
 */
#include "search/SearchGoal.h"
#include "search/SearchTypes.h"
#include "search/TimeManagement.h"

#include <gtest/gtest.h>

namespace sendrovi {
namespace {

const Move e2e4(Square(12), Square(28));
const Move e7e5(Square(52), Square(36));

TEST(SearchResultTest, BestMoveWithoutLinesBecomesTheSingleLine) {
    // With an empty lines argument, the result builds a rank-1 line that copies its move,
    // variation, score, mate data and both notations.
    const SearchResult result(e2e4, {e2e4, e7e5}, 29999, true, 1, 3, 100, 0.5, {"e4", "e5"},
                              "1. e4 e5", {});
    ASSERT_EQ(result.lines.size(), 1u);
    const SearchLine& line = result.lines.front();
    EXPECT_EQ(line.rank, 1);
    EXPECT_EQ(line.bestMove, e2e4);
    EXPECT_EQ(line.principalVariation, result.principalVariation);
    EXPECT_EQ(line.score, 29999);
    EXPECT_TRUE(line.isMate);
    EXPECT_EQ(line.mateInMoves, 1);
    EXPECT_EQ(line.pvSAN, result.pvSAN);
    EXPECT_EQ(line.formattedPV, "1. e4 e5");
}

TEST(SearchResultTest, GivenLinesAndMovelessResultsAreKept) {
    // A result with no best move and no lines keeps its lines empty rather than making one up.
    const SearchResult none(std::nullopt, {}, 0, false, std::nullopt, 0, 0, 0.0001, {}, {}, {});
    EXPECT_TRUE(none.lines.empty());

    SearchLine other;
    other.rank = 2;
    other.bestMove = e7e5;
    other.score = -40;
    // Given lines are kept exactly as passed, even when their rank and move differ from the
    // result's own best move.
    const SearchResult kept(e2e4, {e2e4}, 10, false, std::nullopt, 1, 1, 0.1, {"e4"}, "1. e4",
                            {other});
    ASSERT_EQ(kept.lines.size(), 1u);
    EXPECT_EQ(kept.lines.front(), other);
}

TEST(TimeTuningTest, DefaultsEqualStandard) {
    EXPECT_EQ(TimeTuning(), TimeTuning::standard);
    TimeTuning changed;
    changed.stability = 0.8;
    // Changing a single field is enough to make a tuning differ from the standard one.
    EXPECT_NE(changed, TimeTuning::standard);
    EXPECT_EQ(TimeTuning::standard.divisor, 16.0);
    EXPECT_EQ(TimeTuning::standard.nextIteration, 0.75);
}

TEST(SearchGoalTest, EqualityAndHashFollowCaseAndPayload) {
    // The value is only ever compared with itself, so any case of the enum would serve.
    const auto helpmate = static_cast<ProblemType>(0);
    EXPECT_NE(SearchGoal::problem(helpmate, 2), SearchGoal::problem(helpmate, 3));
    EXPECT_EQ(SearchGoal::problem(helpmate, 2), SearchGoal::problem(helpmate, 2));
    EXPECT_EQ(SearchGoal::optimalPlay(), SearchGoal::optimalPlay());
    EXPECT_NE(SearchGoal::mateIn(2), SearchGoal::mateIn(3));
    EXPECT_NE(SearchGoal::mateIn(2), SearchGoal::optimalPlay());
    // Only equal goals giving equal hashes is checked here, not that different goals hash
    // differently.
    const std::hash<SearchGoal> hash;
    EXPECT_EQ(hash(SearchGoal::mateIn(4)), hash(SearchGoal::mateIn(4)));
}

// One completed iteration as the stop rule sees it: its best move, its score and the elapsed
// seconds when it ended.
struct Iteration {
    std::optional<Move> bestMove;
    int score;
    double now;
};

// Runs the stop rule over iterations 1, 2, ... and answers the iteration after which it stopped
// (0 when it never did).
int stoppingIteration(TimeTuning tuning, int rootMoves, std::optional<double> softTime,
                      const std::vector<Iteration>& iterations) {
    // The no-soft-limit case runs to 100 s without stopping, which shows that a zero second
    // argument sets no hard limit, so here only the soft-time rule decides.
    TimeManagement clock(0.0, 0.0, softTime, std::nullopt, tuning, rootMoves);
    for (std::size_t i = 0; i < iterations.size(); ++i) {
        const Iteration& it = iterations[i];
        // Passing zero nodes keeps the soft-node rule from ever firing.
        if (clock.stopAfterIteration(static_cast<int>(i + 1), it.bestMove, it.score, 0, it.now)) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

TEST(TimeManagementTest, SoftTimeRule) {
    // Only the stability factor differs from the standard tuning.
    TimeTuning saving;
    saving.stability = 0.5;
    struct Case {
        const char* name;
        TimeTuning tuning;
        int rootMoves;
        std::vector<Iteration> iterations;
        // For example, a best move that changes at iteration 5 stretches 7.5 s to 12 s, so 11.9 s
        // continues and 12 s stops. A score drop from 50 to 20 gives 10.5 s. Four stable moves
        // with stability 0.5 give 3.75 s, reached at iteration 5, not at 3.7 s.
        int expected;
    };
    // Soft limit 10 s, next-iteration fraction 0.75: plain threshold 7.5 s.
    const std::vector<Case> cases = {
        {"single root move stops at once", TimeTuning::standard, 1, {{e2e4, 0, 0.01}}, 1},
        {"plain threshold", TimeTuning::standard, 20,
         {{e2e4, 0, 1}, {e2e4, 0, 7.4}, {e2e4, 0, 7.5}}, 3},
        {"changed best move after depth 4 stretches by 1.6", TimeTuning::standard, 20,
         {{e2e4, 0, 1}, {e2e4, 0, 2}, {e2e4, 0, 3}, {e2e4, 0, 4}, {e7e5, 0, 11.9}, {e7e5, 0, 12}},
         6},
        {"score drop stretches by 1.4", TimeTuning::standard, 20,
         {{e2e4, 50, 1}, {e2e4, 20, 10}, {e2e4, 20, 10.5}}, 3},
        {"stable move after four iterations uses the stability factor", saving, 20,
         {{e2e4, 0, 1}, {e2e4, 0, 2}, {e2e4, 0, 3}, {e2e4, 0, 3.7}, {e2e4, 0, 3.75}}, 5},
        {"no soft limit never stops", TimeTuning::standard, 20, {{e2e4, 0, 100}}, 0},
    };
    for (const Case& c : cases) {
        // The case whose first time is 100 is recognised by that time and gets no soft limit;
        // every other case gets 10 s.
        const std::optional<double> soft =
            c.iterations.front().now == 100 ? std::nullopt : std::optional<double>(10.0);
        EXPECT_EQ(stoppingIteration(c.tuning, c.rootMoves, soft, c.iterations), c.expected)
            << c.name;
    }
}

TEST(TimeManagementTest, HardTimeAndSoftNodes) {
    TimeManagement hard(0.0, 5.0, std::nullopt, std::nullopt, TimeTuning::standard, 20);
    EXPECT_FALSE(hard.stopAfterIteration(1, e2e4, 0, 10, 4.9));
    // Reaching the hard limit exactly already stops: 4.9 s continues and 5.0 s stops.
    EXPECT_TRUE(hard.stopAfterIteration(2, e2e4, 0, 10, 5.0));

    TimeManagement nodes(0.0, 0.0, std::nullopt, 1000, TimeTuning::standard, 20);
    EXPECT_FALSE(nodes.stopAfterIteration(1, e2e4, 0, 999, 1));
    // The soft node limit likewise stops once the count equals it, 1000, while 999 continues.
    EXPECT_TRUE(nodes.stopAfterIteration(2, e2e4, 0, 1000, 1));
}

} // namespace
} // namespace sendrovi
