/*
 * Tests for the two match players. The UCI player is started on a fake engine script, which logs
 * every command it receives, so the test can compare the exact command sequence with the expected
 * one. The internal player is tested on how it turns a clock or a fixed time into search limits,
 * and on how it answers a legal move list and a bad one.
 */
#include "FakeEngine.h"

#include "uci/MatchPlayer.h"

#include "rules/MoveGenerator.h"

#include <gtest/gtest.h>

namespace sendrovi {
namespace {

using testing::FakeEngines;

TEST(UCIMatchPlayer, StartsConfiguresAndPassesTheClock) {
    FakeEngines fakes;
    // Both options are written as setoption lines, including the unknown name "Unbekannt", before
    // the second "isready". An unknown option therefore does not stop the start.
    auto player = UCIMatchPlayer::start(
        fakes.uciEngine("fake", "echo 'info depth 3 score cp 21 pv e2e4'; echo 'bestmove e2e4'"),
        {{"Threads", "2"}, {"Unbekannt", "1"}});
    ASSERT_TRUE(player) << player.error().errorDescription();
    EXPECT_EQ((*player)->name(), "Fake Engine 2");
    ASSERT_TRUE((*player)->newGame());

    const Position start;
    // With neither a clock nor a fixed time, the expected log shows the player sends "go movetime
    // 1000".
    auto answer = (*player)->move(start, {"d2d4"}, std::nullopt, std::nullopt);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (UCIMoveAnswer{"e2e4", 21, 3}));
    // The clock's seconds become milliseconds: 5, 6 and 0.1 turn into wtime 5000, btime 6000 and
    // 100 for both increments. The 0.3 seconds passed next to the clock do not appear in the "go"
    // line.
    ASSERT_TRUE((*player)->move(start, {}, UCIClock(5, 6, 0.1), 0.3));
    (*player)->close();

    const auto log = fakes.received();
    const std::vector<std::string> expected{
        "uci",        "isready", "setoption name Threads value 2", "setoption name Unbekannt value 1",
        "isready",    "ucinewgame", "isready",
        "position fen " + start.fen() + " moves d2d4", "go movetime 1000",
        "position fen " + start.fen(), "go wtime 5000 btime 6000 winc 100 binc 100"};
    // The log may hold more lines than expected, for example from close(), so only the leading
    // part is compared.
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + expected.size()), expected);
}

TEST(UCIMatchPlayer, FailedHandshakeIsPassedOn) {
    FakeEngines fakes;
    auto player = UCIMatchPlayer::start(fakes.script("not-uci", "echo 'Hallo'\n"), {});
    ASSERT_FALSE(player);
    EXPECT_EQ(player.error(), UCIError::noHandshake());
    // A path that does not exist fails at launch with notExecutable, before any handshake is
    // tried.
    auto missing = UCIMatchPlayer::start((fakes.dir() / "fehlt").string(), {});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, UCIError::Kind::notExecutable);
}

TEST(InternalMatchPlayer, Limits) {
    // The third argument is the only difference between the two players. The test shows it decides
    // whether a soft time limit is computed next to the hard one.
    const InternalMatchPlayer soft("Halvmark", 0.0, true), hard("Halvmark", 0.0, false);
    EXPECT_EQ(soft.limits(Color::white, std::nullopt, std::nullopt),
              InternalMatchPlayer::Limits{});
    const auto clocked = soft.limits(Color::black, UCIClock(60, 30, 0), std::nullopt);
    ASSERT_TRUE(clocked.timeLimit && clocked.softTimeLimit);
    EXPECT_GE(*clocked.timeLimit, *clocked.softTimeLimit);
    const auto hardOnly = hard.limits(Color::black, UCIClock(60, 30, 0), std::nullopt);
    // Without soft limits, the player's single hard limit equals the soft limit that the soft
    // player computes from the same clock.
    EXPECT_EQ(hardOnly.timeLimit, clocked.softTimeLimit);
    EXPECT_EQ(hardOnly.softTimeLimit, std::nullopt);
    // A fixed move time wins over the clock. It caps the hard limit at 0.5 seconds and drops the
    // soft limit.
    const auto fixed = soft.limits(Color::white, UCIClock(60, 30, 0), 0.5);
    ASSERT_TRUE(fixed.timeLimit);
    EXPECT_LE(*fixed.timeLimit, 0.5);
    EXPECT_EQ(fixed.softTimeLimit, std::nullopt);
}

TEST(InternalMatchPlayer, PlaysALegalMoveAndNamesTheLastMoveOfABadList) {
    InternalMatchPlayer player("Halvmark", 0.0, true);
    EXPECT_TRUE(player.newGame());
    EXPECT_TRUE(player.newGame());
    const Position start;
    auto answer = player.move(start, {"e2e4", "e7e5"}, std::nullopt, 0.05);
    ASSERT_TRUE(answer) << answer.error().errorDescription();
    ASSERT_TRUE(answer->bestMove);
    Position position = start;
    for (const char* text : {"e2e4", "e7e5"}) position.makeMove(*Move::fromUCI(text, position));
    EXPECT_TRUE(Move::fromUCI(*answer->bestMove, position));
    EXPECT_TRUE(answer->score);
    EXPECT_GT(answer->depth, 0);

    // "e2e5" is already illegal from the start position, yet the expected error names "g1f3", the
    // last move of the list.
    auto bad = player.move(start, {"e2e5", "e7e5", "g1f3"}, std::nullopt, 0.05);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), UCIError::illegalMove("g1f3"));
    player.close();
    // A second close() after the first must not fail or crash.
    player.close();
}

} // namespace
} // namespace sendrovi
