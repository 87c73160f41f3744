/*
 * Tests parallelFor and EvalTuner. Samples are read from a PGN collection and kept only from quiet
 * positions of finished games. They are then scored against the game results. The error must not
 * depend on the thread count, and the fitted k must be at least as good as every k on a grid.
 * Tuning a few chosen weights must lower the error and report once per pass.
 */
#include "evaluation/EvalTuner.h"
#include "evaluation/ParallelFor.h"
#include "rules/PGN.h"

#include "ProblemTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

namespace sendrovi {
namespace {

using namespace sendrovi::testing;

// A small collection: decisive and drawn games, one unfinished ("*") and one that does not read
// (an illegal second move), which must be skipped without disturbing the others.
constexpr const char* kGames = R"([Event "Eins"]
[Result "1-0"]

1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 Nb8
10. d4 Nbd7 1-0

[Event "Zwei"]
[Result "0-1"]

1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 h6 7. Bh4 b6 8. cxd5 exd5 0-1

[Event "Drei"]
[Result "1/2-1/2"]

1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 6. Be2 e5 7. Nb3 Be7 1/2-1/2

[Event "Offen"]
[Result "*"]

1. c4 e5 2. Nc3 Nf6 3. g3 d5 *

[Event "Kaputt"]
[Result "1-0"]

1. e4 e4 2. Nf3 1-0

[Event "Dame weg"]
[Result "1-0"]

1. e4 e5 2. Nf3 Qh4 3. Nxh4 Nf6 4. Nf3 Nxe4 5. d3 Nf6 6. Nxe5 d6 7. Nf3 Be7 8. Be2 O-O
9. O-O Nc6 10. Nc3 Bg4 1-0

[Event "Läufer weg"]
[Result "0-1"]

1. d4 e6 2. Bg5 Qxg5 3. Nf3 Qf6 4. e3 d6 5. Nc3 Nc6 6. Bd3 Nge7 7. O-O Bd7 0-1

[Event "Vier"]
[Result "0-1"]

1. f3 e5 2. g4 Qh4# 0-1
)";

// Each slot counts its own visits atomically. A skipped or repeated index therefore shows up as a
// count other than 1, whatever order the threads run in.
TEST(ParallelFor, VisitsEveryItemOnceOnAnyThreadCount) {
    for (unsigned threads : {1u, 3u, 8u}) {
        std::vector<std::atomic<int>> visits(100);
        parallelFor(visits.size(), threads,
                    [&](std::size_t i) { visits[i].fetch_add(1, std::memory_order_relaxed); });
        for (const auto& v : visits)
            EXPECT_EQ(v.load(), 1) << threads << " threads";
    }
    // Zero items must not call the body at all, even when threads are asked for.
    parallelFor(0, 4, [](std::size_t) { ADD_FAILURE() << "no items, no calls"; });
    // An exception thrown by one item must reach the caller of parallelFor.
    EXPECT_THROW(parallelFor(10, 4,
                             [](std::size_t i) {
                                 if (i == 7) throw std::runtime_error("item 7");
                             }),
                 std::runtime_error);
}

TEST(EvalTuner, SamplesComeFromQuietPositionsOfFinishedGamesOnly) {
    // The fixture itself: eight games, only "Kaputt" unreadable.
    const auto summaries = PGN::summarize(kGames);
    // The unreadable game is counted too: summarize lists it with an error instead of dropping it.
    ASSERT_EQ(summaries.size(), 8u);
    for (const auto& summary : summaries)
        EXPECT_EQ(summary.error.has_value(), summary.event == "Kaputt") << summary.event;

    // A skip of 0 keeps every ply that passes the filters.
    const auto samples = EvalTuner::samplesFromPGN(kGames, 0);
    ASSERT_FALSE(samples.empty());
    std::set<double> results;
    for (const auto& sample : samples) {
        results.insert(sample.result);
        EXPECT_TRUE(EvalTuner::isQuiet(sample.position, MoveGenerator())) << sample.position.fen();
        EXPECT_TRUE(sample.position.history.empty());
    }
    // Results are from White's view: 1-0 gives 1.0, 0-1 gives 0.0 and the draws give 0.5.
    EXPECT_EQ(results, (std::set<double>{0.0, 0.5, 1.0}));

    // The Fool's mate game alone: 1. f3 and 1... e5 are quiet, 2. g4 allows mate but the
    // position is still quiet, the final position is mate (no legal move).
    const auto foolsMate =
        EvalTuner::samplesFromPGN("[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n", 0);
    ASSERT_EQ(foolsMate.size(), 3u);
    EXPECT_EQ(foolsMate[0].result, 0.0);
    EXPECT_EQ(foolsMate[0].position.fen(),
              "rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1");
    // skipPlies counts from 1: with 2 the first ply is no longer a sample.
    EXPECT_EQ(EvalTuner::samplesFromPGN("[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n", 2).size(),
              2u);
    // An unfinished game gives no samples even though its positions are quiet. An empty text gives
    // none either.
    EXPECT_TRUE(EvalTuner::samplesFromPGN("[Result \"*\"]\n\n1. e4 e5 *\n", 0).empty());
    EXPECT_TRUE(EvalTuner::samplesFromPGN("", 0).empty());
}

TEST(EvalTuner, PositionReachedByACaptureIsNeverASample) {
    // 1. e4 d5 2. exd5: the position after the capture is quiet for Black (Qxd5 is an even
    // trade at best) but must not be taken.
    const auto samples =
        EvalTuner::samplesFromPGN("[Result \"1-0\"]\n\n1. e4 d5 2. exd5 Nf6 1-0\n", 0);
    for (const auto& sample : samples)
        EXPECT_NE(sample.position.fen(),
                  "rnbqkbnr/ppp1pppp/8/3P4/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2");
    // The positions come after 1. e4, 1... d5, 2. exd5 and 2... Nf6. Leaving out the capture
    // leaves three samples.
    EXPECT_EQ(samples.size(), 3u);
}

TEST(EvalTuner, QuietPositions) {
    struct Case {
        const char* fen;
        bool quiet;
    };
    // The last case shows that an available capture alone does not make a position loud: dxe4 fxe4
    // leaves the material level.
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true},
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", false}, // mated
        {"4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", false},                               // in check
        {"4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1", false},                             // exd5 wins
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", false},                              // promotion
        {"4k3/8/8/3p4/4P3/5P2/8/4K3 b - - 0 1", true},                            // even trade
    };
    const MoveGenerator generator;
    for (const Case& c : cases) {
        EXPECT_EQ(EvalTuner::isQuiet(positionFromFEN(c.fen), generator), c.quiet) << c.fen;
    }
}

TEST(EvalTuner, ErrorIsTheSameOnOneAndManyThreads) {
    EvalTuner tuner(EvalTuner::samplesFromPGN(kGames, 0));
    ASSERT_GT(tuner.samples.size(), 20u);
    tuner.threads = 1;
    const double single = tuner.error(EvalWeights::standard(), 1.1);
    tuner.threads = 7;
    const double many = tuner.error(EvalWeights::standard(), 1.1);
    // Floating-point sums change with the order of their additions, so the parallel error must add
    // its parts in a fixed order for EXPECT_EQ to hold.
    EXPECT_EQ(single, many) << "bit-identical sums";
    EXPECT_GT(single, 0.0);
    EXPECT_LT(single, 1.0);
    // With no samples the error is 0.
    EXPECT_EQ(EvalTuner({}).error(EvalWeights::standard(), 1.0), 0.0);
}

TEST(EvalTuner, FitsKAndImprovesAPerturbedWeight) {
    EvalTuner tuner(EvalTuner::samplesFromPGN(kGames, 0));
    EvalWeights start = EvalWeights::standard();
    // Raising one weight by 60 moves it away from the standard value, so tuning has something to
    // win back.
    start[EvalWeights::Parameter::knightMobilityMg] += 60;

    // The fitted k is no worse than any k of a grid over the search interval.
    const double k = tuner.fittedK(start);
    EXPECT_GT(k, 0.2);
    EXPECT_LT(k, 2.9);
    // The grid runs from 0.1 to 3.0 in steps of 0.1. The 1e-9 slack allows for rounding when
    // another k gives the same error.
    for (int step = 1; step <= 30; ++step) {
        const double other = 0.1 * step;
        EXPECT_LE(tuner.error(start, k), tuner.error(start, other) + 1e-9) << "k = " << other;
    }

    const double before = tuner.error(start, k);
    std::vector<int> passes;
    std::vector<double> errors;
    // Only these two parameters are tuned, for at most three passes. The callback records each
    // pass number and its error.
    const EvalWeights tuned = tuner.tune(
        start, k, {EvalWeights::Parameter::knightMobilityMg, EvalWeights::Parameter::bishopPairMg},
        3, [&](int pass, double error, const EvalWeights&) {
            passes.push_back(pass);
            errors.push_back(error);
        });
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(passes.front(), 1);
    EXPECT_LT(tuner.error(tuned, k), before);
    // The last reported error belongs to the weights that tune returns.
    EXPECT_DOUBLE_EQ(errors.back(), tuner.error(tuned, k));
    // Sorted in reverse order means the errors never rise from one pass to the next.
    EXPECT_TRUE(std::is_sorted(errors.rbegin(), errors.rend())) << "errors never grow";
    EXPECT_NE(tuned, start);
}

// With no parameters, tune still reports once, as pass 1, and returns the weights unchanged. A
// pass count of 0 still reports once.
TEST(EvalTuner, TuneWithoutParametersReportsOncePassesZeroRunsOne) {
    EvalTuner tuner(EvalTuner::samplesFromPGN(kGames, 0));
    int reports = 0;
    const EvalWeights unchanged =
        tuner.tune(EvalWeights::standard(), 1.0, {}, 5, [&](int pass, double, const EvalWeights&) {
            EXPECT_EQ(pass, 1);
            ++reports;
        });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(unchanged, EvalWeights::standard());

    reports = 0;
    tuner.tune(EvalWeights::standard(), 1.0, {EvalWeights::Parameter::bishopPairEg}, 0,
               [&](int, double, const EvalWeights&) { ++reports; });
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace sendrovi
