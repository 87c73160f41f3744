#pragma once

#include "uci/SPRT.h"
#include "uci/UCIError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sendrovi {

// The settings of an engine match. An opening is a list of UCI move texts from the standard
// start position.
struct MatchConfiguration {
    double baseSeconds = 10.0;        // starting time on each clock
    double increment = 0.1;           // added to the mover's clock after each move
    std::optional<double> movetime;   // fixed time per move; the clock is then not used
    std::int64_t games = 100;         // games / 2 pairs are played, at least one
    std::int64_t concurrency = 4;     // games played at the same time, at least 1
    std::int64_t openingPlies = 8;    // plies taken from each opening-book line
    std::int64_t randomPlies = 0;     // random plies appended to each opening
    std::optional<SPRT> sprt;         // early stop; none plays every pair
    std::int64_t resignScore = 1000;  // centipawns
    std::int64_t resignPlies = 6;     // consecutive scores beyond the resign threshold
    std::int64_t drawAfterPly = 80;   // draw adjudication only from this ply on
    std::int64_t drawScore = 10;      // centipawns either side of 0
    std::int64_t drawPlies = 10;      // consecutive scores inside the draw band
    std::int64_t maxPlies = 400;      // the game is drawn at this length
    double timeTolerance = 0.2;       // how far a clock may run below zero

    MatchConfiguration() = default;

    // The distinct openings of the book's main lines cut to `openingPlies`.
    std::vector<std::vector<std::string>> openings() const;
    static std::vector<std::vector<std::string>> bookOpenings(std::int64_t plies);

    // A German description of the first setting that would decide games before they are
    // played (an empty run of adjudication scores passes every test) or that makes no sense;
    // none when the configuration is usable.
    std::optional<std::string> validationError() const;
};

// Why a match could not run.
struct MatchError {
    enum class Kind {
        noOpenings,
        invalidConfiguration, // detail: the German description of the setting
        player,               // playerError: what the player failed with
        threadStart,          // detail: the German reason a worker could not start
    };

    Kind kind = Kind::noOpenings;
    std::string detail;
    std::optional<UCIError> playerError;

    static MatchError noOpenings() { return {Kind::noOpenings, {}, std::nullopt}; }
    static MatchError invalidConfiguration(std::string why) {
        return {Kind::invalidConfiguration, std::move(why), std::nullopt};
    }
    static MatchError player(UCIError error) { return {Kind::player, {}, std::move(error)}; }
    static MatchError threadStart(std::string why) {
        return {Kind::threadStart, std::move(why), std::nullopt};
    }

    std::string errorDescription() const;

    friend bool operator==(const MatchError&, const MatchError&) = default;
};

} // namespace sendrovi
