#pragma once

#include "evaluation/NNUENetwork.h"
#include "rules/Position.h"
#include "uci/UCIClock.h"
#include "uci/UCIEngine.h"
#include "uci/UCIError.h"
#include "uci/UCILine.h"
#include "uci/UCIOption.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace sendrovi {

// One side of an engine match. A player is used by one match worker at a time, one request
// after the other.
class MatchPlayer {
public:
    virtual ~MatchPlayer() = default;

    virtual std::string name() const = 0;
    virtual UCIStatus newGame() = 0;
    // A move for `start` plus `moves` (UCI texts); a clock or a fixed move time (seconds).
    // `cancel` ends the thinking early; the answer is still returned.
    virtual UCIResult<UCIMoveAnswer> move(const Position& start,
                                          const std::vector<std::string>& moves,
                                          const std::optional<UCIClock>& clock,
                                          std::optional<double> movetime,
                                          std::stop_token cancel = {}) = 0;
    virtual void close() = 0;
};

// A player that is an outside UCI engine. Destroying it stops the engine.
class UCIMatchPlayer final : public MatchPlayer {
public:
    // Launches the engine, runs the handshake and applies the options (names the engine does
    // not know are ignored). A failed handshake or option exchange stops the engine.
    static UCIResult<std::unique_ptr<UCIMatchPlayer>>
    start(const std::string& path, const std::vector<UCIOptionAssignment>& options);

    std::string name() const override { return name_; }
    UCIStatus newGame() override;
    // Passes the move time, or 1 s without one; with a clock the engine gets the clock.
    UCIResult<UCIMoveAnswer> move(const Position& start, const std::vector<std::string>& moves,
                                  const std::optional<UCIClock>& clock,
                                  std::optional<double> movetime,
                                  std::stop_token cancel = {}) override;
    void close() override;

private:
    UCIMatchPlayer(std::string name, std::unique_ptr<UCIEngine> engine)
        : name_(std::move(name)), engine_(std::move(engine)) {}

    const std::string name_;
    std::unique_ptr<UCIEngine> engine_;
};

// A player that is the built-in search engine, timed the way halvmark-uci times itself. Every
// move is searched by a fresh single-threaded engine, so players never share tables.
class InternalMatchPlayer final : public MatchPlayer {
public:
    // `overhead`: seconds kept back from each clock budget; `softTime`: whether clock moves
    // use the soft limit (else the soft budget is the hard limit). `network`: the evaluation
    // network, the built-in one unless given; null plays with the classic evaluation.
    InternalMatchPlayer(std::string name, double overhead, bool softTime,
                        std::shared_ptr<const NNUENetwork> network = NNUENetwork::embedded())
        : name_(std::move(name)), overhead_(overhead), softTime_(softTime),
          network_(std::move(network)) {}

    std::string name() const override { return name_; }
    UCIStatus newGame() override { return std::monostate{}; }
    // Fails with `illegalMove` (naming the last move of the list) when the position does not
    // read; nothing else fails.
    UCIResult<UCIMoveAnswer> move(const Position& start, const std::vector<std::string>& moves,
                                  const std::optional<UCIClock>& clock,
                                  std::optional<double> movetime,
                                  std::stop_token cancel = {}) override;
    void close() override {}

    // The search limits (hard, soft) the player uses for a move; absent parts mean none.
    struct Limits {
        std::optional<double> timeLimit;
        std::optional<double> softTimeLimit;
        bool operator==(const Limits&) const = default;
    };
    Limits limits(Color sideToMove, const std::optional<UCIClock>& clock,
                  std::optional<double> movetime) const;

private:
    const std::string name_;
    const double overhead_;
    const bool softTime_;
    const std::shared_ptr<const NNUENetwork> network_;
};

} // namespace sendrovi
