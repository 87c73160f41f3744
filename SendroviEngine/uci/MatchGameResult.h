#pragma once

#include "rules/Move.h"
#include "rules/Position.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace sendrovi {

// One finished game of an engine match.
struct MatchGameResult {
    std::int64_t index = 0;  // 2 × pair + (0 for the pair's first game, 1 for its second)
    bool firstIsWhite = true; // whether the first player had White
    std::string result;       // "1-0", "0-1" or "1/2-1/2"
    std::string reason;       // why the game ended, in German
    Position start;           // always the standard start position
    std::vector<Move> moves;  // opening moves followed by the moves played
    std::string whiteName;
    std::string blackName;

    // 1, 0.5 or 0 from the first player's point of view.
    double firstEnginePoints() const;

    // The game as PGN, dated today.
    std::string pgn() const;
    // The same with a given date (tests).
    std::string pgn(std::time_t date) const;

    // "yyyy.MM.dd" in the Gregorian calendar and local time, whatever the locale.
    static std::string pgnDate(std::time_t date);
};

} // namespace sendrovi
