#include "viewmodel/OutsideEngine.h"

#include "../../support/FakeEngine.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <fstream>
#include <thread>

using namespace sendrovi;
using namespace sendrovi::app;
using sendrovi::testing::FakeEngines;

namespace {

const std::string kHalvmarkUCI = HALVMARK_BINARY_DIR "/halvmark-uci/halvmark-uci";

std::vector<Move> foolsMate() {
    std::vector<Move> moves;
    Position position;
    for (const char* text : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
        moves.push_back(*Move::fromUCI(text, position));
        position.makeMove(moves.back());
    }
    return moves;
}

// The fake engines write their process id here, so a test can see the process is gone.
std::string pidLine(const FakeEngines& fakes) {
    return "echo $$ > '" + (fakes.dir() / "pid").string() + "'\n";
}

bool processGone(const FakeEngines& fakes) {
    std::ifstream in(fakes.dir() / "pid");
    pid_t pid = 0;
    if (!(in >> pid) || pid <= 0) return false;
    return ::kill(pid, 0) == -1 && errno == ESRCH; // neither running nor a zombie
}

} // namespace

TEST(OutsideEngine, ConnectsWithOptionsAndStrengthLimit) {
    FakeEngines fakes;
    const std::string limited = fakes.uciEngine(
        "limited", "echo 'bestmove e2e4'",
        "         echo 'option name UCI_LimitStrength type check default false'\n"
        "         echo 'option name UCI_Elo type spin default 1500 min 1000 max 2800'\n");
    auto opponent = connectOpponent(limited, "Threads = 2\nContempt = 5\n", 1200);
    ASSERT_TRUE(opponent) << opponent.error().errorDescription();
    EXPECT_EQ(opponent->name, "Fake Engine 2");
    EXPECT_EQ(opponent->unknownOptions, std::vector<std::string>{"Contempt"});
    EXPECT_TRUE(opponent->strengthLimited);
    EXPECT_TRUE(fakes.waitForReceived("setoption name UCI_Elo value 1200"));
    EXPECT_TRUE(fakes.waitForReceived("ucinewgame"));
    EngineRetirement::shared().retire(opponent->engine);

    const std::string plain = fakes.uciEngine("plain", "echo 'bestmove e2e4'");
    auto unlimited = connectOpponent(plain, "", 1200);
    ASSERT_TRUE(unlimited);
    EXPECT_FALSE(unlimited->strengthLimited);
    EngineRetirement::shared().retire(unlimited->engine);

    auto missing = connectOpponent((fakes.dir() / "missing").string(), "", std::nullopt);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, UCIError::Kind::notExecutable);
}

TEST(OutsideEngine, FailedHandshakeLeavesNoProcess) {
    FakeEngines fakes;
    // Not an engine: reads the first line and ends without "uciok".
    const std::string mute = fakes.script("mute", pidLine(fakes) + "read -r line\n");
    auto opponent = connectOpponent(mute, "", std::nullopt);
    ASSERT_FALSE(opponent);
    EXPECT_EQ(opponent.error().kind, UCIError::Kind::noHandshake);
    EngineRetirement::shared().waitIdle();
    EXPECT_TRUE(processGone(fakes));
}

TEST(OutsideEngine, AnalysesAGameWithTheBuiltUCIEngine) {
    const GameAnalyzer analyzer{0.05, 20, 1};
    EngineSlot slot;
    const auto moves = foolsMate();
    std::vector<std::pair<int, int>> progress;
    const OutsideAnalysis result = analyzeGameWithOutsideEngine(
        kHalvmarkUCI, "", 0.05, analyzer, Position(), moves,
        [&](int done, int total) { progress.emplace_back(done, total); }, slot, {});
    ASSERT_TRUE(result.report) << (result.error ? result.error->errorDescription() : "");
    EXPECT_EQ(result.report->moves, moves);
    EXPECT_NE(result.report->engineName, "Halvmark");
    EXPECT_EQ(result.report->engineName.rfind("Halvmark", 0), 0u) << result.report->engineName;
    ASSERT_FALSE(progress.empty());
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
    const std::string stuck = fakes.script("stuck", pidLine(fakes) + R"(
while IFS= read -r line; do
  echo "$line" >> ')" + fakes.logPath() + R"('
  case "$line" in
    uci) echo 'id name Stuck'; echo uciok ;;
    isready) echo readyok ;;
  esac
done
)");
    EngineSlot slot;
    std::stop_source stop;
    std::optional<OutsideAnalysis> result;
    std::jthread worker([&] {
        result = analyzeGameWithOutsideEngine(
            stuck, "", 30.0, GameAnalyzer{}, Position(), foolsMate(), [](int, int) {}, slot,
            stop.get_token());
    });
    ASSERT_TRUE(fakes.waitForReceived("go movetime 30000"));
    stop.request_stop();
    slot.cancel();
    worker.join();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->report);
    EngineRetirement::shared().waitIdle();
    EXPECT_TRUE(processGone(fakes));
}
