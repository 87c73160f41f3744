#pragma once

#include "uci/WorkerThreads.h"

#include "evaluation/NNUENetwork.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace sendrovi {

class SearchEngine;

// Self-play at a fixed node budget from varied openings; the quiet positions of each game
// become lines "FEN | score | result" (score in centipawns from White's view, result 1.0, 0.5
// or 0.0 for White), for evaluation tuning and network training.
class TrainingDataGenerator {
public:
    struct Configuration {
        std::uint64_t nodesPerMove = 5000;
        int bookPlies = 6;         // plies of the book opening a game starts from
        int randomPlies = 8;       // random plies after the book opening
        int skipPlies = 12;        // first searched positions never recorded
        int winScore = 2000;       // White's-view score that decides a game when held
        int adjudicationPlies = 8; // last searched scores an adjudication looks at
        int drawAfterPly = 100;    // draws adjudicated only from this searched position on
        int drawScore = 10;        // largest absolute score that counts as drawish
        int maxPlies = 400;        // positions in the searched part of a game
        int maxDepth = 64;         // depth limit of each move's search, beside the nodes
        // Node budget of the searches of the first skipPlies positions, which are never
        // recorded and only lead the game on; 0 searches them with nodesPerMove.
        std::uint64_t openingNodesPerMove = 0;
        int tableSizePower = 20; // transposition table of 2^power entries per worker

        Configuration() = default;

        // A German description of a setting that would decide every game before play (an
        // empty run of scores passes every adjudication test); none when usable.
        std::optional<std::string> validationError() const;
    };

    struct Game {
        std::vector<std::string> lines; // in the order the positions were played
        double result = 0.5;            // 1.0 White won, 0.0 Black won, 0.5 draw
    };

    using Clock = std::chrono::steady_clock;

    TrainingDataGenerator(); // the default configuration
    explicit TrainingDataGenerator(Configuration configuration) : configuration_(configuration) {}

    const Configuration& configuration() const { return configuration_; }
    // How run() starts its workers; a start the system refuses ends the run with a German text.
    void setThreadStarter(ThreadStarter starter) { startThread_ = std::move(starter); }
    // The network the games are played with: the built-in one unless set; null plays with the
    // classic evaluation (a next generation of data is played with a candidate network).
    void setNetwork(std::shared_ptr<const NNUENetwork> network) { network_ = std::move(network); }

    static std::string line(const std::string& fen, int whiteScore, double result);

    // One game for the seed; the same seed and configuration give the same opening. `cancel`
    // ends the game at its next move (drawn), for runs that must stop at once.
    Game playGame(std::uint64_t seed, std::stop_token cancel = {}) const;

    // Plays the seeds firstSeed, firstSeed + 1, … (games of them, none past the largest seed)
    // on max(threads, 1) workers and hands each finished game to `write`, which may be called
    // from several workers at once. A worker takes no new game once `deadline` has passed.
    // Gives the German reason when the configuration is rejected (nothing is played then) or
    // when a worker cannot be started (the workers already running finish their game and stop).
    std::optional<std::string> run(std::int64_t games, int threads,
                                   std::optional<Clock::time_point> deadline,
                                   std::uint64_t firstSeed,
                                   const std::function<void(const Game&)>& write) const;

private:
    std::unique_ptr<SearchEngine> makeEngine() const;
    Game playGame(std::uint64_t seed, SearchEngine& engine, std::stop_token cancel) const;

    Configuration configuration_;
    ThreadStarter startThread_ = startThread;
    std::shared_ptr<const NNUENetwork> network_ = NNUENetwork::embedded();
};

} // namespace sendrovi
