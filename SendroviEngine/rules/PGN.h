#pragma once

// Reading and writing PGN text.
//
//   auto game = PGN::parseResult(text);        // Result<PGNGame, PGNParseError>: first game
//   if (!game) show(game.error().errorDescription());
//   auto texts = PGN::splitGames(text);        // one text per game of a collection
//   auto list = PGN::summarize(text);          // one summary per game, for a picker
//   std::string pgn = PGN::exportGame(*game);  // tags, annotations, 80-column lines
//
// The reader is lenient in fixed ways (move numbers glued to moves, missing or wrong check marks,
// "0-0", promotions without "=", annotation glyphs, an "e.p." suffix, a byte-order mark, any line
// ends) and strict otherwise: every main-line move must be legal where it is played. Variations
// are kept as raw text and never replayed.

#include "rules/Move.h"
#include "rules/PGNGame.h"
#include "rules/Position.h"
#include "rules/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

struct PGN {
    // The first game of the text.
    static Result<PGNGame, PGNParseError> parseResult(std::string_view text);
    static std::optional<PGNGame> parse(std::string_view text);

    // The games of a collection, each as its own text (lines joined with line feeds). A game
    // begins at the first tag line after a movetext line.
    static std::vector<std::string> splitGames(std::string_view text);

    // One summary per game of splitGames(text); a game that does not read carries its error.
    static std::vector<PGNGameSummary> summarize(std::string_view text);

    // The game with all tags and annotations, movetext wrapped at 80 columns. `result`, when
    // given, replaces the game's result in the "Result" tag and at the end of the movetext.
    static std::string exportGame(const PGNGame& game,
                                  const std::optional<std::string>& result = std::nullopt);

    // A bare line of moves from a position with the seven roster tags (and "SetUp"/"FEN" when
    // the position is not the start position), on one movetext line. Absent `date` is today;
    // absent `white`/`black` name the side to move "Spieler / Löser" and the other "Gegner".
    static std::string exportLine(const Position& initialPosition, const std::vector<Move>& moves,
                                  const std::string& event, const std::string& site,
                                  const std::optional<std::string>& date, const std::string& round,
                                  const std::optional<std::string>& white,
                                  const std::optional<std::string>& black,
                                  const std::string& result,
                                  const std::optional<std::string>& evalComment);
};

} // namespace sendrovi
