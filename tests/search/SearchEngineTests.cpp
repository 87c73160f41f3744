#include "search/SearchEngine.h"
#include "search/SearchHelperPool.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/SyzygyTablebase.h"

#include "HangLimit.h"
#include "SearchTestSupport.h"
#include "TableWaiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <system_error>
#include <thread>

namespace sendrovi {
namespace {

using testing::middlegameFEN;
using testing::positionFromFEN;
using testing::uciMove;

std::unique_ptr<SearchEngine> makeEngine(int threads = 1, bool selective = true) {
    return std::make_unique<SearchEngine>(selective, threads, EvalWeights::standard(), nullptr,
                                          std::make_shared<TranspositionTable>(18),
                                          TimeTuning::standard);
}

SearchResult search(SearchEngine& engine, const Position& position, int depth,
                    int multiPV = 1) {
    return engine.solve(position, depth, std::nullopt, std::nullopt, std::nullopt, multiPV);
}


TEST(SearchEngineTest, FindsForcedBestMoves) {
    struct Case {
        const char* name;
        const char* fen;
        int depth;
        const char* best;
        std::optional<int> mateIn;
    };
    const Case cases[] = {
        {"back-rank mate in 1", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 3, "d1d8", 1},
        {"mate in 2 through a rook sacrifice", "2r3k1/5ppp/8/8/8/8/3R1PPP/3R2K1 w - - 0 1", 5,
         "d2d8", 2},
        {"mate in 3 through a queen sacrifice", "1rr3k1/5ppp/8/8/8/3Q4/3R1PPP/3R2K1 w - - 0 1",
         7, "d3d8", 3},
        {"knight takes the loose queen",
         "rnb1kbnr/pppp1ppp/8/4q3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", 4, "f3e5",
         std::nullopt},
        {"knight fork of king and rook", "r3k3/6pp/8/1N6/8/8/PP6/4K3 w - - 0 1", 5, "b5c7",
         std::nullopt},
    };
    // With helpers, one engine (and so one set of helper threads) serves every case in turn.
    for (const int threads : {1, 4}) {
        auto engine = makeEngine(threads);
        for (const Case& c : cases) {
            const Position position = positionFromFEN(c.fen);
            const SearchResult result = search(*engine, position, c.depth);
            ASSERT_TRUE(result.bestMove) << c.name << ", threads " << threads;
            EXPECT_EQ(result.bestMove->uci(), c.best) << c.name << ", threads " << threads;
            EXPECT_EQ(result.mateInMoves, c.mateIn) << c.name << ", threads " << threads;
            EXPECT_EQ(result.principalVariation.front(), *result.bestMove) << c.name;
            EXPECT_EQ(result.pvSAN.size(), result.principalVariation.size()) << c.name;
            if (c.mateIn) {
                EXPECT_TRUE(result.isMate);
                // The search stops once the mate is proven: at iteration 2m - 1.
                EXPECT_EQ(result.depthReached, 2 * *c.mateIn - 1) << c.name;
            }
        }
    }
}

TEST(SearchEngineTest, PositionWithoutMovesAnswersAtOnceWithoutProgress) {
    struct Case {
        const char* fen;
        int score;
    };
    const Case cases[] = {{"R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", -30000},
                          {"7k/p4Q2/P5K1/8/8/8/8/8 b - - 0 1", 0}};
    for (const Case& c : cases) {
        auto engine = makeEngine();
        int reports = 0;
        const SearchResult result =
            engine->solve(positionFromFEN(c.fen), 10, std::nullopt, std::nullopt, std::nullopt, 1,
                          [&](const SearchProgress&) { ++reports; });
        EXPECT_FALSE(result.bestMove);
        EXPECT_TRUE(result.principalVariation.empty());
        EXPECT_TRUE(result.lines.empty());
        EXPECT_FALSE(result.isMate);
        EXPECT_EQ(result.depthReached, 0);
        EXPECT_EQ(result.score, c.score);
        EXPECT_EQ(reports, 0);
        EXPECT_GE(result.duration, 0.0001);
    }
}

TEST(SearchEngineTest, SingleLegalMoveWithSoftLimitStopsAfterFirstIteration) {
    auto engine = makeEngine();
    const Position position = positionFromFEN("7k/p7/P7/8/8/8/6R1/K5R1 b - - 0 1");
    const SearchResult result =
        engine->solve(position, 30, std::nullopt, 60.0, std::nullopt, 1);
    EXPECT_EQ(result.depthReached, 1);
    EXPECT_EQ(result.bestMove->uci(), "h8h7");
}

TEST(SearchEngineTest, SoftNodeLimitStopsAfterTheIterationThatReachesIt) {
    auto engine = makeEngine();
    std::vector<SearchProgress> reports;
    const SearchResult result =
        engine->solve(positionFromFEN(middlegameFEN), 64, std::nullopt, std::nullopt, 1000, 1,
                      [&](const SearchProgress& progress) { reports.push_back(progress); });
    ASSERT_FALSE(reports.empty());
    for (std::size_t i = 0; i + 1 < reports.size(); ++i) EXPECT_LT(reports[i].nodes, 1000u);
    // Either the last completed iteration crossed the soft limit, or the next one was cut off
    // at the first poll past eight times it.
    if (reports.back().nodes < 1000) {
        EXPECT_GE(result.nodesSearched, 8000u);
        EXPECT_LT(result.nodesSearched, 8000u + SearchEngine::pollInterval);
    }
    EXPECT_EQ(result.depthReached, reports.back().depth);
    EXPECT_LT(result.depthReached, 64);
}

TEST(SearchEngineTest, HardNodeLimitCutsAnIterationAndKeepsThePreviousAnswer) {
    auto engine = makeEngine();
    std::vector<SearchProgress> reports;
    const SearchResult result =
        engine->solve(positionFromFEN(middlegameFEN), 64, std::nullopt, std::nullopt, 1, 1,
                      [&](const SearchProgress& progress) { reports.push_back(progress); });
    // The first iteration already passes the soft limit of one node.
    EXPECT_EQ(result.depthReached, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(result.bestMove, reports.front().pv.front());
}

// Inside a progress callback: waits until the helpers have passed on more than `nodes` nodes,
// while the main search stands still (false only for a hung test).
bool waitForHelperNodes(SearchEngine& engine, std::uint64_t nodes) {
    const auto deadline = std::chrono::steady_clock::now() + testing::hangLimit(std::chrono::seconds(10));
    while (engine.searchedNodes() - engine.nodeCounter() <= nodes) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// A node limit holds over every thread, also inside an iteration, and is overshot by little:
// each thread looks at the count about a thousand times within the limit, and a helper stops
// on its own while the main search waits for a core.
TEST(SearchEngineTest, NodeLimitEndsTheSearchOnceTheThreadsTogetherReachIt) {
    const Position position = positionFromFEN(middlegameFEN);
    struct Case {
        int threads;
        std::uint64_t limit;
        std::uint64_t most; // nodes of all threads together
    };
    const Case cases[] = {
        {1, 1, 2},           {1, 1000, 1001},     {1, 5000, 5004},       {1, 300000, 300256},
        {4, 1, 9},           {4, 5000, 5032},     {2, 100000, 100256},   {4, 300000, 302048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.limit << " nodes, threads " << c.threads);
        auto engine = makeEngine(c.threads);
        SearchLimits limits;
        limits.maxDepth = 64;
        limits.nodeLimit = c.limit;
        std::vector<SearchProgress> reports;
        const SearchResult result =
            engine->solve(position, limits, [&](const SearchProgress& p) { reports.push_back(p); });
        EXPECT_LT(result.depthReached, 64);
        ASSERT_TRUE(result.bestMove);
        // One thread finishes an iteration only under the limit; helpers may pass it on while
        // the main search ends its iteration.
        for (const SearchProgress& report : reports)
            EXPECT_LE(report.nodes, c.threads == 1 ? c.limit - 1 : c.most);
        const std::uint64_t searched = result.nodesSearched + engine->helperNodesSearched();
        EXPECT_LE(searched, c.most);
        if (result.depthReached > 0) {
            EXPECT_GE(searched, c.limit);
        }
    }
}

// The helpers' nodes count against the limit: while the main search stands still after its
// first iteration, the helpers use the rest of the limit up (and stop there), and no second
// iteration begins.
TEST(SearchEngineTest, NodeLimitCountsTheHelpersNodes) {
    auto engine = makeEngine(4);
    SearchLimits limits;
    limits.maxDepth = 64;
    limits.nodeLimit = 200000;
    bool helpersSearched = false;
    const SearchResult result =
        engine->solve(positionFromFEN(middlegameFEN), limits, [&](const SearchProgress& progress) {
            if (progress.depth == 1)
                helpersSearched =
                    waitForHelperNodes(*engine, 200000 - 1 - engine->nodeCounter());
        });
    ASSERT_TRUE(helpersSearched);
    EXPECT_EQ(result.depthReached, 1);
    EXPECT_LT(result.nodesSearched, 2000u);
    EXPECT_GE(result.nodesSearched + engine->helperNodesSearched(), 200000u);
    EXPECT_LE(result.nodesSearched + engine->helperNodesSearched(), 201024u);
}

// The nodes a report gives are those of every thread, so that "nodes" and "nps" of the UCI
// program count the whole search.
TEST(SearchEngineTest, ProgressCountsTheHelpersNodes) {
    auto engine = makeEngine(4);
    std::uint64_t reported = 0;
    std::uint64_t ownNodes = 0;
    bool helpersSearched = false;
    engine->solve(positionFromFEN(middlegameFEN), 64, std::nullopt, std::nullopt, std::nullopt, 1,
                  [&](const SearchProgress& progress) {
                      if (progress.depth == 1) helpersSearched = waitForHelperNodes(*engine, 0);
                      if (progress.depth == 2) {
                          reported = progress.nodes;
                          ownNodes = engine->nodeCounter();
                          engine->cancel();
                      }
                  });
    ASSERT_TRUE(helpersSearched);
    EXPECT_GT(reported, ownNodes);
}

// Every further line is searched with the moves before it excluded; a later one may come out
// better (here the mate in two, found as the third line). Lines go out best first.
TEST(SearchEngineTest, MultiPVLinesComeBestFirstAfterEveryIteration) {
    const Position position =
        positionFromFEN("2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1");
    auto engine = makeEngine();
    std::vector<SearchProgress> reports;
    const SearchResult result =
        engine->solve(position, 7, std::nullopt, std::nullopt, std::nullopt, 3,
                      [&](const SearchProgress& p) { reports.push_back(p); });
    ASSERT_EQ(reports.size(), 7u);
    for (const SearchProgress& report : reports) {
        SCOPED_TRACE(::testing::Message() << "depth " << report.depth);
        ASSERT_EQ(report.lines.size(), 3u);
        for (std::size_t i = 0; i < report.lines.size(); ++i) {
            EXPECT_EQ(report.lines[i].rank, static_cast<int>(i) + 1);
            if (i > 0) {
                EXPECT_GE(report.lines[i - 1].score, report.lines[i].score);
            }
        }
        EXPECT_EQ(report.score, report.lines.front().score);
        EXPECT_EQ(report.pv, report.lines.front().principalVariation);
    }
    EXPECT_EQ(result.lines, reports.back().lines);
    EXPECT_EQ(result.bestMove->uci(), "g3g6");
    EXPECT_EQ(result.mateInMoves, 2);
}

TEST(SearchEngineTest, RootMovesRestrictTheSearch) {
    const Position start = positionFromFEN("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // After 1.e4 e5 2.Bc4 Nc6 3.Qh5 Nf6 White mates with Qxf7; only a3 is allowed.
    const Position scholar =
        positionFromFEN("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4");
    struct Case {
        const Position* position;
        std::vector<std::string> allowed;
        int threads;
        int multiPV;
        std::vector<std::string> expected; // the moves the lines may start with
    };
    const std::vector<Case> cases = {
        {&start, {"a2a3", "h2h3"}, 1, 1, {"a2a3", "h2h3"}},
        {&start, {"a2a3", "h2h3"}, 4, 1, {"a2a3", "h2h3"}},
        {&scholar, {"a2a3"}, 1, 1, {"a2a3"}},
        {&start, {"a2a3", "h2h3", "g1f3"}, 1, 5, {"a2a3", "h2h3", "g1f3"}},
        // Moves that are not legal here are passed over; none legal: every move.
        {&start, {"e2e5", "b1c3"}, 1, 1, {"b1c3"}},
        {&start, {"e2e5"}, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.allowed));
        auto engine = makeEngine(c.threads);
        SearchLimits limits;
        limits.maxDepth = 5;
        limits.multiPV = c.multiPV;
        for (const std::string& text : c.allowed) {
            if (auto move = Move::fromUCI(text, *c.position)) limits.rootMoves.push_back(*move);
        }
        const SearchResult result = engine->solve(*c.position, limits);
        ASSERT_TRUE(result.bestMove);
        if (c.expected.empty()) {
            EXPECT_EQ(result.lines.size(), 1u);
            continue;
        }
        EXPECT_EQ(result.lines.size(), std::min<std::size_t>(c.multiPV, c.expected.size()));
        for (const SearchLine& line : result.lines) {
            EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), line.bestMove->uci()),
                      c.expected.end())
                << line.bestMove->uci();
        }
    }
}

TEST(SearchEngineTest, CancelEndsTheSearchWithin2048NodesWithTheLastIteration) {
    auto engine = makeEngine();
    SearchProgress atCancel;
    const SearchResult result = engine->solve(
        positionFromFEN(middlegameFEN), 64, std::nullopt, std::nullopt, std::nullopt, 1,
        [&](const SearchProgress& progress) {
            if (progress.depth == 4) {
                atCancel = progress;
                engine->cancel();
            }
        });
    EXPECT_EQ(result.depthReached, 4);
    EXPECT_EQ(result.principalVariation, atCancel.pv);
    EXPECT_LE(result.nodesSearched - atCancel.nodes, SearchEngine::pollInterval);
}

TEST(SearchEngineTest, CancelFromAnotherThreadStopsAMultiThreadedSearch) {
    auto engine = makeEngine(4);
    std::atomic<bool> started{false};
    // The first report shows the search under way: the cancel comes in the middle of it.
    std::jthread canceller([&] {
        while (!started.load()) std::this_thread::yield();
        engine->cancel();
    });
    const auto begin = std::chrono::steady_clock::now();
    const SearchResult result = engine->solve(
        positionFromFEN(middlegameFEN), 100, std::nullopt, std::nullopt, std::nullopt, 1,
        [&](const SearchProgress&) { started.store(true); });
    canceller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));
    EXPECT_TRUE(result.bestMove);
    EXPECT_GE(result.depthReached, 1);
    EXPECT_LT(result.depthReached, 100);
}

// "stop" right after "go": the cancel comes before the search has started and must not be lost.
TEST(SearchEngineTest, CancelBeforeSolveIsLatchedAndConsumedOnce) {
    auto engine = makeEngine();
    const Position position = positionFromFEN(middlegameFEN);
    engine->cancel();
    const SearchResult stopped = search(*engine, position, 30);
    EXPECT_EQ(stopped.depthReached, 0);
    MoveGenerator generator;
    EXPECT_EQ(stopped.bestMove, generator.generateLegalMoves(position).front());
    ASSERT_EQ(stopped.lines.size(), 1u);
    EXPECT_EQ(stopped.principalVariation.size(), 1u);

    const SearchResult next = search(*engine, position, 3);
    EXPECT_EQ(next.depthReached, 3);
}

TEST(SearchEngineTest, StopTokenEndsTheSearchLikeCancel) {
    auto engine = makeEngine();
    std::stop_source source;
    source.request_stop();
    const SearchResult result =
        engine->solve(positionFromFEN(middlegameFEN), 30, std::nullopt, std::nullopt,
                      std::nullopt, 1, {}, source.get_token());
    EXPECT_EQ(result.depthReached, 0);
    EXPECT_TRUE(result.bestMove);
}

TEST(SearchEngineTest, HardTimeLimitEndsTheSearch) {
    auto engine = makeEngine();
    const auto begin = std::chrono::steady_clock::now();
    const SearchResult result = engine->solve(positionFromFEN(middlegameFEN), 100, 0.2,
                                              std::nullopt, std::nullopt, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
    EXPECT_TRUE(result.bestMove);
    EXPECT_LT(result.depthReached, 100);
}

TEST(SearchEngineTest, MultiPVLineCounts) {
    struct Case {
        const char* fen;
        int multiPV;
        std::size_t lines;
    };
    const Case cases[] = {
        {middlegameFEN, 0, 1},
        {middlegameFEN, -3, 1},
        {middlegameFEN, 9, 5},
        {middlegameFEN, 3, 3},
        // Black king h8 with three moves and a blocked pawn.
        {"7k/p7/P7/8/8/8/8/K7 b - - 0 1", 5, 3},
    };
    for (const Case& c : cases) {
        auto engine = makeEngine(2);
        const SearchResult result = search(*engine, positionFromFEN(c.fen), 3, c.multiPV);
        ASSERT_EQ(result.lines.size(), c.lines) << c.fen << " multiPV " << c.multiPV;
        for (std::size_t i = 0; i < result.lines.size(); ++i) {
            EXPECT_EQ(result.lines[i].rank, static_cast<int>(i + 1));
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_NE(result.lines[i].bestMove, result.lines[j].bestMove);
            }
        }
        // Several lines: no helpers run.
        if (c.lines > 1) {
            EXPECT_EQ(engine->helperNodesSearched(), 0u);
        }
    }
}

TEST(SearchEngineTest, HelpersShareTheTableAndTheEngineMayGoRightAfter) {
    auto engine = makeEngine(4);
    bool helpersSearched = false;
    const SearchResult result =
        engine->solve(positionFromFEN(middlegameFEN), 6, std::nullopt, std::nullopt, std::nullopt,
                      1, [&](const SearchProgress& progress) {
                          if (progress.depth == 1) helpersSearched = waitForHelperNodes(*engine, 0);
                      });
    EXPECT_TRUE(helpersSearched);
    EXPECT_EQ(result.depthReached, 6);
    EXPECT_TRUE(result.bestMove);
    EXPECT_GT(engine->helperNodesSearched(), 0u);
    // Destroying the engine right away is safe: a helper still winding down holds only shared
    // parts of it.
    engine.reset();
}

// A pool that counts the threads it starts and refuses any beyond `allowed`.
struct CountingStarter {
    std::atomic<int> started{0};
    int allowed = 1000;

    SearchHelperPool::ThreadStarter starter() {
        return [this](std::function<void()> body) {
            if (started.load() >= allowed) {
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            ++started;
            return std::jthread(std::move(body));
        };
    }
};

std::unique_ptr<SearchEngine> makePooledEngine(int threads,
                                               std::shared_ptr<SearchHelperPool> pool) {
    return std::make_unique<SearchEngine>(true, threads, EvalWeights::standard(), nullptr,
                                          std::make_shared<TranspositionTable>(18),
                                          TimeTuning::standard, std::move(pool));
}

// An engine per job, as the UCI program and the application make them: the helper threads are
// started once and serve every later engine.
TEST(SearchHelperPoolTest, KeptHelpersServeEngineAfterEngine) {
    CountingStarter counter;
    auto pool = std::make_shared<SearchHelperPool>(counter.starter());
    EXPECT_EQ(pool->reserve(3), 3u);
    EXPECT_EQ(counter.started.load(), 3);
    const Position position = positionFromFEN(middlegameFEN);
    for (int job = 0; job < 3; ++job) {
        auto engine = makePooledEngine(4, pool);
        // A helper whose last job ended before the stop came must search this one all the same.
        bool helpersSearched = false;
        const SearchResult result = engine->solve(
            position, 64, std::nullopt, std::nullopt, std::nullopt, 1, [&](const SearchProgress&) {
                helpersSearched = waitForHelperNodes(*engine, 0);
                engine->cancel();
            });
        EXPECT_TRUE(helpersSearched) << "job " << job;
        EXPECT_EQ(result.depthReached, 1);
    }
    EXPECT_EQ(counter.started.load(), 3);
    EXPECT_EQ(pool->size(), 3u);
    pool->trim(1);
    EXPECT_EQ(pool->size(), 1u);
}

// Searches at the same time get helpers of their own; the extra ones stay for the next time.
TEST(SearchHelperPoolTest, SearchesAtTheSameTimeBorrowDifferentHelpers) {
    CountingStarter counter;
    auto pool = std::make_shared<SearchHelperPool>(counter.starter());
    const Position position = positionFromFEN(middlegameFEN);
    std::atomic<int> inside{0};
    const auto job = [&] {
        auto engine = makePooledEngine(3, pool);
        // Both searches hold their helpers until the other one has begun.
        engine->solve(position, 64, std::nullopt, std::nullopt, std::nullopt, 1,
                      [&](const SearchProgress&) {
                          ++inside;
                          while (inside.load() < 2) std::this_thread::yield();
                          engine->cancel();
                      });
    };
    {
        std::jthread first(job);
        std::jthread second(job);
    }
    EXPECT_EQ(counter.started.load(), 4);
    EXPECT_EQ(pool->size(), 4u);
    search(*makePooledEngine(5, pool), position, 3);
    EXPECT_EQ(counter.started.load(), 4);
}

TEST(SearchHelperPoolTest, ARefusedThreadLeavesTheSearchWithTheHelpersThereAre) {
    CountingStarter counter;
    counter.allowed = 1;
    auto pool = std::make_shared<SearchHelperPool>(counter.starter());
    EXPECT_EQ(pool->reserve(3), 1u);
    auto engine = makePooledEngine(4, pool);
    const SearchResult result = search(*engine, positionFromFEN(middlegameFEN), 6);
    EXPECT_EQ(result.depthReached, 6);
    EXPECT_EQ(pool->size(), 1u);
}

TEST(SearchEngineTest, OneThreadSearchIsDeterministic) {
    const Position position = positionFromFEN(middlegameFEN);
    auto first = makeEngine();
    auto second = makeEngine();
    const SearchResult a = search(*first, position, 6);
    const SearchResult b = search(*second, position, 6);
    EXPECT_EQ(a.nodesSearched, b.nodesSearched);
    EXPECT_EQ(a.principalVariation, b.principalVariation);
    EXPECT_EQ(a.score, b.score);
    // A second solve on the same engine starts afresh.
    const SearchResult again = search(*first, position, 6);
    EXPECT_EQ(again.nodesSearched, a.nodesSearched);
}

TEST(SearchEngineTest, BuiltInTablesAnswerSmallEndingsWithoutSearch) {
    testing::waitForTable(TablebaseMaterial::kqk);

    auto engine = makeEngine(2);
    int reports = 0;
    const SearchResult result =
        engine->solve(positionFromFEN("8/8/8/4k3/8/8/8/KQ6 w - - 0 1"), 20, std::nullopt,
                      std::nullopt, std::nullopt, 1, [&](const SearchProgress&) { ++reports; });
    ASSERT_TRUE(result.bestMove);
    EXPECT_TRUE(result.isMate);
    ASSERT_TRUE(result.mateInMoves);
    EXPECT_GT(*result.mateInMoves, 0);
    const auto plies = static_cast<int>(result.principalVariation.size());
    EXPECT_EQ(result.depthReached, plies);
    EXPECT_EQ(result.nodesSearched, static_cast<std::uint64_t>(plies));
    EXPECT_EQ(result.score, 30000 - plies); // the line is played out to mate
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(engine->helperNodesSearched(), 0u);
    ASSERT_EQ(result.lines.size(), 1u);
}

TEST(SearchEngineTest, SyzygyRootProbeAnswersLateInTheFiftyMoveCount) {
    auto& syzygy = SyzygyTablebase::shared();
    if (syzygy.load(std::string(HALVMARK_TEST_DATA_DIR) + "/syzygy") < 4) {
        GTEST_SKIP() << "Syzygy test tables not available";
    }
    // King and queen against king and rook: not one of the built-in tables.
    const char* const fen60 = "8/8/8/8/3k4/8/6r1/KQ6 w - - 60 80";
    const char* const fen59 = "8/8/8/8/3k4/8/6r1/KQ6 w - - 59 80";
    auto engine = makeEngine();
    const SearchResult probed = search(*engine, positionFromFEN(fen60), 10);
    EXPECT_EQ(probed.depthReached, 1);
    EXPECT_EQ(probed.nodesSearched, 1u);
    EXPECT_TRUE(probed.bestMove);

    const Position position = positionFromFEN(fen59);
    const SearchResult searched = search(*engine, position, 4);
    EXPECT_GT(searched.nodesSearched, 1u);
    ASSERT_TRUE(searched.bestMove);
    const auto outcomes = syzygy.rootOutcomes(position);
    ASSERT_TRUE(outcomes);
    // The search keeps to the moves with the best outcome (Outcome cases run best to worst).
    auto best = SyzygyTablebase::Outcome::loss;
    for (const auto& entry : *outcomes) best = std::min(best, entry.outcome);
    bool found = false;
    for (const auto& entry : *outcomes) {
        if (entry.move == *searched.bestMove) {
            found = true;
            EXPECT_EQ(entry.outcome, best);
        }
    }
    EXPECT_TRUE(found);
    syzygy.load("");
}

} // namespace
} // namespace sendrovi
