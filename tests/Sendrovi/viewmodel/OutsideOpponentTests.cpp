/*
 * Tests play against an outside engine through SolverViewModel, driven by PlayFixture: tap makes
 * the user's move and settle finishes pending work. The fake engines log every line they receive;
 * lastGo and count read that log. The tests check the go command built from the thinking time or
 * the clock, and the hand-over to the built-in engine with a German message when the outside one
 * fails. They also check reconnection when a setting changes mid-connect, engine matches, and that
 * destroying the view model ends a thinking engine. The last test checks that a finished game
 * keeps the names of the sides that played it.
 */
#include "PlayFixture.h"

#include "FakeEngine.h"
#include "TestEngines.h"
#include "Waiting.h"
#include "viewmodel/OutsideEngine.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::testing;
using sendrovi::testing::FakeEngines;

namespace {

// The user plays White against an outside engine, the built-in one at its quickest.
SolverViewModel& externalGame(PlayFixture& f, const std::string& enginePath) {
    auto& vm = f.make();
    // Beginner strength and no opening book matter when the built-in engine takes over a move
    // after a failure.
    vm.setEngineStrength(EngineStrength::beginner);
    vm.setUseOpeningBook(false);
    vm.setUciEnginePath(QString::fromStdString(enginePath));
    vm.setGameOpponent(GameOpponent::external);
    vm.setActiveMode(AppMode::play);
    return vm;
}

// rfind with position 0 is a prefix test, so the loop keeps the last line starting with "go". The
// result is empty if none was sent.
std::string lastGo(const FakeEngines& fakes) {
    std::string last;
    for (const auto& line : fakes.received())
        if (line.rfind("go", 0) == 0) last = line;
    return last;
}

// Lines must match exactly, so counting "uci" does not count "ucinewgame".
int count(const FakeEngines& fakes, const std::string& line) {
    int n = 0;
    for (const auto& l : fakes.received())
        n += l == line ? 1 : 0;
    return n;
}

} // namespace

TEST(OutsideOpponent, AsksWithTheClockOrTheThinkingTime) {
    FakeEngines fakes;
    const auto engine = fakes.uciEngine("fake", "echo 'bestmove e7e5'");
    PlayFixture f;
    auto& vm = externalGame(f, engine);
    f.tap("e2e4");
    f.settle();
    ASSERT_EQ(f.moves(), (std::vector<std::string>{"e2e4", "e7e5"}));
    // With no clock set, the thinking time is sent as movetime, here 1500 ms.
    EXPECT_EQ(lastGo(fakes), "go movetime 1500");
    EXPECT_EQ(vm.gameEngineName(), "Fake Engine 2");
    EXPECT_EQ(vm.opponentName(), "Fake Engine 2");
    EXPECT_EQ(vm.gameEngineMessage(), std::nullopt);
    // The engine may get the start position either as "startpos" or as the full start FEN; either
    // form is accepted.
    EXPECT_TRUE(
        fakes.waitForReceived("position startpos moves e2e4") ||
        fakes.waitForReceived("position fen " + std::string(Position::startFEN) + " moves e2e4"));

    // TimeControl{3, 2} is 3 minutes with a 2-second increment, so each side starts with 180000 ms
    // and winc/binc are 2000. After e2e4, White has 180000 + 2000 = 182000.
    vm.setTimeControl(TimeControl{3, 2});
    vm.startNewGameAgainstEngine(true);
    f.tap("e2e4");
    f.settle();
    // White gained its increment with the move.
    EXPECT_EQ(lastGo(fakes), "go wtime 182000 btime 180000 winc 2000 binc 2000");
    // A single "uci" across both games shows that the new game reused the running engine instead
    // of connecting again.
    EXPECT_EQ(count(fakes, "uci"), 1) << "the engine is kept between games";
}

TEST(OutsideOpponent, FailuresHandTheMoveToTheBuiltInEngine) {
    struct Case {
        const char* name;
        std::string onGo;
        bool handshake;
        QString message;
    };
    // Each case gives the engine's answer to go, whether it completes the UCI handshake, and the
    // exact message expected in the banner.
    const Case cases[] = {
        {"illegal", "echo 'bestmove a1a8'", true,
         QString::fromStdString(UCIError::illegalMove("a1a8").errorDescription()) +
             " Halvmark übernimmt diesen Zug."},
        {"none", "echo 'bestmove (none)'", true,
         QString::fromStdString(UCIError::illegalMove("(none)").errorDescription()) +
             " Halvmark übernimmt diesen Zug."},
        {"nouciok", "", false,
         "Das Programm antwortet nicht als UCI-Engine (kein „uciok“). Halvmark übernimmt diesen "
         "Zug."},
    };
    for (const Case& c : cases) {
        FakeEngines fakes;
        const auto engine =
            c.handshake ? fakes.uciEngine(c.name, c.onGo) : fakes.script(c.name, "read -r line\n");
        PlayFixture f;
        auto& vm = externalGame(f, engine);
        f.tap("e2e4");
        f.settle();
        // In every case the built-in engine plays Black's reply, the outside engine is dropped (no
        // name), and nothing is left thinking.
        EXPECT_EQ(vm.gameEngineMessage(), c.message) << c.name;
        EXPECT_EQ(f.moves().size(), 2u) << c.name << ": the built-in engine moved";
        EXPECT_EQ(vm.gameEngineName(), std::nullopt) << c.name << ": the engine was stopped";
        EXPECT_FALSE(vm.isSolving()) << c.name;
    }
}

TEST(OutsideOpponent, ChangedOptionsStartTheEngineAgain) {
    FakeEngines fakes;
    const auto engine = fakes.uciEngine("fake", "echo 'bestmove e7e5'");
    PlayFixture f;
    auto& vm = externalGame(f, engine);
    f.tap("e2e4");
    f.settle();
    // Threads is known to the fake engine and Contempt is not. Changing the options text forces a
    // fresh connection at the next game.
    vm.setUciEngineOptions(QStringLiteral("Threads = 2\nContempt = 3"));
    vm.startNewGameAgainstEngine(true);
    f.tap("e2e4");
    f.settle();
    EXPECT_EQ(f.moves().size(), 2u);
    // The second "uci" is the reconnect caused by the changed options.
    EXPECT_EQ(count(fakes, "uci"), 2);
    EXPECT_TRUE(fakes.waitForReceived("setoption name Threads value 2"));
    EXPECT_EQ(vm.gameEngineMessage(), "Die Engine kennt diese Optionen nicht: Contempt.")
        << vm.gameEngineMessage().value_or("<none>").toStdString();
}

// A path set while the old engine was still starting left that engine playing the game.
TEST(OutsideOpponent, ASettingChangedWhileConnectingConnectsAnew) {
    FakeEngines fakes;
    const auto first = fakes.uciEngine("first", "echo 'bestmove e7e5'");
    const auto second = fakes.uciEngine("second", "echo 'bestmove d7d5'");
    // Each pass changes one setting while the first connection is still under way: the path, the
    // options text or the Elo limit.
    for (const char* change : {"path", "options", "elo"}) {
        SCOPED_TRACE(change);
        PlayFixture f;
        auto& vm = externalGame(f, first);
        f.tap("e2e4");
        // No settle has run yet, so the tap has only started connecting to the first engine.
        ASSERT_TRUE(vm.isSolving()) << "the connection is under way";
        if (std::string(change) == "path")
            vm.setUciEnginePath(QString::fromStdString(second));
        else if (std::string(change) == "options")
            vm.setUciEngineOptions(QStringLiteral("Threads = 2"));
        else
            vm.setExternalEloLimit(1800);
        f.settle();
        // Only a path change switches to the second engine, which answers d7d5. The other changes
        // reconnect to the first engine, which answers e7e5.
        const std::string reply = std::string(change) == "path" ? "d7d5" : "e7e5";
        EXPECT_EQ(f.moves(), (std::vector<std::string>{"e2e4", reply}));
        EXPECT_FALSE(vm.isSolving());
        // Only a connection made under the new settings applies them.
        if (std::string(change) == "options") {
            EXPECT_TRUE(fakes.waitForReceived("setoption name Threads value 2"));
        }
        // The fake engine advertises no strength options, so the new 1800 limit can only produce
        // the warning.
        if (std::string(change) == "elo") {
            EXPECT_TRUE(vm.gameEngineMessage().value_or("").contains("nicht begrenzen"));
        }
    }
}

TEST(OutsideOpponent, EloLimitWithAndWithoutTheStrengthOptions) {
    FakeEngines fakes;
    const auto plain = fakes.uciEngine("plain", "echo 'bestmove e7e5'");
    const auto limited = fakes.uciEngine(
        "limited", "echo 'bestmove e7e5'",
        "         echo 'option name UCI_LimitStrength type check default false'\n"
        "         echo 'option name UCI_Elo type spin default 1500 min 1000 max 2800'\n");
    {
        PlayFixture f;
        auto& vm = externalGame(f, plain);
        vm.setExternalEloLimit(1500);
        f.tap("e2e4");
        f.settle();
        // An engine without strength options gets a warning naming it, and the game still goes on
        // at full strength.
        EXPECT_EQ(vm.gameEngineMessage(),
                  "Fake Engine 2 kann seine Spielstärke nicht begrenzen und spielt mit voller "
                  "Stärke.");
        EXPECT_EQ(f.moves().size(), 2u);
    }
    {
        PlayFixture f;
        auto& vm = externalGame(f, limited);
        vm.setExternalEloLimit(1500);
        f.tap("e2e4");
        f.settle();
        // An engine that does advertise the options takes the limit silently, and UCI_Elo 1500
        // reaches it.
        EXPECT_EQ(vm.gameEngineMessage(), std::nullopt);
        EXPECT_TRUE(fakes.waitForReceived("setoption name UCI_Elo value 1500"));
    }
}

TEST(OutsideOpponent, AMatchAlternatesBothEnginesUntilPaused) {
    PlayFixture f;
    auto& vm = f.make();
    vm.setEngineStrength(EngineStrength::beginner);
    vm.setUseOpeningBook(false);
    vm.setEngineThinkingSeconds(0.2);
    vm.setUciEnginePath(kHalvmarkUCI);
    vm.setGameOpponent(GameOpponent::engineMatch);
    vm.setActiveMode(AppMode::play);
    ASSERT_TRUE(vm.isEngineMatch());
    // One job at a time: left alone, the engines would play the game to its end.
    for (int round = 0; round < 200 && vm.playedGameMoves().size() < 4; ++round) {
        f.harness.runner->runNext();
        ViewModelHarness::deliver();
    }
    ASSERT_EQ(vm.playedGameMoves().size(), 4u);
    ASSERT_EQ(vm.gameResult(), GameResult::inProgress());
    EXPECT_TRUE(vm.gameEngineName().value_or("").startsWith("Halvmark"));
    EXPECT_EQ(vm.gameEngineMessage(), std::nullopt);
    // Undo, resignation and a draw offer are all tried during a match; none of them may end the
    // game.
    vm.undoGameMove();
    vm.resignGame();
    vm.offerDraw();
    EXPECT_EQ(vm.gameResult(), GameResult::inProgress()) << "refused in a match";

    // After the pause, settle runs any pending work, but the move list must stay as it was.
    vm.pauseGame();
    const auto moves = f.moves();
    f.settle();
    EXPECT_EQ(f.moves(), moves);
}

TEST(OutsideOpponent, DestroyingTheViewModelEndsAThinkingEngineAtOnce) {
    FakeEngines fakes;
    const auto engine = fakes.stuckEngine();
    PlayFixture f;
    auto services = f.services();
    // A real thread pool lets the engine search while the test goes on, unlike the fixture runner,
    // which only runs jobs when told to.
    services.taskRunner = std::make_shared<ThreadPoolTaskRunner>();
    f.model = std::make_unique<SolverViewModel>(services);
    auto& vm = *f.model;
    vm.setEngineStrength(EngineStrength::beginner);
    vm.setEngineThinkingSeconds(30);
    vm.setUciEnginePath(QString::fromStdString(engine));
    vm.setGameOpponent(GameOpponent::external);
    vm.setActiveMode(AppMode::play);
    f.tap("e2e4");
    // waitUntil polls, delivering results each time, until the engine has been told to think for
    // the full 30 s.
    ASSERT_TRUE(waitUntil([&] {
        ViewModelHarness::deliver();
        return lastGo(fakes) == "go movetime 30000";
    }));

    const auto start = std::chrono::steady_clock::now();
    // Destruction has to end the search at once: 5 seconds is far below the 30 s the engine was
    // told to think.
    f.model.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EngineRetirement::shared().waitIdle();
    const pid_t pid = fakes.enginePid();
    ASSERT_NE(pid, 0);
    // kill with signal 0 only probes the process. ESRCH means it no longer exists, not even as an
    // unreaped child.
    EXPECT_TRUE(::kill(pid, 0) == -1 && errno == ESRCH) << "the process is reaped";
}

// Switching the opponent after a game renamed its sides in the banner, the analysis and the PGN.
TEST(OutsideOpponent, AFinishedGameKeepsTheNamesOfWhoPlayedIt) {
    FakeEngines fakes;
    const auto engine = fakes.uciEngine("fake", "echo 'bestmove e7e5'");
    {
        PlayFixture f;
        auto& vm = externalGame(f, engine);
        f.tap("e2e4");
        f.settle();
        // The game is over by resignation, so changing the opponent afterwards must not rename its
        // sides.
        vm.resignGame();
        ASSERT_NE(vm.gameResult(), GameResult::inProgress());
        vm.setGameOpponent(GameOpponent::halvmark);
        EXPECT_EQ(vm.opponentName(), "Fake Engine 2");
        EXPECT_EQ(vm.participantName(Color::black), "Fake Engine 2");
        EXPECT_TRUE(vm.currentPGNExport().contains("[Black \"Fake Engine 2\"]"));
        ASSERT_TRUE(vm.analyzableGame());
        EXPECT_EQ(vm.analyzableGame()->title, "Du – Fake Engine 2");
    }
    {
        PlayFixture f;
        auto& vm = f.make();
        vm.setEngineStrength(EngineStrength::beginner);
        vm.setActiveMode(AppMode::play);
        vm.startNewGameAgainstEngine(true,
                                     *Position::fromFEN("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"));
        f.tap("d1d8");
        ASSERT_EQ(vm.gameResult(), GameResult::checkmate(Color::white));
        // The external name and path are set and a match is chosen only after the Halvmark game is
        // over. The finished game keeps Halvmark and "Spieler", and is not marked as a match.
        vm.setExternalEngineName(QStringLiteral("Stockfish 15.1"));
        vm.setUciEnginePath(QString::fromStdString(engine));
        vm.setGameOpponent(GameOpponent::engineMatch);
        EXPECT_EQ(vm.opponentName(), "Halvmark");
        EXPECT_FALSE(vm.gameParticipants().isEngineMatch);
        EXPECT_TRUE(vm.currentPGNExport().contains("[Event \"Partie gegen Halvmark\"]"));
        EXPECT_TRUE(vm.currentPGNExport().contains("[White \"Spieler\"]"));
        // The next game is played, and named, under the new choice.
        vm.setGameOpponent(GameOpponent::external);
        // Only a new game picks up the external opponent and its set name.
        vm.startNewGameAgainstEngine(true);
        EXPECT_EQ(vm.opponentName(), "Stockfish 15.1");
    }
}
