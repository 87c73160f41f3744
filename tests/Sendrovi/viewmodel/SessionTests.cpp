/*
 * Tests how the view model restores and writes the active game it keeps in settings. It covers a
 * game carried into a new view model, replay of stored records, a pause on restore, clocks not
 * charged for time away, a restored engine match, bad thinking times, unreadable records and
 * saving the running clock on quit. Records are placed with storeSession before the view model is
 * made, and are checked after entering play mode.
 */
#include "PlayFixture.h"

#include "viewmodel/SavedGameSession.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::testing;

namespace {

// Builds a session record on the start position. moves is the inside of the JSON array, extra is
// inserted after gameResult and must begin with a comma, and result and seconds are raw JSON text.
// For example, record(R"("e2e4")") ends with
// "playedMovesUCI":["e2e4"],"playerSideRaw":0,"engineThinkingSeconds":1.5,"gameResult":{"inProgress":{}}}.
QByteArray record(const char* moves, const char* extra = "",
                  const char* result = "{\"inProgress\":{}}", const char* seconds = "1.5",
                  int side = 0) {
    return QByteArray(
               "{\"initialFEN\":\"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\","
               "\"playedMovesUCI\":[") +
           moves + "],\"playerSideRaw\":" + QByteArray::number(side) +
           ",\"engineThinkingSeconds\":" + seconds + ",\"gameResult\":" + result + extra + "}";
}

} // namespace

TEST(Session, AGameSurvivesANewViewModel) {
    PlayFixture f;
    auto& vm = f.make();
    vm.setEngineStrength(EngineStrength::beginner);
    vm.setActiveMode(AppMode::play);
    f.tap("e2e4");
    // quickEngine is not used, so the book stays on, and the timer releases the reply without
    // settle.
    f.advance(0.3); // the book answers
    ASSERT_EQ(vm.playedGameMoves().size(), 2u);
    const std::string fen = f.fen();
    const auto sans = vm.gameMoveSANs();

    // make() destroys the first view model before building a second one on the same settings.
    auto& again = f.make();
    again.setActiveMode(AppMode::play);
    EXPECT_EQ(f.fen(), fen);
    EXPECT_EQ(again.gameMoveSANs(), sans);
    // The start position plus one key for each of the two moves.
    EXPECT_EQ(again.positionHistoryKeys().size(), 3u);
    EXPECT_EQ(again.engineStrength(), EngineStrength::beginner);
    EXPECT_FALSE(again.isGamePaused());
    EXPECT_FALSE(again.isSolving()) << "the user is to move";
}

// A stored game is replayed up to its first illegal move; its result, side, pause and clock come
// back, and the next save writes what was replayed.
TEST(Session, StoredRecordsReplayTheirLegalMovesWithResultSideAndPause) {
    struct Case {
        const char* name;
        QByteArray json;
        std::vector<std::string> moves;
        GameResult result;
        Color side;
        bool paused;
    };
    // e1e3 is not a legal king move, so replay stops there and the legal g1f3 after it is dropped.
    // A stored in-progress result is replaced by the mate the replay finds, and a stored clock
    // brings the game back paused.
    const Case cases[] = {
        {"without optionals",
         record(R"("e2e4","e7e5")"),
         {"e2e4", "e7e5"},
         GameResult::inProgress(),
         Color::white,
         false},
        {"side 2 is White",
         record(R"("e2e4")", "", "{\"inProgress\":{}}", "1.5", 2),
         {"e2e4"},
         GameResult::inProgress(),
         Color::white,
         false},
        {"illegal third move",
         record(R"("e2e4","e7e5","e1e3","g1f3")"),
         {"e2e4", "e7e5"},
         GameResult::inProgress(),
         Color::white,
         false},
        {"resigned stays",
         record(R"("e2e4","e7e5")", "", "{\"resigned\":{\"winner\":1}}"),
         {"e2e4", "e7e5"},
         GameResult::resigned(Color::black),
         Color::white,
         false},
        {"mate found again",
         record(R"("f2f3","e7e5","g2g4","d8h4")"),
         {"f2f3", "e7e5", "g2g4", "d8h4"},
         GameResult::checkmate(Color::black),
         Color::white,
         false},
        {"clock comes back paused",
         record(
             R"("e2e4","e7e5")",
             R"(,"clock":{"control":{"minutes":5,"incrementSeconds":0},"whiteRemaining":100,"blackRemaining":200,"runningSide":0,"runningSince":700000000})"),
         {"e2e4", "e7e5"},
         GameResult::inProgress(),
         Color::white,
         true},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        f.storeSession(c.json);
        auto& vm = f.make();
        vm.setActiveMode(AppMode::play);
        EXPECT_EQ(f.moves(), c.moves) << c.name;
        EXPECT_EQ(vm.gameResult(), c.result) << c.name;
        EXPECT_EQ(vm.playerSide(), c.side) << c.name;
        EXPECT_EQ(vm.isGamePaused(), c.paused) << c.name;
        // These records hold no strengthRaw or opponentRaw, and the view model falls back to ruvo
        // and halvmark.
        EXPECT_EQ(vm.engineStrength(), EngineStrength::ruvo) << c.name;
        EXPECT_EQ(vm.gameOpponent(), GameOpponent::halvmark) << c.name;
        // The next save writes what was replayed.
        vm.pauseGame();
        // The record that pausing wrote holds only the replayed moves.
        const auto saved = SavedGameSession::fromBytes(f.storedSession());
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved->playedMovesUCI.size(), c.moves.size()) << c.name;
    }
}

TEST(Session, AClockedGameIsNotChargedForTheTimeAway) {
    PlayFixture f;
    // This clock has no runningSide or runningSince.
    f.storeSession(record(
        R"("e2e4","e7e5")",
        R"(,"clock":{"control":{"minutes":5,"incrementSeconds":0},"whiteRemaining":100,"blackRemaining":200})"));
    auto& vm = f.make();
    vm.setActiveMode(AppMode::play);
    ASSERT_TRUE(vm.clock());
    // The restored clock game starts paused and has no timer running.
    EXPECT_TRUE(vm.isGamePaused());
    EXPECT_EQ(f.harness.scheduler->activeTimerCount(), 0u);
    f.advance(50);
    // 50 seconds pass while paused, and none are charged to White.
    EXPECT_EQ(vm.clock()->remaining(Color::white, f.now), 100.0);
    vm.resumeGame();
    f.advance(10);
    // White is to move after e2e4 e7e5, so the 10 seconds come off White's 100; Black keeps 200.
    EXPECT_EQ(vm.clock()->remaining(Color::white, f.now), 90.0);
    EXPECT_EQ(vm.clock()->remaining(Color::black, f.now), 200.0);

    // Written records hold a stopped copy; the live clock keeps running.
    vm.pauseGame();
    const QByteArray stored = f.storedSession();
    EXPECT_FALSE(stored.contains("runningSide")) << stored.toStdString();
    EXPECT_FALSE(stored.contains("runningSince"));
}

TEST(Session, AnEngineMatchComesBackPaused) {
    PlayFixture f;
    f.storeSession(
        record(R"("e2e4")", R"(,"opponentRaw":"Halvmark gegen Engine","strengthRaw":"Verein")"));
    // The engine path points to a file that does not exist.
    f.harness.store().setValue(QStringLiteral("Halvmark_UCIEnginePath"),
                               QStringLiteral("/nonexistent"));
    auto& vm = f.make();
    vm.setActiveMode(AppMode::play);
    EXPECT_TRUE(vm.isEngineMatch());
    // The restored match stays paused and starts no search. "Verein" reads back as club.
    EXPECT_TRUE(vm.isGamePaused());
    EXPECT_FALSE(vm.isSolving());
    EXPECT_EQ(vm.engineStrength(), EngineStrength::club);
}

TEST(Session, AThinkingTimeThatIsNotAPositiveNumberIsIgnored) {
    // Zero, a negative value and negative zero each fail the positive test.
    for (const char* seconds : {"0", "-2", "-0.0"}) {
        PlayFixture f;
        f.storeSession(record(R"("e2e4")", "", "{\"inProgress\":{}}", seconds));
        auto& vm = f.make();
        vm.setEngineThinkingSeconds(3.0);
        vm.setActiveMode(AppMode::play);
        EXPECT_EQ(f.moves(), std::vector<std::string>{"e2e4"}) << seconds;
        // The stored value is ignored and the 3.0 set before entering play mode stays, while the
        // stored move still replays.
        EXPECT_EQ(vm.engineThinkingSeconds(), 3.0) << seconds;
    }
}

TEST(Session, UnreadableRecordsStartANewGame) {
    for (const QByteArray& bad : {QByteArray("kein json"), QByteArray("{}"),
                                  record("", "").replace("rnbqkbnr/pppppppp", "xx")}) {
        PlayFixture f;
        f.storeSession(bad);
        auto& vm = f.make();
        vm.setActiveMode(AppMode::play);
        EXPECT_TRUE(vm.playedGameMoves().empty());
        EXPECT_EQ(f.fen(), std::string(Position::startFEN));
        const auto saved = SavedGameSession::fromBytes(f.storedSession());
        // The new game's save overwrote the bad record with a readable one.
        EXPECT_TRUE(saved) << "the new game replaced the bad record";
    }
}

// Quitting while the user thinks used to give the thinking time back: the record still held
// the clock of the last move.
TEST(Session, QuittingChargesTheRunningClock) {
    PlayFixture f;
    auto& vm = f.make();
    vm.setTimeControl(TimeControl{5, 0});
    vm.setActiveMode(AppMode::play);
    ASSERT_TRUE(vm.clock());
    // Under the 5-minute control White's clock runs from the start of play mode.
    ASSERT_EQ(vm.clock()->runningSide, Color::white);
    f.advance(40);
    vm.saveRunningGame();

    auto& again = f.make();
    again.setActiveMode(AppMode::play);
    ASSERT_TRUE(again.clock());
    EXPECT_TRUE(again.isGamePaused());
    // The 40 seconds are charged when the game is saved, leaving 300 minus 40. The restored game
    // comes back paused.
    EXPECT_EQ(again.clock()->remaining(Color::white, f.now), 260.0);
    EXPECT_EQ(again.clock()->remaining(Color::black, f.now), 300.0);
}

// The way the application takes: its quitting saves the clock.
TEST(Session, TheApplicationQuittingChargesTheRunningClock) {
    PlayFixture f;
    auto& vm = f.make();
    // Connects the view model's save to the application's quit.
    saveRunningGameOnQuit(*QCoreApplication::instance(), vm);
    vm.setTimeControl(TimeControl{5, 0});
    vm.setActiveMode(AppMode::play);
    ASSERT_TRUE(vm.clock());
    f.advance(10);
    // The quit is queued, so exec() starts its loop and ends it on the first pass.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec(); // emits aboutToQuit when its loop ends

    auto& again = f.make();
    again.setActiveMode(AppMode::play);
    ASSERT_TRUE(again.clock());
    // 300 minus the 10 seconds that ran before the quit.
    EXPECT_EQ(again.clock()->remaining(Color::white, f.now), 290.0);
}

TEST(Session, QuittingAfterTheFlagFellRecordsTheLoss) {
    PlayFixture f;
    auto& vm = f.make();
    vm.setTimeControl(TimeControl{1, 0});
    vm.setActiveMode(AppMode::play);
    f.now = f.now.addSecs(61); // the clock's timer has not ticked since
    // Saving checks the clock against f.now, so the fallen flag is found even though no timer has
    // ticked.
    vm.saveRunningGame();
    EXPECT_EQ(vm.gameResult(), GameResult::timeForfeit(Color::black));
    const auto saved = SavedGameSession::fromBytes(f.storedSession());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gameResult, GameResult::timeForfeit(Color::black));
}
