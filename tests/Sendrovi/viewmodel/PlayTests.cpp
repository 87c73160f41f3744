/*
 * Drives the solver view model through games against its engine, using the fixture's manual runner
 * and a clock the test moves by hand. It covers book replies released by a scheduler timer,
 * searched replies finished by settle, pausing, time forfeits, draw offers, take-backs, new-game
 * requests, which game actions are enabled, and the setup flags. Each test builds its own fixture,
 * so stored sessions and fake time start fresh. Most tests pick the quickest engine first and then
 * enter play mode. When the engine is to move, entering play mode alone starts its reply.
 */
#include "PlayFixture.h"

#include "viewmodel/SavedGameSession.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::testing;

namespace {

// The built-in engine at its quickest: two plies, no book unless asked for.
void quickEngine(SolverViewModel& vm, bool book = false) {
    vm.setEngineStrength(EngineStrength::beginner);
    // The book is off by default, so the engine's answer is a queued search job. Later tests rely
    // on this when they expect exactly one pending job after entering play mode.
    vm.setUseOpeningBook(book);
}

} // namespace

// With the book on, the reply comes from a scheduler timer rather than the runner. It is absent
// after 0.29 seconds and present after 0.31, so the wait lies between the two.
TEST(Play, BookMoveArrivesAfterTheWait) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm, true);
    vm.setPlayerSide(Color::black);
    vm.setActiveMode(AppMode::play);
    ASSERT_TRUE(vm.isSolving()) << "the engine has the first move";
    EXPECT_TRUE(vm.flipBoard());
    // A zero pending count shows the reply is waiting on the timer alone, so only advance() can
    // release it.
    EXPECT_EQ(f.harness.runner->pendingCount(), 0u) << "a book move needs no search";

    f.advance(0.29);
    EXPECT_TRUE(vm.playedGameMoves().empty());
    // Only the total of 0.31 seconds passes the wait; the first 0.29 did not.
    f.advance(0.02);
    ASSERT_EQ(vm.playedGameMoves().size(), 1u);
    EXPECT_FALSE(vm.isSolving());
    ASSERT_TRUE(vm.lastAnnouncement());
    EXPECT_TRUE(vm.lastAnnouncement()->startsWith("Halvmark: "))
        << vm.lastAnnouncement()->toStdString();
    EXPECT_EQ(vm.highlightedMove(), vm.playedGameMoves().front());
    // The engine's move is written to settings as soon as it is played. playerSideRaw 1 is the
    // Black chosen above.
    const auto session = SavedGameSession::fromBytes(f.storedSession());
    ASSERT_TRUE(session);
    EXPECT_EQ(session->playedMovesUCI.size(), 1u);
    EXPECT_EQ(session->playerSideRaw, 1);
}

// The user's mating tap ends the game at once, with no settle: the result, the SAN with its mate
// sign and the saved session already show it.
TEST(Play, UserMoveThenSearchedReplyAndResultOnTheBoard) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setActiveMode(AppMode::play);
    // White mates in one against the engine.
    vm.startNewGameAgainstEngine(true, *Position::fromFEN("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"));
    f.tap("d1d8");
    EXPECT_EQ(vm.gameResult(), GameResult::checkmate(Color::white));
    EXPECT_EQ(vm.gameMoveSANs(), std::vector<QString>{"Rd8#"});
    EXPECT_FALSE(vm.isSolving()) << "no engine move after the end";
    const auto session = SavedGameSession::fromBytes(f.storedSession());
    ASSERT_TRUE(session);
    EXPECT_EQ(session->gameResult, GameResult::checkmate(Color::white));
}

TEST(Play, LeavingPlayModeDropsTheLateMoveAndComingBackRestartsIt) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setPlayerSide(Color::black);
    vm.setActiveMode(AppMode::play);
    ASSERT_EQ(f.harness.runner->pendingCount(), 1u);
    // Leaving play mode while the search is still queued: when settle runs that job, its answer is
    // thrown away.
    vm.setActiveMode(AppMode::solver);
    f.settle();
    EXPECT_TRUE(vm.playedGameMoves().empty());

    // Coming back queues a fresh search, which the next settle completes.
    vm.setActiveMode(AppMode::play);
    EXPECT_TRUE(vm.isSolving());
    f.settle();
    EXPECT_EQ(vm.playedGameMoves().size(), 1u);
}

TEST(Play, PauseStopsTheEngineAndResumeStartsItAgain) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    // A 5-minute control gives 300 seconds a side. The engine plays White here and thinks for 2
    // seconds before the pause.
    vm.setTimeControl(TimeControl{5, 0});
    vm.setPlayerSide(Color::black);
    vm.setActiveMode(AppMode::play);
    ASSERT_TRUE(vm.isSolving());
    f.advance(2);
    vm.pauseGame();
    EXPECT_TRUE(vm.isGamePaused());
    EXPECT_FALSE(vm.isSolving());
    f.settle();
    EXPECT_TRUE(vm.playedGameMoves().empty());
    // 300 minus the 2 seconds that ran before the pause.
    EXPECT_EQ(vm.clock()->remaining(Color::white, f.now), 298.0);
    f.advance(100); // paused time is charged to nobody
    EXPECT_EQ(vm.clock()->remaining(Color::white, f.now), 298.0);

    // Resuming queues the engine's search again, and settle lets it play its move.
    vm.resumeGame();
    EXPECT_TRUE(vm.isSolving());
    f.settle();
    EXPECT_EQ(vm.playedGameMoves().size(), 1u);
}

TEST(Play, TheEngineLosesOnTimeWhileThinkingAndItsMoveIsDropped) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    // One minute is 60 seconds. At 59.95 the game still runs; 0.1 more passes the limit, and the
    // timer tick gives Black the win on time.
    vm.setTimeControl(TimeControl{1, 0});
    vm.setPlayerSide(Color::black);
    vm.setActiveMode(AppMode::play);
    ASSERT_EQ(f.harness.runner->pendingCount(), 1u);
    f.advance(59.95);
    EXPECT_EQ(vm.gameResult(), GameResult::inProgress());
    f.advance(0.1);
    EXPECT_EQ(vm.gameResult(), GameResult::timeForfeit(Color::black));
    // The search queued at the start still runs here, but its move comes after the game has ended
    // and is not played.
    f.settle();
    EXPECT_TRUE(vm.playedGameMoves().empty());
    EXPECT_EQ(f.harness.scheduler->activeTimerCount(), 0u) << "the clock timer ends with the game";
}

TEST(Play, DrawOffersAreAnsweredBySearch) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setActiveMode(AppMode::play);
    // Two queens up: the engine takes the draw.
    vm.startNewGameAgainstEngine(true, *Position::fromFEN("4k3/8/8/8/8/8/2QQ4/4K3 w - - 0 1"));
    // An offer is answered by a search job, so the engine's answer only arrives when settle runs
    // it.
    vm.offerDraw();
    EXPECT_TRUE(vm.isSolving());
    f.settle();
    EXPECT_EQ(vm.gameResult(), GameResult::drawAgreed());
    EXPECT_EQ(vm.drawOfferMessage(), "Halvmark nimmt das Remis an.");
    // An accepted draw is saved at once as the game's result.
    const auto saved = SavedGameSession::fromBytes(f.storedSession());
    ASSERT_TRUE(saved) << f.storedSession().toStdString();
    EXPECT_EQ(saved->gameResult, GameResult::drawAgreed());

    // Two queens down and early: declined, the user is still to move.
    vm.startNewGameAgainstEngine(true, *Position::fromFEN("3qqk2/8/8/8/8/8/8/4K3 w - - 0 1"));
    vm.offerDraw();
    f.settle();
    EXPECT_EQ(vm.gameResult(), GameResult::inProgress());
    EXPECT_EQ(vm.drawOfferMessage(), "Halvmark lehnt das Remis ab.");
    // After a refusal no job is left, and play goes back to the user.
    EXPECT_FALSE(vm.isSolving());
}

TEST(Play, TakeBackRebuildsTheBoardFromTheGame) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setActiveMode(AppMode::play);
    // Each tap and settle adds the user's move and the engine's reply, giving four moves after two
    // rounds.
    f.tap("e2e4");
    f.settle();
    f.tap("d2d4");
    f.settle();
    ASSERT_EQ(vm.playedGameMoves().size(), 4u);
    // A board that knows nothing of the game's moves (as after a view wrote it back).
    vm.setDisplayedPosition(*Position::fromFEN(vm.displayedPosition().fen()));
    // One take-back removes the user's last move and the engine's reply, going from 4 moves to 2.
    // The board is rebuilt by replaying the game from its start, not from the position set just
    // above. The history holds the start plus one key per move, hence 3.
    vm.undoGameMove();
    EXPECT_EQ(vm.playedGameMoves().size(), 2u);
    EXPECT_EQ(vm.gameMoveSANs().size(), 2u);
    EXPECT_EQ(vm.positionHistoryKeys().size(), 3u);
    Position expected;
    for (const Move& move : vm.playedGameMoves())
        expected.makeMove(move);
    EXPECT_EQ(f.fen(), expected.fen());
    EXPECT_EQ(vm.highlightedMove(), vm.playedGameMoves().back());
}

TEST(Play, TakeBackAfterALostClockUsesTheLoneKingRule) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setTimeControl(TimeControl{1, 0});
    vm.setActiveMode(AppMode::play);
    vm.startNewGameAgainstEngine(true, *Position::fromFEN("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"));
    // The engine's reply brings the game to two moves, with White to move again.
    f.tap("e2e3");
    f.settle();
    ASSERT_EQ(vm.playedGameMoves().size(), 2u);
    // The user's time runs out and, before any tick, the user resigns.
    f.now = f.now.addSecs(61);
    vm.resignGame();
    ASSERT_EQ(vm.gameResult(), GameResult::resigned(Color::black));
    // Undoing a resigned game reopens it. The result is then judged again against the clock at
    // f.now, not simply set back to in progress.
    vm.undoGameMove();
    EXPECT_TRUE(vm.playedGameMoves().empty());
    // White's flag is down, but Black has only its king: a draw, as at the clock's tick.
    EXPECT_EQ(vm.gameResult(), GameResult::insufficientMaterial());
}

TEST(Play, TakeBackReopensAFinishedGame) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setActiveMode(AppMode::play);
    vm.startNewGameAgainstEngine(true, *Position::fromFEN("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"));
    f.tap("d1d8");
    ASSERT_EQ(vm.gameResult(), GameResult::checkmate(Color::white));
    // The user's mate is the last move, so the take-back removes only that ply and restores the
    // starting FEN.
    vm.undoGameMove();
    EXPECT_EQ(vm.gameResult(), GameResult::inProgress());
    EXPECT_TRUE(vm.playedGameMoves().empty());
    EXPECT_EQ(f.fen(), "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
}

TEST(Play, NewGameRequestAsksOnlyWhileAGameRuns) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setActiveMode(AppMode::play);
    f.tap("e2e4");
    f.settle();
    // While a game runs, the request only raises the confirmation; the moves stay.
    vm.requestNewGameAgainstEngine();
    EXPECT_TRUE(vm.showNewGameConfirmation());
    EXPECT_EQ(vm.playedGameMoves().size(), 2u);
    vm.resignGame();
    // After resigning there is nothing to confirm, and a new game starts straight away.
    vm.requestNewGameAgainstEngine();
    EXPECT_FALSE(vm.showNewGameConfirmation());
    EXPECT_TRUE(vm.playedGameMoves().empty());

    vm.setPlayerSide(Color::white);
    vm.onPlayerSideChanged();
    EXPECT_FALSE(vm.isSolving()) << "the same colour starts nothing";
    // Changing to Black starts a new game in which the engine, playing White, moves first, so a
    // search begins.
    vm.setPlayerSide(Color::black);
    vm.onPlayerSideChanged();
    EXPECT_TRUE(vm.isSolving()) << "a new game with the engine to move";
}

TEST(Play, GameActionsFollowTheGameState) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setActiveMode(AppMode::play);
    // One flag per query, in the order canTakeBack, canOfferDraw, canResign, canTogglePause.
    struct Actions {
        bool takeBack, draw, resign, pause;
    };
    const auto actions = [&] {
        return Actions{vm.canTakeBack(), vm.canOfferDraw(), vm.canResign(), vm.canTogglePause()};
    };
    const auto expect = [&](Actions want, const char* when) {
        const Actions got = actions();
        EXPECT_EQ(got.takeBack, want.takeBack) << when;
        EXPECT_EQ(got.draw, want.draw) << when;
        EXPECT_EQ(got.resign, want.resign) << when;
        EXPECT_EQ(got.pause, want.pause) << when;
    };
    // Before any move the user may offer a draw or pause, but has nothing to take back and cannot
    // resign.
    expect({false, true, false, true}, "before the first move");
    f.tap("e2e4");
    // While the engine thinks, pausing is the only action.
    expect({false, false, false, true}, "while the engine thinks");
    f.settle();
    expect({true, true, true, true}, "the user's turn");
    vm.pauseGame();
    expect({false, false, true, true}, "paused: resigning and resuming");
    vm.setActiveMode(AppMode::solver);
    expect({false, false, false, false}, "paused outside play mode: nothing resumes");
    // Outside play mode the toggle does nothing, so the game stays paused.
    vm.togglePause();
    EXPECT_TRUE(vm.isGamePaused());
    vm.setActiveMode(AppMode::play);
    // Back in play mode the same toggle resumes the game.
    vm.togglePause();
    EXPECT_FALSE(vm.isGamePaused());
    vm.resignGame();
    EXPECT_EQ(vm.gameResult(), GameResult::resigned(Color::black));
    expect({true, false, false, false}, "over: a take-back reopens it");
    // A finished game cannot be paused.
    vm.togglePause();
    EXPECT_FALSE(vm.isGamePaused());
    vm.setActiveMode(AppMode::solver);
    expect({false, false, false, false}, "outside play mode");
}

// The setup's notes and groups follow the view model: an outside opponent chosen without an
// engine is played by Halvmark, which the note says; the thinking time counts at top strength
// and for an outside opponent; an analysis chosen from an outside engine without one is
// Halvmark's.
TEST(Play, SetupRulesByOpponentEngineAndStrength) {
    PlayFixture f;
    auto& vm = f.make();
    // chooses, lacks and thinking are the expected values of choosesExternalOpponent,
    // externalOpponentLacksEngine and usesEngineThinkingTime. engine says whether an engine path
    // is set.
    struct Case {
        GameOpponent opponent;
        bool engine;
        EngineStrength strength;
        bool chooses, lacks, thinking;
    };
    // In these rows chooses is true for every opponent but halvmark, and lacks is chooses without
    // a path. Thinking is on at ruvo, or for a non-halvmark opponent that has a path.
    const Case cases[] = {
        {GameOpponent::halvmark, false, EngineStrength::club, false, false, false},
        {GameOpponent::halvmark, true, EngineStrength::ruvo, false, false, true},
        {GameOpponent::external, false, EngineStrength::beginner, true, true, false},
        {GameOpponent::external, false, EngineStrength::ruvo, true, true, true},
        {GameOpponent::external, true, EngineStrength::beginner, true, false, true},
        {GameOpponent::engineMatch, false, EngineStrength::club, true, true, false},
        {GameOpponent::engineMatch, true, EngineStrength::club, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.opponent).toStdString() + (c.engine ? ", engine" : "") + ", " +
                     rawValue(c.strength).toStdString());
        // One view model serves every row, so each row sets or clears the path itself and no row
        // depends on the one before.
        vm.setUciEnginePath(c.engine ? std::optional(QStringLiteral("/usr/games/stockfish"))
                                     : std::nullopt);
        vm.setGameOpponent(c.opponent);
        vm.setEngineStrength(c.strength);
        EXPECT_EQ(vm.choosesExternalOpponent(), c.chooses);
        EXPECT_EQ(vm.externalOpponentLacksEngine(), c.lacks);
        EXPECT_EQ(vm.usesEngineThinkingTime(), c.thinking);
        for (const AnalysisEngineChoice choice :
             {AnalysisEngineChoice::halvmark, AnalysisEngineChoice::external}) {
            vm.setAnalysisEngine(choice);
            // The analysis flag depends only on the chosen analysis engine and the path. Opponent
            // and strength make no difference.
            EXPECT_EQ(vm.analysisLacksExternalEngine(),
                      choice == AnalysisEngineChoice::external && !c.engine);
        }
    }
}

// The analysis offer needs both a finished game and at least one move.
TEST(Play, AFinishedGameWithMovesOffersItsAnalysis) {
    PlayFixture f;
    auto& vm = f.make();
    quickEngine(vm);
    vm.setActiveMode(AppMode::play);
    EXPECT_FALSE(vm.offersFinishedGameAnalysis()) << "no moves";
    f.tap("e2e4");
    f.settle();
    EXPECT_FALSE(vm.offersFinishedGameAnalysis()) << "running";
    vm.resignGame();
    EXPECT_TRUE(vm.offersFinishedGameAnalysis()) << "resigned after moves";
    // The take-back makes the game run again, and the offer goes away.
    vm.undoGameMove();
    EXPECT_FALSE(vm.offersFinishedGameAnalysis()) << "reopened by a take-back";
}
