#pragma once

#include "rules/Result.h"
#include "uci/MatchConfiguration.h"
#include "uci/MatchGameResult.h"
#include "uci/MatchPlayer.h"
#include "uci/MatchScore.h"
#include "uci/SPRT.h"
#include "uci/WorkerThreads.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace sendrovi {

// An engine-versus-engine match: pairs of games from the same opening with colours swapped,
// played by `concurrency` workers at once, each with its own two players. Results count from
// the first player's point of view; an SPRT, when configured, ends the match once it decides.
class EngineMatch {
public:
    // Makes a worker's first (0) or second (1) player; called once per worker and index.
    using PlayerFactory = std::function<UCIResult<std::unique_ptr<MatchPlayer>>(int index)>;
    // Called by the worker that finished a game, outside the match's lock, with the score
    // including that game. Calls may overlap and need not come in game order.
    using GameHandler = std::function<void(const MatchGameResult&, const MatchScore&)>;

    struct SPRTOutcome {
        SPRT::Decision decision = SPRT::Decision::open;
        std::optional<MatchScore> score; // the score when the decision was reached
    };

    EngineMatch(MatchConfiguration configuration, PlayerFactory makePlayer)
        : configuration_(std::move(configuration)), makePlayer_(std::move(makePlayer)) {}

    const MatchConfiguration& configuration() const { return configuration_; }
    // How workers are started; a start the system refuses fails the match with a German error.
    void setThreadStarter(ThreadStarter starter) { startThread_ = std::move(starter); }
    MatchScore currentScore() const;
    SPRTOutcome sprtOutcome() const;

    // Plays the match and gives the final score. Fails before any player is made on a
    // configuration that would decide games before play or without openings, when a worker
    // cannot be started (the workers already running finish their game and stop), and
    // otherwise with the first error of a worker once every worker has ended. `cancel` reaches the
    // players' thinking only; games end as their answers say.
    Result<MatchScore, MatchError> run(const GameHandler& onGame, std::stop_token cancel = {});

    // One game from the standard start position after the opening (played only up to its
    // first text that is not a legal move). Fails only when a player's newGame() fails.
    UCIResult<MatchGameResult> playGame(std::int64_t index, const std::vector<std::string>& opening,
                                        MatchPlayer& white, MatchPlayer& black, bool firstIsWhite,
                                        std::stop_token cancel = {});

    // The opening extended by `count` pseudo-random legal moves drawn from `seed` (SplitMix64),
    // stopping early rather than ending the game by mate or stalemate. Deterministic.
    static std::vector<std::string> withRandomMoves(const std::vector<std::string>& opening,
                                                    std::int64_t count, std::uint64_t seed);

private:
    void worker(const std::vector<std::vector<std::string>>& openings, std::int64_t pairs,
                const GameHandler& onGame, const std::stop_token& cancel,
                std::optional<MatchError>& failure);
    MatchScore record(const MatchGameResult& game);

    const MatchConfiguration configuration_;
    const PlayerFactory makePlayer_;
    ThreadStarter startThread_ = startThread;

    mutable std::mutex lock_; // guards the fields below
    MatchScore score_;
    std::int64_t nextPair_ = 0;
    bool finished_ = false;
    SPRT::Decision decision_ = SPRT::Decision::open;
    std::optional<MatchScore> decisiveScore_;
};

} // namespace sendrovi
