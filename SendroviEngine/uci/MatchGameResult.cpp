/*
 * Scores a finished game for the first player and exports it as PGN. The export uses fixed event
 * and site tags, a one-based round, the given or current local date, and the stored moves and
 * termination reason.
 */
#include "uci/MatchGameResult.h"

#include "rules/PGN.h"
#include "rules/PGNGame.h"

#include <cstdio>

namespace sendrovi {

double MatchGameResult::firstEnginePoints() const {
    if (result == "1-0") return firstIsWhite ? 1.0 : 0.0;
    if (result == "0-1") return firstIsWhite ? 0.0 : 1.0;
    // Any other result text, "1/2-1/2" included, counts as half a point.
    return 0.5;
}

std::string MatchGameResult::pgnDate(std::time_t date) {
    std::tm local{};
    // localtime_r writes into `local`, so threads do not share the result.
    localtime_r(&date, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

std::string MatchGameResult::pgn() const { return pgn(std::time(nullptr)); }

std::string MatchGameResult::pgn(std::time_t date) const {
    PGNGame game;
    game.tags = {
        {"Event", "Halvmark-Match"},
        {"Site", "halvmark-match"},
        {"Date", pgnDate(date)},
        {"Round", std::to_string(index + 1)},
        {"White", whiteName},
        {"Black", blackName},
        {"Termination", reason},
    };
    game.initialPosition = start;
    game.moves = moves;
    game.result = result;
    return PGN::exportGame(game);
}

} // namespace sendrovi
