/*
 * Tests the gameRules free functions. They cover the order of result detection from one position
 * and its key history, threefold repetition counted over recorded Zobrist keys, flag falls against
 * remaining material, engine time budgets, engine draw acceptance, and the names of sides and
 * event. Each test builds its positions from FEN or by playing UCI moves, then compares the
 * returned values.
 */
#include "viewmodel/GameRules.h"

#include "FixedTime.h"
#include "PositionFromFEN.h"

#include "rules/MoveGenerator.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::gameRules;

namespace {

using sendrovi::testing::positionFromFEN;

// Parses the move against the current position, plays it and appends the new Zobrist key, so keys
// stays in step with the moves played. The ASSERT only leaves this helper, and the calling test
// carries on.
void play(Position& position, std::vector<std::uint64_t>& keys, const char* uci) {
    const auto move = Move::fromUCI(uci, position);
    ASSERT_TRUE(move) << uci;
    position.makeMove(*move);
    keys.push_back(position.zobristKey);
}

using sendrovi::testing::at;

} // namespace

// Mate and stalemate win over any standing result. Insufficient material comes before the
// fifty-move count, which ends the game at a half-move clock of 100 but not at 99. Resignation,
// time and agreed draws stay with endedOnBoard false. A mate or stalemate the board no longer
// shows falls back to in progress.
TEST(GameRules, ResultDetectionFollowsItsOrder) {
    struct Case {
        const char* fen;
        GameResult current;
        GameResult expected;
        bool ended;
    };
    const Case cases[] = {
        // Fool's mate: Black has mated.
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", GameResult::inProgress(),
         GameResult::checkmate(Color::black), true},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", GameResult::inProgress(), GameResult::stalemate(), true},
        // A mate beats the fifty-move count and a standing resignation.
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 100 80", GameResult::resigned(Color::black),
         GameResult::checkmate(Color::white), true},
        {"8/8/4k3/8/8/3BK3/8/8 w - - 0 1", GameResult::inProgress(),
         GameResult::insufficientMaterial(), true},
        // Insufficient material comes before the fifty-move count.
        {"8/8/4k3/8/8/4K3/8/8 w - - 120 90", GameResult::inProgress(),
         GameResult::insufficientMaterial(), true},
        {"8/8/4k3/8/8/4K3/4R3/8 w - - 100 90", GameResult::inProgress(),
         GameResult::fiftyMoveRule(), true},
        {"8/8/4k3/8/8/4K3/4R3/8 w - - 99 90", GameResult::inProgress(), GameResult::inProgress(),
         false},
        // Results the board cannot show stay; a mate taken back reopens the game.
        {"8/8/4k3/8/8/4K3/4R3/8 w - - 0 1", GameResult::resigned(Color::black),
         GameResult::resigned(Color::black), false},
        {"8/8/4k3/8/8/4K3/4R3/8 w - - 0 1", GameResult::timeForfeit(Color::white),
         GameResult::timeForfeit(Color::white), false},
        {"8/8/4k3/8/8/4K3/4R3/8 w - - 0 1", GameResult::drawAgreed(), GameResult::drawAgreed(),
         false},
        {"8/8/4k3/8/8/4K3/4R3/8 w - - 0 1", GameResult::checkmate(Color::white),
         GameResult::inProgress(), false},
        {"8/8/4k3/8/8/4K3/4R3/8 w - - 0 1", GameResult::stalemate(), GameResult::inProgress(),
         false},
    };
    for (const Case& c : cases) {
        const Position position = positionFromFEN(c.fen);
        // The history holds only the current key, so repetition can never decide these cases.
        const ResultCheck check = detectResult(position, {position.zobristKey}, c.current);
        EXPECT_EQ(check.result, c.expected) << c.fen;
        EXPECT_EQ(check.endedOnBoard, c.ended) << c.fen;
    }
}

// Knights out and back. After four moves the start position has occurred twice. After seven more
// moves each position has occurred twice. The eighth move, f6g8, makes the third occurrence.
TEST(GameRules, ThirdOccurrenceEndsTheGameTheSecondDoesNot) {
    Position position;
    std::vector<std::uint64_t> keys{position.zobristKey};
    for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8"})
        play(position, keys, move);
    EXPECT_EQ(detectResult(position, keys, GameResult::inProgress()).result,
              GameResult::inProgress());
    for (const char* move : {"g1f3", "g8f6", "f3g1"})
        play(position, keys, move);
    EXPECT_EQ(detectResult(position, keys, GameResult::inProgress()).result,
              GameResult::inProgress());
    play(position, keys, "f6g8");
    const ResultCheck third = detectResult(position, keys, GameResult::inProgress());
    EXPECT_EQ(third.result, GameResult::threefoldRepetition());
    EXPECT_TRUE(third.endedOnBoard);

    // Taking one occurrence back leaves a second occurrence only.
    keys.pop_back();
    position.unmakeMove(position.history.back().move);
    play(position, keys, "f6e4");
    EXPECT_EQ(detectResult(position, keys, GameResult::inProgress()).result,
              GameResult::inProgress());
}

// Once started at time 0, White's time runs out at 60 seconds on this clock, and 59.9 is still in
// time. The color in timeForfeit is the side whose opponent's flag fell. With only a king left,
// Black cannot win, so the result becomes insufficient material.
TEST(GameRules, FlagFallLosesUnlessTheWinnerHasOnlyItsKing) {
    GameClock clock(TimeControl{1, 0});
    clock.start(Color::white, at(0));
    const Position rooks = positionFromFEN("4k3/8/8/8/8/8/r7/R3K3 w - - 0 1");
    const Position loneBlackKing = positionFromFEN("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");

    EXPECT_EQ(flagFallResult(clock, rooks, at(59.9)), std::nullopt);
    EXPECT_EQ(flagFallResult(clock, rooks, at(60)), GameResult::timeForfeit(Color::black));
    EXPECT_EQ(flagFallResult(clock, loneBlackKing, at(61)), GameResult::insufficientMaterial());

    // A stopped clock: White's flag is looked at first, then Black's.
    GameClock stopped(TimeControl{1, 0});
    stopped.whiteRemaining = 5;
    stopped.blackRemaining = 0;
    EXPECT_EQ(flagFallResult(stopped, rooks, at(0)), GameResult::timeForfeit(Color::white));
    stopped.whiteRemaining = 0;
    EXPECT_EQ(flagFallResult(stopped, rooks, at(0)), GameResult::timeForfeit(Color::black));
}

// Without a remaining time, soft is the thinking time and hard is twice that, whatever the
// increment (0.2 gives 0.2 and 0.4). With 60 seconds and with 0.5 seconds left, hard is three
// times soft. With half a second left, soft drops to 0.05.
TEST(GameRules, EngineTimeLimits) {
    struct Case {
        double thinking;
        std::optional<double> remaining;
        double increment;
        double soft;
        double hard;
    };
    const Case cases[] = {
        {1.5, std::nullopt, 0, 1.5, 3.0},
        {0.2, std::nullopt, 5, 0.2, 0.4},
        {1.5, 60.0, 0, 1.5, 4.5},
        {1.5, 0.5, 0, 0.05, 0.15},
        // 10 s left and 2 s increment: budget min(5, 0.333 + 1.6) = 1.933.
        {3.0, 10.0, 2, 10.0 / 30 + 1.6, 5.0},
    };
    for (const Case& c : cases) {
        const EngineTimeLimits limits = engineTimeLimits(c.thinking, c.remaining, c.increment);
        // A tolerance of 1e-9 allows for rounding in expressions such as 10.0 / 30.
        EXPECT_NEAR(limits.soft, c.soft, 1e-9) << c.thinking << " " << c.remaining.value_or(-1);
        EXPECT_NEAR(limits.hard, c.hard, 1e-9) << c.thinking << " " << c.remaining.value_or(-1);
    }
}

// The boundaries are tested on both sides: 20 against 21 in score, 59 against 60 half-moves, and
// -99 against -100 for the club strength.
TEST(GameRules, DrawDecisions) {
    struct Case {
        int engineScore; // the engine's view; the search reports the user's
        EngineStrength strength;
        int halfMoves;
        bool accepted;
    };
    const Case cases[] = {
        {28000, EngineStrength::beginner, 100, false}, // the engine mates
        {29990, EngineStrength::ruvo, 100, false},
        {-28000, EngineStrength::ruvo, 0, true}, // the user mates
        {-100, EngineStrength::club, 0, true},
        {-99, EngineStrength::club, 100, false},
        {21, EngineStrength::ruvo, 100, false},
        {20, EngineStrength::ruvo, 59, false},
        {20, EngineStrength::ruvo, 60, true},
        {-20, EngineStrength::club, 60, true},
        {0, EngineStrength::beginner, 0, true},
        {-500, EngineStrength::beginner, 0, true},
        {21, EngineStrength::beginner, 100, false},
        {20, EngineStrength::beginner, 59, false},
        {20, EngineStrength::beginner, 60, true},
    };
    // The score is negated before the call, because the function takes the user's view and the
    // table holds the engine's.
    for (const Case& c : cases)
        EXPECT_EQ(engineAcceptsDraw(-c.engineScore, c.strength, c.halfMoves), c.accepted)
            << c.engineScore << " " << rawValue(c.strength).toStdString() << " " << c.halfMoves;
}

// The built-in opponent gives fixed names. A given external name wins over a remembered one. With
// neither name, the opponent becomes "Externe Engine". In the last set-up, Halvmark keeps Black
// and the external engine takes White, and the event names both.
TEST(GameRules, NamesOfSidesAndEvent) {
    Participants builtIn;
    EXPECT_EQ(builtIn.pgnName(Color::white), "Spieler");
    EXPECT_EQ(builtIn.pgnName(Color::black), "Halvmark Engine");
    EXPECT_EQ(builtIn.gameEventName(), "Partie gegen Halvmark");
    EXPECT_EQ(builtIn.participantName(Color::white), "Du");
    EXPECT_EQ(builtIn.participantName(Color::black), "Halvmark");

    Participants external{Color::white, false, true, QStringLiteral("Stockfish 16"), {}};
    EXPECT_EQ(external.participantName(Color::black), "Stockfish 16");
    EXPECT_EQ(external.pgnName(Color::black), "Stockfish 16");
    EXPECT_EQ(external.gameEventName(), "Partie gegen Stockfish 16");

    Participants remembered{Color::white, false, true, {}, QStringLiteral("Fake Engine 2")};
    EXPECT_EQ(remembered.opponentName(), "Fake Engine 2");
    Participants unknown{Color::white, false, true, {}, {}};
    EXPECT_EQ(unknown.opponentName(), "Externe Engine");

    Participants match{Color::black, true, true, QStringLiteral("Stockfish 16"), {}};
    EXPECT_EQ(match.pgnName(Color::black), "Halvmark Engine");
    EXPECT_EQ(match.participantName(Color::black), "Halvmark");
    EXPECT_EQ(match.pgnName(Color::white), "Stockfish 16");
    EXPECT_EQ(match.gameEventName(), "Halvmark gegen Stockfish 16");
}
