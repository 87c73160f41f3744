/*
 * Tests EngineMatch with in-process scripted players instead of engine processes. ScriptedPlayer
 * replays the moves it is given and asks a script function for its answer, so each test decides
 * exactly which move, score or error comes back. The playGame tests check how each game ending is
 * chosen and named, and how the clock and move time reach the players. The run tests check
 * colour-swapped pairs, the SPRT stop, rejected settings and failing workers. The last test checks
 * points and PGN text of a finished game.
 */
#include "uci/EngineMatch.h"

#include "rules/MoveGenerator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <system_error>
#include <thread>

namespace sendrovi {
namespace {

using namespace std::chrono_literals;

// A player whose answers come from a function of (its game number, the moves so far).
class ScriptedPlayer final : public MatchPlayer {
public:
    using Script = std::function<UCIResult<UCIMoveAnswer>(int game, const Position& position,
                                                         const std::vector<std::string>& moves)>;
    ScriptedPlayer(std::string name, Script script) : name_(std::move(name)), script_(script) {}

    std::string name() const override { return name_; }
    // Counts a game only when it succeeds, so the first game a script sees is number 1. With
    // failNewGame set it returns the handshake error, which playGame must pass on unchanged.
    UCIStatus newGame() override {
        if (failNewGame) return UCIError::noHandshake();
        ++games;
        return std::monostate{};
    }
    UCIResult<UCIMoveAnswer> move(const Position& start, const std::vector<std::string>& moves,
                                  const std::optional<UCIClock>& clock,
                                  std::optional<double> movetime, std::stop_token) override {
        // Keeps the time control of the latest request so the clock test can check what the match
        // sent.
        lastClock = clock;
        lastMovetime = movetime;
        Position position = start;
        // Rebuilds the current position by replaying every move on the start position. The
        // dereference assumes each text parses as a legal move there.
        for (const auto& text : moves) position.makeMove(*Move::fromUCI(text, position));
        return script_(games, position, moves);
    }
    void close() override { ++closed; }

    int games = 0;
    int closed = 0;
    bool failNewGame = false;
    std::optional<UCIClock> lastClock;
    std::optional<double> lastMovetime;

private:
    std::string name_;
    Script script_;
};

// Plays the first legal move with a fixed score (none when absent).
ScriptedPlayer::Script firstMove(std::optional<int> score = std::nullopt) {
    // The score is captured by value and reported with every answer, so a whole game sees one
    // constant score from this player.
    return [score](int, const Position& position, const std::vector<std::string>&)
               -> UCIResult<UCIMoveAnswer> {
        // Always takes the move the generator lists first, so a game between two such players is
        // fully determined by its opening.
        auto legal = MoveGenerator().generateLegalMoves(position);
        return UCIMoveAnswer{legal.front().uci(), score, 1};
    };
}

// Returns the same result for every request, whether it is an error, an empty answer or an illegal
// move.
ScriptedPlayer::Script answer(UCIResult<UCIMoveAnswer> fixed) {
    return [fixed](int, const Position&, const std::vector<std::string>&) { return fixed; };
}

// Uses one worker, two games and 0.01 s per move so the tests run fast; each test overrides only
// what it needs.
MatchConfiguration quickConfiguration() {
    MatchConfiguration config;
    config.movetime = 0.01;
    config.concurrency = 1;
    config.games = 2;
    return config;
}

// adjust changes the configuration before the match is built; result and reason are the expected
// result and termination texts.
struct GameCase {
    const char* name;
    std::vector<std::string> opening;
    ScriptedPlayer::Script white, black;
    std::function<void(MatchConfiguration&)> adjust;
    std::string result, reason;
};

TEST(EngineMatchPlayGame, EndingsAndTheirReasons) {
    const auto noop = [](MatchConfiguration&) {};
    // Knights go out and back: (ply / 2) even picks the outward move, odd the return. For example,
    // plies 4 and 5 play g1f3 and g8f6, and plies 6 and 7 play f3g1 and f6g8, so the start
    // position comes back every four plies.
    const auto repeat = [](int, const Position& position, const std::vector<std::string>& moves)
        -> UCIResult<UCIMoveAnswer> {
        static const char* white[] = {"g1f3", "f3g1"};
        static const char* black[] = {"g8f6", "f6g8"};
        const auto ply = moves.size();
        const char* text = position.sideToMove == Color::white ? white[(ply / 2) % 2]
                                                                : black[(ply / 2) % 2];
        return UCIMoveAnswer{text, 0, 1};
    };
    // After f3 e5 g4, Black's scripted d8h4 mates. e2e5 is illegal from the start, and an empty
    // answer names no move. A timeout error loses for the side that gave it. With maxPlies 2, the
    // two-ply opening reaches the limit before either timing-out player is asked.
    const GameCase cases[] = {
        {"fool's mate", {"f2f3", "e7e5", "g2g4"}, firstMove(), answer(UCIMoveAnswer{"d8h4", {}, 1}),
         noop, "0-1", "Matt"},
        {"illegal", {}, answer(UCIMoveAnswer{"e2e5", {}, 1}), firstMove(), noop, "0-1",
         "Ungültiger Zug e2e5"},
        {"no move", {}, firstMove(), answer(UCIMoveAnswer{}), noop, "1-0",
         "Ungültiger Zug (keiner)"},
        {"error", {}, answer(UCIError::timeout()), firstMove(), noop, "0-1",
         "Fehler: Die Engine hat nicht rechtzeitig geantwortet."},
        {"ply limit before any move", {"e2e4", "e7e5"}, answer(UCIError::timeout()),
         answer(UCIError::timeout()), [](MatchConfiguration& c) { c.maxPlies = 2; }, "1/2-1/2",
         "Zuglimit"},
        {"resign on both players' scores", {}, firstMove(1200), firstMove(-1500),
         [](MatchConfiguration& c) { c.resignPlies = 3; }, "1-0", "Aufgabe (Bewertung)"},
        {"answers without score are skipped", {}, firstMove(-1000), firstMove(),
         [](MatchConfiguration& c) { c.resignPlies = 3; }, "0-1", "Aufgabe (Bewertung)"},
        {"draw adjudication", {}, firstMove(5), firstMove(-10),
         [](MatchConfiguration& c) {
             // Both scores stay small (5 and -10), so from ply 6 two consecutive plies in range
             // end the game as a draw.
             c.drawAfterPly = 6;
             c.drawPlies = 2;
         },
         "1/2-1/2", "Remis (Bewertung)"},
        {"repetition counted after the opening", {"g1f3", "g8f6", "f3g1", "f6g8"}, repeat, repeat,
         noop, "1/2-1/2", "Stellungswiederholung"},
    };
    // Each case gets a fresh configuration, match and players, so game counters and clocks never
    // carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchConfiguration config = quickConfiguration();
        c.adjust(config);
        EngineMatch match(config, {});
        ScriptedPlayer white("Weiß-Engine", c.white), black("Schwarz-Engine", c.black);
        // Index 4 and both names must come back unchanged in the result.
        auto game = match.playGame(4, c.opening, white, black, false);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->result, c.result);
        EXPECT_EQ(game->reason, c.reason);
        EXPECT_EQ(game->index, 4);
        EXPECT_EQ(game->whiteName, "Weiß-Engine");
        EXPECT_EQ(game->blackName, "Schwarz-Engine");
        // The opening moves are stored in the game's move list, so it is never shorter than the
        // opening.
        EXPECT_GE(game->moves.size(), c.opening.size());
    }
}

TEST(EngineMatchPlayGame, RepetitionNeedsThirdOccurrenceAfterOpening) {
    // The opening returns to the start position twice; the key list starts after it, so the
    // game goes on until the position has occurred three times after the opening.
    MatchConfiguration config = quickConfiguration();
    EngineMatch match(config, {});
    const auto shuffle = [](int, const Position& position, const std::vector<std::string>& moves)
        -> UCIResult<UCIMoveAnswer> {
        // Replies start at ply 8. Plies 8 and 9 go out (b1c3, b8c6), plies 10 and 11 return. The
        // start position recurs at plies 12 and 16.
        const bool out = (moves.size() / 2) % 2 == 0;
        if (position.sideToMove == Color::white) return UCIMoveAnswer{out ? "b1c3" : "c3b1", 0, 1};
        return UCIMoveAnswer{out ? "b8c6" : "c6b8", 0, 1};
    };
    ScriptedPlayer white("w", shuffle), black("b", shuffle);
    auto game = match.playGame(0, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
                               white, black, true);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->reason, "Stellungswiederholung");
    // The position after the opening (ply 8), ply 12 and ply 16 are the three counted occurrences.
    // So the game ends after eight replies, although the opening already visited the start
    // position twice.
    EXPECT_EQ(game->moves.size(), 8u + 8u);
}

// Black starts with 0.05 s, thinks 150 ms and has no tolerance, so its first reply comes too late.
// White answers at once and gains the 0.5 s increment.
TEST(EngineMatchPlayGame, ClockAndTolerance) {
    MatchConfiguration config = quickConfiguration();
    config.movetime.reset();
    config.baseSeconds = 0.05;
    config.increment = 0.5;
    config.timeTolerance = 0.0;
    EngineMatch match(config, {});
    auto slow = [](int, const Position& position, const std::vector<std::string>&)
        -> UCIResult<UCIMoveAnswer> {
        std::this_thread::sleep_for(150ms);
        return UCIMoveAnswer{MoveGenerator().generateLegalMoves(position).front().uci(), {}, 1};
    };
    ScriptedPlayer white("w", firstMove()), black("b", slow);
    auto game = match.playGame(0, {}, white, black, true);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->result, "1-0");
    EXPECT_EQ(game->reason, "Zeitüberschreitung");
    ASSERT_TRUE(black.lastClock);
    // Black's own clock is unchanged when Black is first asked. White's clock is above the
    // increment because White spent almost nothing of its 0.05 s.
    EXPECT_DOUBLE_EQ(black.lastClock->black, 0.05);
    EXPECT_GT(black.lastClock->white, 0.5); // White got its increment
    EXPECT_EQ(black.lastMovetime, std::nullopt);

    // With a fixed move time a slow answer never loses on time.
    MatchConfiguration fixed = quickConfiguration();
    // Three plies end the game quickly even though every reply takes 150 ms.
    fixed.maxPlies = 3;
    EngineMatch fixedMatch(fixed, {});
    ScriptedPlayer w2("w", slow), b2("b", slow);
    auto timed = fixedMatch.playGame(0, {}, w2, b2, true);
    ASSERT_TRUE(timed);
    EXPECT_EQ(timed->reason, "Zuglimit");
    EXPECT_EQ(b2.lastClock, std::nullopt);
    // With a fixed move time the player gets only the move time and no clock.
    EXPECT_EQ(b2.lastMovetime, 0.01);
}

TEST(EngineMatchPlayGame, FailingNewGameFailsTheGame) {
    EngineMatch match(quickConfiguration(), {});
    ScriptedPlayer white("w", firstMove()), black("b", firstMove());
    black.failNewGame = true;
    auto game = match.playGame(0, {}, white, black, true);
    // The game produces no result at all, and the player's error passes through unchanged.
    ASSERT_FALSE(game);
    EXPECT_EQ(game.error(), UCIError::noHandshake());
}

TEST(EngineMatchOpenings, BookOpeningsAreDistinctAndLegal) {
    const auto none = MatchConfiguration::bookOpenings(0);
    // Zero plies still give one opening, the empty one, so a match always has something to play.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none.front().empty());

    const auto openings = MatchConfiguration::bookOpenings(8);
    EXPECT_GT(openings.size(), 10u);
    EXPECT_LT(openings.size(), 64u);
    std::set<std::vector<std::string>> distinct(openings.begin(), openings.end());
    // Putting the openings into a set checks that no two are equal.
    EXPECT_EQ(distinct.size(), openings.size());
    for (const auto& opening : openings) {
        EXPECT_LE(opening.size(), 8u);
        Position position;
        for (const auto& text : opening) {
            auto move = Move::fromUCI(text, position);
            ASSERT_TRUE(move) << text;
            position.makeMove(*move);
        }
    }
    // A default configuration's openings() must match the eight-ply book.
    EXPECT_EQ(MatchConfiguration().openings(), openings);
}

TEST(EngineMatchOpenings, RandomPliesAreDeterministicAndLegal) {
    const std::vector<std::string> opening{"e2e4", "e7e5"};
    // Zero or negative random plies leave the opening as it is.
    EXPECT_EQ(EngineMatch::withRandomMoves(opening, 0, 7), opening);
    EXPECT_EQ(EngineMatch::withRandomMoves(opening, -3, 7), opening);
    // An opening with an illegal move (e2e5) is returned unchanged rather than extended.
    EXPECT_EQ(EngineMatch::withRandomMoves({"e2e5", "e7e5"}, 4, 7),
              (std::vector<std::string>{"e2e5", "e7e5"}));

    const auto extended = EngineMatch::withRandomMoves(opening, 10, 42);
    // The same opening, ply count and seed must always give the same moves.
    EXPECT_EQ(extended, EngineMatch::withRandomMoves(opening, 10, 42));
    ASSERT_EQ(extended.size(), 12u);
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), extended.begin()));
    Position position;
    for (const auto& text : extended) {
        auto move = Move::fromUCI(text, position);
        ASSERT_TRUE(move) << text;
        position.makeMove(*move);
    }
    // The first draw mixes seed + 0x3C6EF372FE94F82A: from the start position with seed 0
    // that picks index z mod 20 of the ordered legal moves.
    std::uint64_t z = 0x3C6EF372FE94F82AULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z = z ^ (z >> 31);
    const auto legal = MoveGenerator().generateLegalMoves(Position());
    EXPECT_EQ(EngineMatch::withRandomMoves({}, 1, 0),
              std::vector<std::string>{legal[z % legal.size()].uci()});
}

// First player: wins with a resign score in games whose number is not divisible by three,
// otherwise plays on quietly into the ply limit. Second player: always quiet.
EngineMatch::PlayerFactory winningFactory(std::atomic<int>& made) {
    // Index 0 makes the first player, "Erster", and index 1 makes the second. made counts every
    // player created, which tells how many workers started.
    return [&made](int index) -> UCIResult<std::unique_ptr<MatchPlayer>> {
        ++made;
        if (index == 1) return std::unique_ptr<MatchPlayer>(new ScriptedPlayer("Zweiter", firstMove(0)));
        return std::unique_ptr<MatchPlayer>(new ScriptedPlayer(
            "Erster", [](int game, const Position& position, const std::vector<std::string>&)
                          -> UCIResult<UCIMoveAnswer> {
                auto legal = MoveGenerator().generateLegalMoves(position);
                // The game number comes from ScriptedPlayer's own counter, so with one worker
                // games 3 and 6 report 0 and the others report 2000.
                return UCIMoveAnswer{legal.front().uci(), game % 3 == 0 ? 0 : 2000, 1};
            }));
    };
}

// resignPlies 1 lets a single decisive score end a game. maxPlies 8 ends the quiet games as draws.
MatchConfiguration scriptedMatch() {
    MatchConfiguration config = quickConfiguration();
    config.openingPlies = 2;
    config.resignPlies = 1;
    config.maxPlies = 8;
    return config;
}

// Seven games are asked for, but only six are played because games come in pairs.
TEST(EngineMatchRun, PlaysPairsWithColoursSwapped) {
    MatchConfiguration config = scriptedMatch();
    config.games = 7;
    config.concurrency = 0;
    std::atomic<int> made{0};
    EngineMatch match(config, winningFactory(made));
    std::vector<MatchGameResult> games;
    std::vector<MatchScore> scores;
    auto result = match.run([&](const MatchGameResult& game, const MatchScore& score) {
        games.push_back(game);
        scores.push_back(score);
    });
    ASSERT_TRUE(result) << result.error().errorDescription();
    // concurrency 0 still runs a single worker, which builds exactly two players.
    EXPECT_EQ(made.load(), 2); // one worker
    ASSERT_EQ(games.size(), 6u);
    const auto openings = MatchConfiguration::bookOpenings(2);
    for (std::size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games[i].index, static_cast<std::int64_t>(i));
        EXPECT_EQ(games[i].firstIsWhite, i % 2 == 0);
        EXPECT_EQ(games[i].whiteName, i % 2 == 0 ? "Erster" : "Zweiter");
        // Both games of a pair share one book opening, cycling through the two-ply book.
        const auto& opening = openings[(i / 2) % openings.size()];
        for (std::size_t k = 0; k < opening.size(); ++k)
            EXPECT_EQ(games[i].moves[k].uci(), opening[k]);
    }
    // The first player's games 1, 2, 4, 5 are won, games 3 and 6 drawn by the ply limit.
    EXPECT_EQ(*result, (MatchScore{4, 2, 0}));
    EXPECT_EQ(scores.back(), *result);
    EXPECT_EQ(match.currentScore(), *result);
    EXPECT_EQ(match.sprtOutcome().decision, SPRT::Decision::open);
    EXPECT_EQ(match.sprtOutcome().score, std::nullopt);
    double points = 0;
    for (const auto& game : games) points += game.firstEnginePoints();
    // Four wins plus two draws at half a point each give 5 points.
    EXPECT_DOUBLE_EQ(points, 5.0);
}

TEST(EngineMatchRun, StopsOnTheSPRTDecision) {
    MatchConfiguration config = scriptedMatch();
    config.games = 100;
    config.sprt = SPRT(0, 200, 0.1, 0.1);
    std::atomic<int> made{0};
    EngineMatch match(config, winningFactory(made));
    int reported = 0;
    auto result = match.run([&](const MatchGameResult&, const MatchScore&) { ++reported; });
    ASSERT_TRUE(result);
    const auto outcome = match.sprtOutcome();
    EXPECT_EQ(outcome.decision, SPRT::Decision::h1);
    ASSERT_TRUE(outcome.score);
    // With bounds 0 and 200 Elo and 0.1 error rates, the result stream win, win, draw is enough
    // for h1.
    EXPECT_EQ(*outcome.score, (MatchScore{2, 1, 0})); // W W D reaches the upper bound
    // The match stops after the third game, so the fourth is never begun and the callback runs
    // three times.
    EXPECT_EQ(reported, 3);                            // the second game of pair 1 is not begun
    EXPECT_EQ(*result, *outcome.score);
}

TEST(EngineMatchRun, RejectsSettingsThatDecideBeforePlay) {
    for (auto adjust : {+[](MatchConfiguration& c) { c.resignPlies = 0; },
                        +[](MatchConfiguration& c) { c.drawPlies = 0; },
                        +[](MatchConfiguration& c) { c.openingPlies = -1; }}) {
        MatchConfiguration config = scriptedMatch();
        adjust(config);
        std::atomic<int> made{0};
        EngineMatch match(config, winningFactory(made));
        // Each bad setting is rejected before any worker makes a player, so an empty callback is
        // never called.
        auto result = match.run({});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, MatchError::Kind::invalidConfiguration);
        EXPECT_NE(result.error().errorDescription().find("mindestens"), std::string::npos);
        EXPECT_EQ(made.load(), 0);
    }
    EXPECT_EQ(MatchError::noOpenings().errorDescription(), "Keine Eröffnungen vorhanden.");
}

TEST(EngineMatchRun, WorkerFailureIsReportedAfterTheOthersFinish) {
    MatchConfiguration config = scriptedMatch();
    config.games = 6;
    config.concurrency = 2;
    std::atomic<int> calls{0};
    EngineMatch match(config, [&](int index) -> UCIResult<std::unique_ptr<MatchPlayer>> {
        // The second player of whichever worker asks first cannot be made.
        if (index == 1 && calls.fetch_add(1) == 0) return UCIError::notExecutable("/x");
        return std::unique_ptr<MatchPlayer>(new ScriptedPlayer("p", firstMove(0)));
    });
    std::atomic<int> games{0};
    auto result = match.run([&](const MatchGameResult&, const MatchScore&) { ++games; });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), MatchError::player(UCIError::notExecutable("/x")));
    // The failing worker plays nothing, while the other worker plays all three pairs before the
    // error is returned.
    EXPECT_EQ(games.load(), 6); // the other worker played every pair
    EXPECT_EQ(match.currentScore().games(), 6);
}

TEST(EngineMatchRun, WorkerThatCannotStartFailsTheMatchWithAGermanError) {
    for (const int allowed : {0, 1}) {
        SCOPED_TRACE(allowed);
        MatchConfiguration config = scriptedMatch();
        config.games = 40;
        config.concurrency = 3;
        std::atomic<int> made{0};
        EngineMatch match(config, winningFactory(made));
        std::atomic<int> started{0};
        // The starter throws once `allowed` threads have started; with allowed 0 no worker runs at
        // all.
        match.setThreadStarter([allowed, &started](std::function<void()> body) {
            if (started.fetch_add(1) >= allowed)
                throw std::system_error(std::make_error_code(std::errc::not_enough_memory));
            return std::jthread(std::move(body));
        });
        std::atomic<int> games{0};
        auto result = match.run([&](const MatchGameResult&, const MatchScore&) { ++games; });
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, MatchError::Kind::threadStart);
        EXPECT_EQ(result.error().errorDescription(),
                  "Es konnte kein weiterer Thread gestartet werden (zu wenig Speicher).");
        // A started worker finishes the pair it may have begun and takes no further one.
        EXPECT_LE(games.load(), 2 * allowed);
        EXPECT_LE(made.load(), 2 * allowed);
    }
}

TEST(MatchGameResult, PointsAndPGN) {
    MatchGameResult game;
    game.index = 2;
    game.firstIsWhite = false;
    game.result = "0-1";
    game.reason = "Matt";
    game.whiteName = "Stockfish 15";
    game.blackName = "Halvmark";
    Position position;
    for (const char* text : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
        game.moves.push_back(*Move::fromUCI(text, position));
        position.makeMove(game.moves.back());
    }
    // The first engine plays Black here, so 0-1 gives it one point; as White it would get none.
    EXPECT_EQ(game.firstEnginePoints(), 1.0);
    game.firstIsWhite = true;
    EXPECT_EQ(game.firstEnginePoints(), 0.0);
    game.result = "1/2-1/2";
    EXPECT_EQ(game.firstEnginePoints(), 0.5);
    game.result = "0-1";

    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 7;
    day.tm_hour = 12;
    const std::time_t date = std::mktime(&day);
    EXPECT_EQ(MatchGameResult::pgnDate(date), "2026.03.07");
    const std::string pgn = game.pgn(date);
    // Round is the index plus one, so index 2 gives Round 3.
    const std::string tags = "[Event \"Halvmark-Match\"]\n[Site \"halvmark-match\"]\n"
                             "[Date \"2026.03.07\"]\n[Round \"3\"]\n[White \"Stockfish 15\"]\n"
                             "[Black \"Halvmark\"]\n[Result \"0-1\"]\n[Termination \"Matt\"]\n";
    EXPECT_EQ(pgn.substr(0, tags.size()), tags);
    EXPECT_NE(pgn.find("1. f3 e5 2. g4 Qh4# 0-1"), std::string::npos) << pgn;
    // A game from the normal start position gets no FEN tag.
    EXPECT_EQ(pgn.find("FEN"), std::string::npos);
}

} // namespace
} // namespace sendrovi
