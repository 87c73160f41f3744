#pragma once

#include <cstdint>
#include <string>

namespace sendrovi {

// Result of a series of games, counted from one player's side.
struct MatchScore {
    struct Elo {
        double value = 0.0;
        double margin = 0.0; // half-width of the clamped 95 % interval; +infinity below two games
    };

    std::int64_t wins = 0;
    std::int64_t draws = 0;
    std::int64_t losses = 0;

    std::int64_t games() const { return wins + draws + losses; }
    // Points per game; 0.5 without games.
    double scoreRate() const;
    // Variance of a single game's score (1, ½, 0) around the score rate.
    double variance() const;
    Elo elo() const;
    // "+142.6 ± 157.4 Elo (S 10 · R 5 · N 3)"
    std::string summary() const;

    friend bool operator==(const MatchScore&, const MatchScore&) = default;
};

} // namespace sendrovi
