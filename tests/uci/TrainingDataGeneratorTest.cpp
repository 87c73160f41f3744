#include "uci/TrainingDataGenerator.h"

#include "rules/Position.h"
#include "uci/UCIText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace sendrovi {
namespace {

TEST(TrainingDataGenerator, LineFormat) {
    const std::string fen = Position().fen();
    EXPECT_EQ(TrainingDataGenerator::line(fen, -35, 0.0), fen + " | -35 | 0.0");
    EXPECT_EQ(TrainingDataGenerator::line(fen, 0, 0.5), fen + " | 0 | 0.5");
    EXPECT_EQ(TrainingDataGenerator::line(fen, 120, 1.0), fen + " | 120 | 1.0");
    EXPECT_EQ(TrainingDataGenerator::line(fen, 1, 0.25), fen + " | 1 | 0.5");
}

TrainingDataGenerator::Configuration smallGames() {
    TrainingDataGenerator::Configuration config;
    config.nodesPerMove = 300;
    config.maxPlies = 40;
    config.skipPlies = 2;
    return config;
}

TEST(TrainingDataGenerator, RecordsQuietPositionsWithTheGameResult) {
    const TrainingDataGenerator generator(smallGames());
    const auto game = generator.playGame(3);
    ASSERT_FALSE(game.lines.empty());
    EXPECT_LE(game.lines.size(), 40u - 2u);
    const char* result = game.result == 1.0 ? "1.0" : game.result == 0.0 ? "0.0" : "0.5";
    for (const auto& text : game.lines) {
        const auto first = text.find(" | ");
        const auto second = text.find(" | ", first + 3);
        ASSERT_NE(second, std::string::npos) << text;
        EXPECT_TRUE(Position::fromFEN(text.substr(0, first))) << text;
        auto score = ucitext::parseInteger(text.substr(first + 3, second - first - 3));
        ASSERT_TRUE(score) << text;
        EXPECT_LE(std::abs(*score), 27999);
        EXPECT_EQ(text.substr(second + 3), result);
    }
    // The same seed gives the same opening, so the same game on one thread.
    EXPECT_EQ(generator.playGame(3).lines, game.lines);
}

TEST(TrainingDataGenerator, AdjudicatesAWinAfterTheWindow) {
    auto config = smallGames();
    config.winScore = -100000; // every score counts as winning for White
    config.adjudicationPlies = 3;
    config.skipPlies = 0;
    const auto game = TrainingDataGenerator(config).playGame(1);
    EXPECT_EQ(game.result, 1.0);
    EXPECT_LE(game.lines.size(), 3u);
    for (const auto& text : game.lines) EXPECT_TRUE(text.ends_with(" | 1.0"));
}

TEST(TrainingDataGenerator, RunPlaysEachSeedOnce) {
    const TrainingDataGenerator generator(smallGames());
    std::mutex lock;
    std::multiset<std::vector<std::string>> played;
    auto error = generator.run(4, 2, std::nullopt, 10, [&](const TrainingDataGenerator::Game& g) {
        std::lock_guard guard(lock);
        played.insert(g.lines);
    });
    EXPECT_EQ(error, std::nullopt);
    // A game depends on its seed alone: the run wrote exactly the games of seeds 10 to 13.
    std::multiset<std::vector<std::string>> expected;
    for (std::uint64_t seed = 10; seed < 14; ++seed) expected.insert(generator.playGame(seed).lines);
    EXPECT_EQ(played, expected);
    EXPECT_EQ(std::set<std::vector<std::string>>(expected.begin(), expected.end()).size(), 4u)
        << "the seeds should give four different games";

    std::atomic<int> none{0};
    auto count = [&](const TrainingDataGenerator::Game&) { ++none; };
    EXPECT_EQ(generator.run(0, 2, std::nullopt, 0, count), std::nullopt);
    EXPECT_EQ(generator.run(-5, 0, std::nullopt, 0, count), std::nullopt);
    const auto past = TrainingDataGenerator::Clock::now() - std::chrono::seconds(1);
    EXPECT_EQ(generator.run(3, 2, past, 0, count), std::nullopt);
    // Seeds near the top of the range stop there instead of wrapping around.
    EXPECT_EQ(generator.run(3, 1, past, ~std::uint64_t{0} - 1, count), std::nullopt);
    EXPECT_EQ(none.load(), 0);
}

// Starts the first `allowed` threads and then refuses, as a system at its thread limit does.
ThreadStarter refusingAfter(int allowed, std::atomic<int>& started) {
    return [allowed, &started](std::function<void()> body) {
        if (started.fetch_add(1) >= allowed)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::jthread(std::move(body));
    };
}

TEST(TrainingDataGenerator, WorkerThatCannotStartEndsTheRunWithAGermanReason) {
    for (const int allowed : {0, 1}) {
        SCOPED_TRACE(allowed);
        TrainingDataGenerator generator(smallGames());
        std::atomic<int> started{0};
        generator.setThreadStarter(refusingAfter(allowed, started));
        std::atomic<int> written{0};
        const auto error = generator.run(50, 3, std::nullopt, 0,
                                         [&](const TrainingDataGenerator::Game&) { ++written; });
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, "Es konnte kein weiterer Thread gestartet werden (das System erlaubt "
                          "keine weiteren Threads).");
        // The worker that did start stops after the game it had begun.
        EXPECT_LE(written.load(), allowed);
    }
}

TEST(TrainingDataGenerator, RejectsAnEmptyAdjudicationWindow) {
    auto config = smallGames();
    config.adjudicationPlies = 0;
    int written = 0;
    auto error = TrainingDataGenerator(config).run(
        2, 1, std::nullopt, 0, [&](const TrainingDataGenerator::Game&) { ++written; });
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("adjudicationPlies"), std::string::npos);
    EXPECT_EQ(written, 0);
    // Played directly, such a game is not decided by the empty window.
    const auto game = TrainingDataGenerator(config).playGame(0);
    EXPECT_FALSE(game.lines.empty());
}

TEST(TrainingDataGenerator, RejectsATableSizeOutsideTheRange) {
    for (const int power : {9, 27}) {
        SCOPED_TRACE(power);
        auto config = smallGames();
        config.tableSizePower = power;
        int written = 0;
        auto error = TrainingDataGenerator(config).run(
            2, 1, std::nullopt, 0, [&](const TrainingDataGenerator::Game&) { ++written; });
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("tableSizePower"), std::string::npos);
        EXPECT_EQ(written, 0);
    }
}

// The unrecorded opening moves may be searched with fewer nodes; the games still depend on the
// seed alone, also when one worker plays many of them with the same engine.
TEST(TrainingDataGenerator, CheaperOpeningMovesKeepGamesRepeatable) {
    auto config = smallGames();
    config.skipPlies = 6;
    config.openingNodesPerMove = 50;
    config.tableSizePower = 12;
    const TrainingDataGenerator generator(config);
    std::vector<std::vector<std::string>> played;
    auto error = generator.run(3, 1, std::nullopt, 20, [&](const TrainingDataGenerator::Game& g) {
        played.push_back(g.lines);
    });
    EXPECT_EQ(error, std::nullopt);
    ASSERT_EQ(played.size(), 3u);
    for (std::uint64_t seed = 20; seed < 23; ++seed)
        EXPECT_EQ(played[seed - 20], generator.playGame(seed).lines) << seed;
}

} // namespace
} // namespace sendrovi
