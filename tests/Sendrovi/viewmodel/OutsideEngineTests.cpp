/*
 * Tests that an outside UCI engine can be connected and can analyse a game, using shell-script
 * engines from FakeEngines that log every line they receive. Each test checks the returned value
 * or error, and also what happened to the process: which commands reached it, and whether it is
 * gone afterwards. Engines that connected are handed to EngineRetirement::shared(). Tests that
 * check the process has ended first wait for retirement with waitIdle.
 */
#include "viewmodel/OutsideEngine.h"

#include "FakeEngine.h"
#include "TestEngines.h"

#include <gtest/gtest.h>

#include <thread>

using namespace sendrovi;
using namespace sendrovi::app;
using sendrovi::testing::FakeEngines;

namespace {

} // namespace

TEST(OutsideEngine, ConnectsWithOptionsAndStrengthLimit) {
    FakeEngines fakes;
    const std::string limited = fakes.uciEngine(
        "limited", "echo 'bestmove e2e4'",
        "         echo 'option name UCI_LimitStrength type check default false'\n"
        "         echo 'option name UCI_Elo type spin default 1500 min 1000 max 2800'\n");
    // Two options are given, but only Contempt is expected back as unknown. The 1200 limit lies
    // inside the advertised UCI_Elo range of 1000 to 2800, so it is sent to the engine unchanged.
    auto opponent = connectOpponent(limited, "Threads = 2\nContempt = 5\n", 1200);
    ASSERT_TRUE(opponent) << opponent.error().errorDescription();
    EXPECT_EQ(opponent->name, "Fake Engine 2");
    EXPECT_EQ(opponent->unknownOptions, std::vector<std::string>{"Contempt"});
    EXPECT_TRUE(opponent->strengthLimited);
    EXPECT_TRUE(fakes.waitForReceived("setoption name UCI_Elo value 1200"));
    EXPECT_TRUE(fakes.waitForReceived("ucinewgame"));
    // The engine is handed to the shared retirement so that it does not outlive the test.
    EngineRetirement::shared().retire(opponent->engine);

    const std::string plain = fakes.uciEngine("plain", "echo 'bestmove e2e4'");
    // The same 1200 limit, sent to an engine that advertises no strength options, still connects,
    // but strengthLimited stays false.
    auto unlimited = connectOpponent(plain, "", 1200);
    ASSERT_TRUE(unlimited);
    EXPECT_FALSE(unlimited->strengthLimited);
    EngineRetirement::shared().retire(unlimited->engine);

    // A path with no file behind it fails as notExecutable, and no handshake is attempted.
    auto missing = connectOpponent((fakes.dir() / "missing").string(), "", std::nullopt);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, UCIError::Kind::notExecutable);
}

TEST(OutsideEngine, FailedHandshakeLeavesNoProcess) {
    FakeEngines fakes;
    // Not an engine: reads the first line and ends without "uciok".
    const std::string mute = fakes.script("mute", fakes.pidLine() + "read -r line\n");
    auto opponent = connectOpponent(mute, "", std::nullopt);
    ASSERT_FALSE(opponent);
    EXPECT_EQ(opponent.error().kind, UCIError::Kind::noHandshake);
    // Retirement finishes in the background, so waitIdle must return before the process check can
    // be trusted.
    EngineRetirement::shared().waitIdle();
    EXPECT_TRUE(fakes.engineGone());
}

TEST(OutsideEngine, AnalysesAGameWithTheBuiltUCIEngine) {
    const GameAnalyzer analyzer{0.3, 20, 1};
    EngineSlot slot;
    const auto moves = foolsMate();
    std::vector<std::pair<int, int>> progress;
    // The third argument is seconds per position; test 84 shows 30.0 turning into "go movetime
    // 30000", so 0.3 here is 300 ms.
    const OutsideAnalysis result = analyzeGameWithOutsideEngine(
        halvmarkUCIPath(), "", 0.3, analyzer, Position(), moves,
        [&](int done, int total) { progress.emplace_back(done, total); }, slot, {});
    ASSERT_TRUE(result.report) << (result.error ? result.error->errorDescription() : "");
    EXPECT_EQ(result.report->moves, moves);
    // The engine reports a longer name of its own, which starts with "Halvmark" but is not that
    // bare word.
    EXPECT_NE(result.report->engineName, "Halvmark");
    EXPECT_EQ(result.report->engineName.rfind("Halvmark", 0), 0u) << result.report->engineName;
    ASSERT_FALSE(progress.empty());
    // The last progress report has done equal to total, 5 of 5.
    EXPECT_EQ(progress.back(), std::make_pair(5, 5));
}

TEST(OutsideEngine, AScorelessEngineEndsTheAnalysis) {
    FakeEngines fakes;
    const std::string scoreless =
        fakes.uciEngine("scoreless", "echo 'info depth 3 pv e2e4'; echo 'bestmove e2e4'");
    EngineSlot slot;
    const OutsideAnalysis result = analyzeGameWithOutsideEngine(
        scoreless, "", 0.01, GameAnalyzer{}, Position(), foolsMate(), [](int, int) {}, slot, {});
    EXPECT_FALSE(result.report);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, UCIError::Kind::noEvaluation);
}

TEST(OutsideEngine, CancellingTheSlotReleasesTheWorkerAndEndsTheProcess) {
    FakeEngines fakes;
    // Thinks forever: only a stopped engine lets the worker go.
    const std::string stuck = fakes.stuckEngine();
    EngineSlot slot;
    std::stop_source stop;
    std::optional<OutsideAnalysis> result;
    // The analysis blocks inside the engine's endless search, so it runs on its own thread while
    // the test cancels it from here.
    std::jthread worker([&] {
        result = analyzeGameWithOutsideEngine(
            stuck, "", 30.0, GameAnalyzer{}, Position(), foolsMate(), [](int, int) {}, slot,
            stop.get_token());
    });
    // Waiting for the go line makes sure the engine is mid-search when the cancel arrives.
    ASSERT_TRUE(fakes.waitForReceived("go movetime 30000"));
    stop.request_stop();
    slot.cancel();
    // join returns only once analyzeGameWithOutsideEngine has come back, which proves the cancel
    // released the worker.
    worker.join();
    // A result is returned even though it was cancelled, but it carries no report.
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->report);
    EngineRetirement::shared().waitIdle();
    EXPECT_TRUE(fakes.engineGone());
}
